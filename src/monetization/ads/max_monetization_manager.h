// The ad manager over the ad service: it starts the service, settles the privacy status and makes one format per
// configured ad unit. MonetizationManager adds this game's own rules, from remote configuration.
#pragma once

#include "config/remote/remote_config_data.h"
#include "monetization/ads/max_ads_managers.h"
#include "monetization/ads/monetization_base_manager.h"
#include "platform/json/mapper.h"

namespace Tidewater {

class IPopupManager;
class IPrivacyPolicyManager;
struct IpData;

struct MaxSettingsAdUnitData {
    Tidewater::PlacementType _placementType = PlacementType::Interstitial;
    std::string _androidID;
    std::string _iosID;

    // The unit of the platform this runs as.
    std::string ID() const;
};
BOOST_DESCRIBE_STRUCT(MaxSettingsAdUnitData, (), (_placementType, _androidID, _iosID))

// Part of the common game settings.
struct MaxSettingsData {
    std::string _maxSdkKey;
    // One entry per placement type.
    std::vector<MaxSettingsAdUnitData> _adSettings;
};
BOOST_DESCRIBE_STRUCT(MaxSettingsData, (), (_maxSdkKey, _adSettings))

NAMED_ENUM(PrivacyLaw, None, GDPR, CCPA)

class MaxMonetizationManager : public MonetizationBaseManager {
public:
    // Asks the player, and answers with the consent.
    using ConsentRequest = Fn<void(Fn<void(bool)> answer)>;

    struct Services {
        IAdMediationService& service;
        IMonetizationDataManager& dataManager;
        ISoundManager& sound;
        IAnalyticsManager& analytics;
        IPrivacyPolicyManager& privacyPolicy;
        ConsentRequest onGdprRequired;
        const MaxSettingsData& settings;
    };

    bool CanShowInEditor() const override { return false; }
    void Dispose() override;
    void ShowMonetizationSystemState() override { _service.ShowMediationDebugger(); }

    // Which law decides on consent, by where the player is: the service's own opinion, when the place says nothing.
    static PrivacyLaw ChoosePrivacyLaw(const IpData* location, bool consentDialogApplies);
    // Asks under that law, sets the status from the answer, and starts the formats; with none, accepts at once.
    void ApplyPrivacyLaw(PrivacyLaw law);

protected:
    explicit MaxMonetizationManager(Services services);

private:
    static AdsManagers MakeAdsManagers(const Services& services);
    void CheckDataPrivacyLowAndInit(const AdSdkConfiguration& configuration);
    void Initialize();

    IAdMediationService& _service;
    IPrivacyPolicyManager& _privacyPolicyManager;
    ConsentRequest _onGdprRequired;
    bool _isFormatsInitialized = false;
};

class MonetizationManager final : public MaxMonetizationManager {
public:
    // Whether the format may be offered, and why not.
    using Predicate = Fn<std::pair<bool, std::string>()>;

    struct GameServices {
        IPopupManager& popups;
        const IRemoteConfigData& remoteConfig;
        Predicate isInterstitialAvailable;
        Predicate isRewardedVideoAvailable;
    };

    MonetizationManager(Services services, GameServices gameServices);

    bool CheckIsAdsAvailable(PlacementType placementType) const override;
    int GetInterstitialTime() const override;
    void Dispose() override;

private:
    bool IsInterstitialAvailable() const;

    IPopupManager& _popupManager;
    const IRemoteConfigData& _remoteConfig;
    Predicate _isInterstitialAvailable;
    Predicate _isRewardedVideoAvailable;
    ConsoleOutDebugLogUtil _gameLogUtil{"MonetizationManager"};
    mutable double _lastLofCantShowInterstitialDateTime = -1e9;
};

}  // namespace Tidewater
