// Keeps a few keys of the game's state on every crash-report service, so that a report tells where the player stood:
// tutorials done, level, balances, the last popup, the location, days and sessions, the sheets in use. Making it
// installs the crash handler in the core, which uploads the last seconds of play before the crash process goes on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/updating_value.h"
#include "core/logger.h"
#include "locations/game_location.h"
#include "platform/hosted/crash_reports.h"
#include "ui/popups/popup_data.h"

namespace Tidewater {

class ICommonManager;
class ICrashReporterCoreManager;
class ICurrenciesManager;
class IGifCaptureManager;
class IPopupManager;
class IProgressDataManager;
class RetentionDataManager;
class SpreadsheetDataManager;
class TutorialDataManager;

class ICrashReporterSourceManager {
public:
    virtual ~ICrashReporterSourceManager() = default;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
};

// The engine's crash reports, ready from the start.
class CrashReporterPlatformSourceManager final : public Object, public ICrashReporterSourceManager {
public:
    explicit CrashReporterPlatformSourceManager(ICrashReportService& service) : _service(service) {}
    void SetMetaData(const std::string& key, const std::string& value) override;

private:
    ICrashReportService& _service;
};

// The cloud back end's crash reports, ready once the back end is; what is set before then is dropped.
class CrashReporterFirebaseSourceManager final : public Object, public ICrashReporterSourceManager {
public:
    CrashReporterFirebaseSourceManager(ICommonManager& fireBaseManager, ICrashReportService& service);
    void SetMetaData(const std::string& key, const std::string& value) override;

private:
    ICrashReportService& _service;
    bool _isReady = false;
};

class CrashReporterManager : public Object {
public:
    static constexpr int kMaxKeysCount = 64;
    static constexpr int kMaxKeyLength = 255;
    static constexpr int kMaxValueLength = 1024;
    // The recording's name is this and the end of the log text.
    static constexpr std::string_view kRecordPath = "CrashReporterManager/";
    static constexpr int kRecordNameLogLength = 30;

    ~CrashReporterManager() override = default;

    bool IsInitialized() const { return _isInitialized; }
    // A key past the 64th is refused; the keys are cut to their last 255 characters and the values to their last 1024.
    void SetMetaData(const std::string& key, const std::string& value);
    const std::vector<std::string>& Keys() const { return _keys; }
    virtual void Dispose() {}

protected:
    CrashReporterManager(ICrashReporterCoreManager& core, IGifCaptureManager& gifCapture,
                         std::vector<std::unique_ptr<ICrashReporterSourceManager>> sources);

    ConsoleOutDebugLogUtil DebugLogUtil{"CrashReporterManager"};

private:
    void OnCrash(const std::string& logText, const Callback& continueAction);

    IGifCaptureManager& _gifCapture;
    std::vector<std::string> _keys;
    std::vector<std::unique_ptr<ICrashReporterSourceManager>> _sources;
    bool _isInitialized = false;
};

class CustomCrashReporterManager final : public CrashReporterManager {
public:
    struct Services {
        ICrashReporterCoreManager& core;
        IGifCaptureManager& gifCapture;
        ICommonManager& fireBaseManager;
        ICrashReportService& engineCrashReports;
        ICrashReportService& cloudCrashReports;
        IPopupManager& popups;
        const TutorialDataManager& tutorialData;
        const IUpdatingValue<GameLocationDataPtr>& location;
        const ICurrenciesManager& currencies;
        const IProgressDataManager& progress;
        const RetentionDataManager& retention;
        const SpreadsheetDataManager& sheets;
    };

    explicit CustomCrashReporterManager(Services services);

    void Dispose() override;

private:
    void InitKeys();
    void SetTutorials();
    void SetRetention();

    Services _services;
};

}  // namespace Tidewater
