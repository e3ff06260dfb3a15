// The start of the attribution service. It keeps how this install came about (the conversion data; the first report
// is stored for good), the service's id of this install, and follows the player's consent to data processing.
#pragma once

#include <memory>

#include "core/common_manager.h"
#include "core/events/updating_value.h"
#include "core/settings/game_settings.h"
#include "services/attribution/apps_flyer_object.h"

namespace Tidewater {

class IPrivacyPolicyDataManager;

NAMED_ENUM(AppsFlyerParamsName, AFMediaSource, AFChannel, AFCampaign, AFAdSet, AFStatus, AFAdSetID, AFIsFirstLaunch,
           AFAdID, AFInstallTime)

class IAppsFlyerManager : public virtual ICommonManager {
public:
    // The latest conversion data, a JSON object; null until the service has sent it.
    virtual const IUpdatingValue<Json>& ConversionData() const = 0;
    virtual Tidewater::AppsFlyerObject& AppsFlyerObject() const = 0;
    // For invite links, which the service makes.
    virtual IAppsFlyer& Service() const = 0;
};

class AppsFlyerManager final : public CommonManager, public IAppsFlyerManager {
public:
    static constexpr std::string_view IsAppsflyerFirstSessionTrackedKey = "IsAppsflyerFirstSessionTracked";
    static constexpr std::string_view AppsFlyerUIDKey = "AppsFlyerUIDKey";
    static constexpr std::string_view ConversionDataKey = "AppsFlyerManagerConversionData";

    // The conversion data's key of each name.
    static const std::vector<std::pair<AppsFlyerParamsName, std::string>>& AppsFlyerParamsNamePair();
    static std::vector<AppsFlyerParamsName> AllAppsFlyerParamsName();

    // The user id is the player's id at the service: DeltaDNA's.
    AppsFlyerManager(AppsflyerSettingsData settings, std::string userId, IAppsFlyer& service);

    // Ends at once with true.
    AsyncResult<bool> Initialize() override;
    // Follows the consent from then on, until Dispose. Each game made anew gives its own record, whose changes are
    // heard as long as it lives.
    void Init(const IPrivacyPolicyDataManager& privacyPolicyDataManager);
    void Dispose() override;

    const IUpdatingValue<Json>& ConversionData() const override { return _conversionDataLocal; }
    Tidewater::AppsFlyerObject& AppsFlyerObject() const override { return *_appsFlyerObject; }
    IAppsFlyer& Service() const override { return _service; }
    const AppsflyerSettingsData& SettingsData() const { return _settingsData; }

    static bool IsFirstSessionTracked();
    static void SetFirstSessionTracked(bool isTracked);
    // The empty text until the service has started on this device.
    static std::string AppsFlyerUID();
    // The first conversion data ever received, or an empty object.
    static Json FirstConversionData();

    void SetConversionData(const Json& conversionData);

private:
    void OnConsentChanged();

    AppsflyerSettingsData _settingsData;
    std::string _userID;
    IAppsFlyer& _service;
    std::unique_ptr<Tidewater::AppsFlyerObject> _appsFlyerObject;
    UpdatingValue<Json> _conversionDataLocal;
    // None until Init, and again after Dispose.
    const IPrivacyPolicyDataManager* _privacyPolicyDataManager = nullptr;
    // Owns the consent handler: a new Init or Dispose ends the one before.
    std::unique_ptr<Object> _consentListener;
};

}  // namespace Tidewater
