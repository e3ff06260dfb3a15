/*
 * Starts the attribution service once, then keeps its results and the player's consent in step
 * with it. Initialize starts the SDK through the callback object and subscribes to its conversion
 * reports, which SetConversionData publishes and, the first time, stores. Init separately attaches
 * a consent record, whose signals stop or resume the SDK. The install id, the first-session mark
 * and the first report lie in Preferences, so the static getters work without an instance.
 */
#include "services/attribution/apps_flyer_manager.h"

#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"
#include "services/consent/privacy_policy.h"

namespace Tidewater {
namespace {

constexpr int kMinTimeBetweenSessions = 5;

}  // namespace

const std::vector<std::pair<AppsFlyerParamsName, std::string>>& AppsFlyerManager::AppsFlyerParamsNamePair() {
    using enum AppsFlyerParamsName;
    // Built on the first call and shared afterwards. AllAppsFlyerParamsName takes its names and
    // their order from here, so a new enumerator without an entry is missing from both.
    static const std::vector<std::pair<AppsFlyerParamsName, std::string>> pairs = {
        {AFMediaSource, "media_source"},
        {AFChannel, "af_channel"},
        {AFCampaign, "campaign"},
        {AFAdSet, "adset"},
        {AFStatus, "af_status"},
        {AFAdSetID, "adset_id"},
        {AFIsFirstLaunch, "is_first_launch"},
        {AFAdID, "ad_id"},
        {AFInstallTime, "install_time"},
    };
    return pairs;
}

std::vector<AppsFlyerParamsName> AppsFlyerManager::AllAppsFlyerParamsName() {
    std::vector<AppsFlyerParamsName> names;
    for (const auto& [name, key] : AppsFlyerParamsNamePair()) names.push_back(name);
    return names;
}

AppsFlyerManager::AppsFlyerManager(AppsflyerSettingsData settings, std::string userId, IAppsFlyer& service)
    : CommonManager("AppsFlyerManager"),
      _settingsData(std::move(settings)),
      _userID(std::move(userId)),
      _service(service),
      _appsFlyerObject(std::make_unique<Tidewater::AppsFlyerObject>(service)) {}

AsyncResult<bool> AppsFlyerManager::Initialize() {
    // A repeated call, even during the start, changes nothing and still reports true, so the SDK
    // is not started twice and the conversion handler is not subscribed twice.
    if (IsInitialize() || IsOnInitializeProcess()) return FinishedWith(true);
    BeginInitialize();
    _appsFlyerObject->StartSdk(_settingsData._devKey, _settingsData._appID, false, true);
    _service.SetCustomerUserId(_userID);
    SetFirstSessionTracked(true);
    // Kept in Preferences so that AppsFlyerUID can answer from the stored copy without asking the
    // service.
    Preferences::SetString(AppsFlyerUIDKey, _service.GetAppsFlyerId());
    for (const std::string& id : _settingsData._appInviteOneLinkIDs) _service.SetAppInviteOneLinkID(id);
    _service.SetMinTimeBetweenSessions(kMinTimeBetweenSessions);
    _appsFlyerObject->OnConversionDataSuccess().Subscribe(Bind(&AppsFlyerManager::SetConversionData));
    CompleteInitialize();
    return FinishedWith(true);
}

void AppsFlyerManager::Init(const IPrivacyPolicyDataManager& privacyPolicyDataManager) {
    _privacyPolicyDataManager = &privacyPolicyDataManager;
    // The handlers are bound to this separate object rather than to the manager. Replacing it
    // drops those of the previous record, which would otherwise pile up with each Init. Init
    // applies no consent by itself; the SDK is told at the next signal.
    _consentListener = std::make_unique<Object>();
    privacyPolicyDataManager.OnAdvertisingIdentifierChanged().Subscribe(
        _consentListener->Bind([this] { OnConsentChanged(); }));
    // A refusal raises no identifier event, yet tracking stops on it at once.
    privacyPolicyDataManager.OnConsentRefused().Subscribe(_consentListener->Bind([this] { OnConsentChanged(); }));
}

void AppsFlyerManager::Dispose() {
    // Both sources of callbacks are cut before the record's pointer is cleared and the base class
    // is disposed of.
    _appsFlyerObject->OnConversionDataSuccess().UnsubscribeAll(*this);
    _consentListener.reset();
    _privacyPolicyDataManager = nullptr;
    CommonManager::Dispose();
}

bool AppsFlyerManager::IsFirstSessionTracked() {
    return Preferences::GetInt(IsAppsflyerFirstSessionTrackedKey) == 1;
}

void AppsFlyerManager::SetFirstSessionTracked(bool isTracked) {
    Preferences::SetInt(IsAppsflyerFirstSessionTrackedKey, isTracked ? 1 : 0);
}

std::string AppsFlyerManager::AppsFlyerUID() {
    return Preferences::GetString(AppsFlyerUIDKey);
}

Json AppsFlyerManager::FirstConversionData() {
    const std::string stored = Preferences::GetString(ConversionDataKey);
    // No entry, a damaged one and valid JSON of another kind, such as [1], all give an empty
    // object, but the last two also log a warning.
    if (stored.empty()) return Json::Object();
    std::string problem = "It is no JSON object";
    try {
        Json data = Json::Parse(stored);
        if (data.IsObject()) return data;
    } catch (const JsonError& error) {
        problem = error.what();
    }
    // A damaged entry counts as none; it is never written again, so it stays so.
    ConsoleOutDebugLogUtil("AppsFlyerManager")
        .LogWarning(Format("{0}\nwhile loading {1}, which counts as no conversion data", problem, ConversionDataKey));
    return Json::Object();
}

void AppsFlyerManager::SetConversionData(const Json& conversionData) {
    _conversionDataLocal.Set(conversionData);
    std::string text = "ConversionData\n";
    for (const auto& [key, value] : conversionData.Members()) {
        // Strings are written bare and other values as JSON, so a status "Organic" logs as
        // Organic, without quotes, and a true flag as true.
        text += Format("{0}: {1}\n", key, value.IsString() ? value.AsString() : value.Dump());
    }
    DebugLogUtil.Log(text);
    // The test is for the key, not for readable content, so a later report replaces the live value
    // but leaves the stored one alone.
    if (!Preferences::HasKey(ConversionDataKey)) Preferences::SetString(ConversionDataKey, conversionData.Dump());
}

void AppsFlyerManager::OnConsentChanged() {
    if (!_privacyPolicyDataManager) return;
    // The state is read from the record at the time of the call, which lets both signals share
    // this handler. Accepted consent gives StopSDK(false), which lets the SDK run again after a
    // refusal.
    const bool isAccepted = _privacyPolicyDataManager->Data().IsGDPRAccepted();
    DebugLogUtil.Log(std::string("GDPR: AppsFlyer: IsGdprAccepted: ") + (isAccepted ? "True" : "False"));
    _service.StopSDK(!isAccepted);
}

}  // namespace Tidewater
