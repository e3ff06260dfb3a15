/*
 * Takes the player from the first scene to the game: services, connection check, version gate,
 * sheet data, privacy consent, and then the game scene. Most steps are wrapped in Lazy, so they
 * are built when their turn comes and can read what earlier ones left, such as the remote data.
 * They share one progress bar, whose value is kept in _progress; GetProgressAnimation lets a
 * single tween at a time move it, and LoadMainScene fills whatever is left.
 */
#include "startup/loading/loader_controller.h"

#include "config/sheets/data_load_controller.h"
#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "locations/scene_loader.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tweens.h"
#include "startup/loading/loading_analytics.h"
#include "startup/loading/privacy_policy_popup.h"
#include "startup/service_registry.h"
#include "ui/network/connection_popups.h"

namespace Tidewater {
namespace {

constexpr const char* kPrivacyPolicyKey = "PrivacyPolicy";
constexpr float kServerDataTimeoutSeconds = 600;
// What a scene load reports when only the activation is left.
constexpr float kSceneReadProgress = 0.9f;

// Two to four numbers with dots between them.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    // A piece that is no number becomes -1 and is refused below: "1.x.3" gives 1, -1, 3. The size
    // is tested first because min needs a list that is not empty.
    for (const std::string& piece : Split(text, '.')) numbers.push_back(ParseInt(piece).value_or(-1));
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) return std::nullopt;
    return numbers;
}

std::vector<AnalyticsFilter> GetAnalyticsFilters() {
    using enum AnalyticsSource;
    return {{Firebase}, {Platform}, {DeltaDNA}, {Amplitude}, {AppsFlyer}};
}

// There is no popup manager yet, and no sound.
template <class T>
T& MakePopup(Node& container, AnyPopupData data = {}) {
    T& popup = Instantiate<T>("Popups/" + PopupTypeOf<T>(), &container);
    // Hidden while it is set up; showing it is left to the command the caller makes from it.
    popup.SetActive(false);
    popup.Init(nullptr, 0);
    popup.SetDependencies(std::move(data));
    return popup;
}

}  // namespace

REGISTER_COMPONENT(LoaderController);

void LoaderController::Awake() {
    // Found here because Start already moves the bar through it.
    _loader = &Require<SceneLoader>("SceneLoader");
}

void LoaderController::Start() {
    _registry = &Runtime::Get<GameSceneReferenceHolder>();
    Time::SetScale(1);
    SetProgress(0);
    StartFlow(GetInitCommand());
}

void LoaderController::OnDestroy() {
    if (_progressCommand) _progressCommand->TrySkip(1, true);
}

bool LoaderController::CheckGameVersion(std::string_view appVersion, std::string_view minimalVersion) {
    const auto app = ParseVersion(appVersion);
    const auto minimal = ParseVersion(minimalVersion);
    // Compared number by number from the left, so 1.10 is newer than 1.9, which a comparison of
    // the texts would get wrong. When all shared parts are equal, the shorter version is the lower
    // one: 1.2 comes before 1.2.0.
    if (app && minimal) return *app >= *minimal;
    Log::Warning(Format("Cannot compare the app's version \"{0}\" with the minimal version \"{1}\"", appVersion,
                        minimalVersion));
    // A version that cannot be read lets the player in, so a mistyped remote value does not lock
    // everyone out.
    return true;
}

CommandPtr LoaderController::GetInitCommand() {
    return Consecutive({
        Lazy(Bind(&LoaderController::GetServicesCommand)),
        Lazy(Bind(&LoaderController::GetNetworkCommand)),
        Lazy(Bind(&LoaderController::GetChecksCommand)),
    });
}

CommandPtr LoaderController::GetServicesCommand() {
    Device::KeepScreenAwake(true);
    const auto showStep = [this](InitializeStep step) {
        // A step halfway to Complete brings the bar to half of DataInitProgressSize. Both casts
        // are needed: dividing integers would give 0 for the steps before Complete.
        const float share = static_cast<float>(step) / static_cast<float>(InitializeStep::Complete);
        return GetProgressAnimation(share * DataInitProgressSize, 0.5f);
    };
    return _registry->GetInitializeCommand({GetAnalyticsFilters(), Bind(showStep), LoadFromServerLimitSeconds});
}

CommandPtr LoaderController::GetNetworkCommand() {
    // The popup is made before the check has run, whatever its result will be.
    return _registry->InternetConnectionManager->GetCheckInternetOnStartCommand(
        MakePopup<NoInternetPopup>(Require("Popups")).ShowOnStart());
}

