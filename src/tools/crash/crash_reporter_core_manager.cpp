#include "tools/crash/crash_reporter_core_manager.h"

#include <stdexcept>

#include "core/analytics/analytics.h"
#include "core/time/main_thread_dispatcher.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "tools/support/email_support.h"

namespace Tidewater {

CrashReporterCoreManager::CrashReporterCoreManager(IEmailSupportManager& emailSupportManager)
    : _emailSupportManager(emailSupportManager) {
    _logListener = Bind(&CrashReporterCoreManager::CheckOnLogMessageReceived);
    Log::OnLine().Subscribe(_logListener);
    _isInitialized = true;
}

void CrashReporterCoreManager::Init(IAnalyticsManager& analyticsManager, bool isQaMode) {
    _analyticsManager = &analyticsManager;
    _isQaMode = isQaMode;
}

void CrashReporterCoreManager::Setup(CrashHandler crashHandler) {
    _crashHandler = std::move(crashHandler);
}

void CrashReporterCoreManager::CheckOnLogMessageReceived(const LogLine& line) {
    if (!_isInitialized) return;
    if (!PlatformMainThreadDispatcher::Exists()) return OnLogMessageReceived(line.text, line.level);
    PlatformMainThreadDispatcher::Instance().Enqueue(
        Bind([this, text = line.text, level = line.level] { OnLogMessageReceived(text, level); }));
}

void CrashReporterCoreManager::OnLogMessageReceived(const std::string& logText, LogLevel type) {
    if (type != LogLevel::Exception) return;
    if (_analyticsManager) _analyticsManager->LogAppExceptionEvent(std::runtime_error(logText), AnalyticsSource::All);
    // Only the first exception of a run is handled; those queued already still are.
    Log::OnLine().Unsubscribe(_logListener);
    const Callback crashProcess = Bind([this, logText] { CheckCrashProcess(logText); });
    // The desktop is never the engine's editor.
    if (_crashHandler) {
        _crashHandler(logText, crashProcess);
    } else {
        crashProcess();
    }
    // The game stands still while the report goes out, until the run ends: the delays of flows that go on meanwhile
    // would set an ordinary scale of 0 back to 1.
    if (!_isQaMode) Time::Halt();
}

void CrashReporterCoreManager::CheckCrashProcess(const std::string& logText) {
    if (_isQaMode && logText.find(kTestExceptionMark) == std::string::npos) return;
    _emailSupportManager.SendMailToSupport(logText, std::string(kMailKey));
    _debugLogUtil.LogWarning("The game quits after an uncaught exception");
    Runtime::RequestQuit(1);
}

}  // namespace Tidewater
