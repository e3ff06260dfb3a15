// Watches the log for the first uncaught exception of the run and handles it: an analytics event, an upload of the
// last seconds of play, and, outside QA mode, the support mail with the log and the end of the run. The service
// registry makes it first thing, so that nothing of the run escapes it, and hands it analytics once there is some.
#pragma once

#include <string>

#include "core/logger.h"
#include "platform/runtime/log.h"

namespace Tidewater {

class IAnalyticsManager;
class IEmailSupportManager;

class ICrashReporterCoreManager {
public:
    // Is given the exception's log text and what to run once it is done with it.
    using CrashHandler = Fn<void(const std::string& logText, Callback continueAction)>;

    virtual ~ICrashReporterCoreManager() = default;
    virtual void Setup(CrashHandler crashHandler) = 0;
};

class CrashReporterCoreManager final : public Object, public ICrashReporterCoreManager {
public:
    // The developer panel's test exception holds this, so that QA can try the whole crash process.
    static constexpr std::string_view kTestExceptionMark = "CorvaneCustomExceptionThrower";
    static constexpr std::string_view kMailKey = "Log";

    explicit CrashReporterCoreManager(IEmailSupportManager& emailSupportManager);

    bool IsInitialized() const { return _isInitialized; }
    void Init(IAnalyticsManager& analyticsManager, bool isQaMode);
    void Setup(CrashHandler crashHandler) override;

private:
    void CheckOnLogMessageReceived(const LogLine& line);
    void OnLogMessageReceived(const std::string& logText, LogLevel type);
    void CheckCrashProcess(const std::string& logText);

    bool _isInitialized = false;
    IEmailSupportManager& _emailSupportManager;
    IAnalyticsManager* _analyticsManager = nullptr;
    bool _isQaMode = false;
    CrashHandler _crashHandler;
    Fn<void(const LogLine&)> _logListener;
    ConsoleOutDebugLogUtil _debugLogUtil{"CrashReporterCoreManager"};
};

}  // namespace Tidewater
