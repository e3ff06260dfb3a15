/*
 * Passes facts about the running game on to the crash-report services, and steps in between the
 * core's catching an exception and its finishing the crash process. Every fact takes the same
 * path: a first push or a change calls SetMetaData, which checks the key limit, trims the texts
 * and hands them to each source. The base constructor takes the sources and registers OnCrash; the
 * derived one then subscribes to the game's data, and Dispose ends those subscriptions.
 */
#include "tools/crash/crash_reporter_manager.h"

#include "config/sheets/spreadsheet_data_manager.h"
#include "core/common_manager.h"
#include "core/util/strings.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "platform/runtime/format.h"
#include "services/retention/retention_data_manager.h"
#include "tools/capture/gif_capture.h"
#include "tools/crash/crash_reporter_core_manager.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {

void CrashReporterPlatformSourceManager::SetMetaData(const std::string& key, const std::string& value) {
    _service.SetMetaData(key, value);
}

CrashReporterFirebaseSourceManager::CrashReporterFirebaseSourceManager(ICommonManager& fireBaseManager,
                                                                       ICrashReportService& service)
    : _service(service) {
    // The back end may come up long after this constructor. Nothing is kept for that moment, so a
    // key dropped earlier arrives when it is next set.
    fireBaseManager.CallOnInit(Bind([this] { _isReady = true; }));
}

void CrashReporterFirebaseSourceManager::SetMetaData(const std::string& key, const std::string& value) {
    if (_isReady) _service.SetMetaData(key, value);
}

CrashReporterManager::CrashReporterManager(ICrashReporterCoreManager& core, IGifCaptureManager& gifCapture,
                                           std::vector<std::unique_ptr<ICrashReporterSourceManager>> sources)
    : _gifCapture(gifCapture), _sources(std::move(sources)) {
    // Without this handler the core would go straight to its crash process, with no upload.
    core.Setup(Bind(&CrashReporterManager::OnCrash));
    _isInitialized = true;
}

void CrashReporterManager::SetMetaData(const std::string& key, const std::string& value) {
    // Only a new key counts against the limit: with 64 keys held, a known one still updates, while
    // a 65th is logged and reaches no source.
    if (std::ranges::find(_keys, key) == _keys.end()) {
        if (static_cast<int>(_keys.size()) >= kMaxKeysCount) {
            return DebugLogUtil.LogError(
                Format("Can't add a new key <{0}> -> because the key limit has been exceeded", key));
        }
        _keys.push_back(key);
    }
    // A value of 1030 characters loses its first 6. Only the sources get the cut texts; _keys
    // holds the key in full.
    const std::string shownKey = CustomStringExtension::GetLast(key, kMaxKeyLength);
    const std::string shownValue = CustomStringExtension::GetLast(value, kMaxValueLength);
    for (const auto& source : _sources) source->SetMetaData(shownKey, shownValue);
}

// The crash process goes on from the upload's callback alone, whatever the result, so
// TryUploadScreenLastRecord has to call back even when it uploads nothing. The callback takes its
// own copy of continueAction, because it may run after this method has returned.
void CrashReporterManager::OnCrash(const std::string& logText, const Callback& continueAction) {
    _gifCapture.TryUploadScreenLastRecord(
        std::string(kRecordPath) + CustomStringExtension::GetLast(logText, kRecordNameLogLength),
        Bind([continueAction](const std::optional<std::string>&) { continueAction(); }));
}

namespace {

// A free function, since it runs for the base class's constructor, before _services is set.
std::vector<std::unique_ptr<ICrashReporterSourceManager>> MakeSources(const CustomCrashReporterManager::Services& s) {
    std::vector<std::unique_ptr<ICrashReporterSourceManager>> sources;
    sources.push_back(std::make_unique<CrashReporterPlatformSourceManager>(s.engineCrashReports));
    sources.push_back(std::make_unique<CrashReporterFirebaseSourceManager>(s.fireBaseManager, s.cloudCrashReports));
    return sources;
}

}  // namespace

CustomCrashReporterManager::CustomCrashReporterManager(Services services)
    : CrashReporterManager(services.core, services.gifCapture, MakeSources(services)), _services(services) {
    // Has to come after the base class and _services are ready: it reads the services and pushes
    // through the sources at once.
    InitKeys();
}

void CustomCrashReporterManager::InitKeys() {
    SetMetaData("UserDataGeneratingAppVersion", _services.retention.Data().UserDataGeneratingAppVersion);

    _services.tutorialData.OnDataChanged().Subscribe(Bind(&CustomCrashReporterManager::SetTutorials));
    // Records the steps already done, without waiting for a change.
    SetTutorials();

    const IUpdatingValue<int>& level = _services.progress.Data().Level();
    // Holds the updating value itself, not the level of this moment, so each call reads the
    // current one. That object must live as long as the subscription.
    const Callback setLevel = Bind([this, &level] { SetMetaData("ProgressLevel", ToString(level.Value())); });
    level.Subscribe(setLevel);
    setLevel();

    _services.popups.OnAnyPopupShownChanged().Subscribe(Bind([this](const PopupType& popupType) {
        // An empty type is skipped, so that the key keeps the last popup that had a name.
        if (!popupType.empty()) SetMetaData("LastPopup", popupType);
    }));

    // Each currency goes under its enum name and so takes a key of its own.
    for (const CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency}) {
        const IUpdatingValue<Currency>& balance = _services.currencies.Balance(type);
        const Callback set = Bind([this, type, &balance] { SetMetaData(EnumName(type), balance.Value().ToString()); });
        balance.Subscribe(set);
        set();
    }

    _services.retention.OnDataChanged().Subscribe(Bind(&CustomCrashReporterManager::SetRetention));

    _services.location.Subscribe(Bind([this] {
        // While there is no location data, the key keeps what it had.
        if (const GameLocationDataPtr& data = _services.location.Value())
            SetMetaData("Location", EnumText(data->Location));
    }));

    SetMetaData("SheetVersion", _services.sheets.Data().VersionText());
}

// Rebuilds the whole list each time, under a single key: steps "a" and "b" give "a, b, ".
void CustomCrashReporterManager::SetTutorials() {
    std::string steps;
    for (const std::string& step : _services.tutorialData.Data().CompletedSteps) steps += step + ", ";
    SetMetaData("Tutorials", steps);
}

void CustomCrashReporterManager::SetRetention() {
    const RetentionData& retention = _services.retention.Data();
    SetMetaData("DaysInGame", ToString(retention.DaysInGame.Value()));
    SetMetaData("SessionCount", ToString(retention.SessionCount.Value()));
}

// The counterpart of InitKeys: a subscription added there needs its line here.
void CustomCrashReporterManager::Dispose() {
    _services.tutorialData.OnDataChanged().UnsubscribeAll(*this);
    _services.progress.Data().Level().UnsubscribeAll(*this);
    _services.popups.OnAnyPopupShownChanged().UnsubscribeAll(*this);
    for (const CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency})
        _services.currencies.Balance(type).UnsubscribeAll(*this);
    _services.retention.OnDataChanged().UnsubscribeAll(*this);
    _services.location.UnsubscribeAll(*this);
}

}  // namespace Tidewater