CommandPtr LoaderController::GetChecksCommand() {
    // Decided before the refresh, which may set the type itself.
    const bool needsSheetVersion = _registry->SpreadsheetDataManager->Data().CurrentSheetType.empty();
    // Runs after the server check, so it records the sheet version that is current by then.
    const auto seedSheetVersion = [this] {
        _registry->SpreadsheetDataManager->SetSheetVersionLocalData(
            _registry->RemoteData(), Runtime::Get<DataLoadController>().CurrentSheetVersion());
    };
    // A null entry is a step left out, as the privacy popup is on Android. The version gate stands
    // before the server data, so an outdated app does not load sheets.
    return Consecutive({
        Action(Bind([this] { LoaderControllerAnalyticsUtil::SendStarted(*_registry); })),
        Lazy(Bind([this] { return GetProgressAnimation(DataInitProgressSize, 0.5f); })),
        Lazy(Bind(&LoaderController::GetVersionGateCommand)),
        Action(Bind([this] { Require("DevelopmentBuild").SetActive(_registry->IsQaModeActive()); })),
        GetSubStepAnalytics("CheckServerData", true),
        Lazy(Bind(&LoaderController::GetServerDataCommand)),
        GetSubStepAnalytics("CheckServerData", false),
        needsSheetVersion ? Action(Bind(seedSheetVersion)) : nullptr,
        Lazy(Bind([this] { return GetProgressAnimation(DataInitProgressSize + ServerDataLoadProgressSize, 0.3f); })),
        Device::IsAndroid() ? nullptr : Lazy(Bind(&LoaderController::GetPrivacyCommand)),
        GetLoadMainSceneCommand(),
    });
}

// The popup never closes, so an app that is too old goes no further.
CommandPtr LoaderController::GetVersionGateCommand() {
    const std::string& minimalVersion = _registry->RemoteData().GetData(RemoteConfigDataKey::MinimalGameVersion).Value;
    if (CheckGameVersion(Device::AppVersion(), minimalVersion)) return nullptr;
    return AsCommand(MakePopup<GameUpdatePopup>(
        Require("Popups"), GameUpdatePopupData{.AppleId = _registry->SettingsData.AppsflyerSettingsData._appID}));
}

CommandPtr LoaderController::GetServerDataCommand() {
    // Maps 0 to 1 onto the stretch after the services: 0.5 leads to DataInitProgressSize plus half
    // of ServerDataLoadProgressSize. A newer report replaces the tween before its time is up.
    const auto showProgress = [this](float progress) {
        return GetProgressAnimation(progress * ServerDataLoadProgressSize + DataInitProgressSize, 5);
    };
    return Await(Runtime::Get<DataLoadController>().CheckServerData({
                     .googleSheetType = SpreadsheetDataManager::GetGoogleSheetType(_registry->RemoteData()),
                     .isQaModeActive = _registry->IsQaModeActive(),
                     .spreadsheetDataManager = _registry->SpreadsheetDataManager.get(),
                     .getProgressAnimation = Bind(showProgress),
                 }),
                 kServerDataTimeoutSeconds);
}

CommandPtr LoaderController::GetPrivacyCommand() {
    // What counts is that the key exists, not its value. The popup's callback writes it, so the
    // popup returns on the next start if the callback has not run.
    if (Preferences::HasKey(kPrivacyPolicyKey)) return nullptr;
    return AsCommand(MakePopup<PrivacyPolicyPopup>(
        Require("Popups"),
        PrivacyPolicyPopupData{.Callback = Bind([] { Preferences::SetString(kPrivacyPolicyKey, ""); })}));
}

CommandPtr LoaderController::GetLoadMainSceneCommand() {
    // Sends just the start of this sub-step; its end is sent by GameController::Start in the new
    // scene.
    return Consecutive({
        GetSubStepAnalytics("LoadMainScene", true),
        std::make_shared<RoutineCommand>(*this, Bind(&LoaderController::LoadMainScene)),
    });
}

Routine LoaderController::LoadMainScene() {
    // Taken once, before SetProgress overwrites _progress. With the bar at 0.6 the balance is 0.4:
    // a load at 0.45 is half of 0.9 and shows 0.8, and a load at 0.9 shows a full bar.
    const float balance = 1 - _progress;
    const auto load = Scene::Load("Game");
    // Held back until the full bar has been drawn once.
    load->allowActivation = false;
    while (!load->isDone) {
        SetProgress(1 - balance + balance * Clamp01(load->progress / kSceneReadProgress));
        load->allowActivation = load->progress >= kSceneReadProgress;
        co_await WaitFrames{};
    }
}

CommandPtr LoaderController::GetSubStepAnalytics(std::string name, bool isStarted) {
    // The name is captured by value, as the action runs long after this call has returned.
    return Action(
        Bind([this, name, isStarted] { LoaderControllerAnalyticsUtil::SendSubStep(*_registry, name, isStarted); }));
}

CommandPtr LoaderController::GetProgressAnimation(float endValue, float duration) {
    // The previous tween is killed first, or two of them would write different values to the bar.
    if (const auto previous = std::exchange(_progressCommand, nullptr)) previous->Kill();
    // Starts from the current value of the bar, so it moves on from where a killed tween left it
    // instead of jumping.
    const TweenHandle tween =
        Tweens::To(Bind(&LoaderController::Progress), Bind(&LoaderController::SetProgress), endValue, duration);
    return _progressCommand = TweenCommand::Create(tween.SetEase(Ease::InOutSine), 1, "GetProgressAnimation");
}

void LoaderController::SetProgress(float progress) {
    // Kept as well as shown, because the next tween and LoadMainScene start from it.
    _progress = progress;
    _loader->ChangeProgressBar(progress);
}

}  // namespace Tidewater
