/*
 * Builds an ad format for each configured unit, starts the ad service and, once the service
 * reports in, settles the privacy status and starts the formats. Control runs from the constructor
 * through CheckDataPrivacyLowAndInit, or later through ApplyPrivacyLaw, to Initialize, which does
 * its work once and hands over to the base class. The game's own manager then decides whether a
 * format may be offered, from predicates, the wait time, the purchase record and the open popups.
 * Dispose does nothing until the base class counts as initialised.
 */
#include "monetization/ads/max_monetization_manager.h"

#include "core/network/ip_location.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime.h"
#include "services/consent/privacy_policy.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// The interstitial's conditions are logged at most this often.
constexpr double kCantShowLogSeconds = 3;

}  // namespace

// Every platform other than Android gets the iOS id.
std::string MaxSettingsAdUnitData::ID() const {
    return Runtime::Options().platform == DevicePlatform::Android ? _androidID : _iosID;
}

// Static because it runs while the base class's arguments are evaluated, before this object's own
// members exist. A second entry of the same type would also be built and initialised, but
// GetAdsManager returns the first.
MaxMonetizationManager::AdsManagers MaxMonetizationManager::MakeAdsManagers(const Services& services) {
    AdsManagers managers;
    const ConsoleOutDebugLogUtil logger("MaxMonetizationManager");
    for (const MaxSettingsAdUnitData& entry : services.settings._adSettings) {
        // The format shares this entry with the saved record, so both see the same show count and
        // time.
        auto data = services.dataManager.Data().GetMonetizationServiceData(entry._placementType);
        switch (entry._placementType) {
            case PlacementType::RewardedVideo:
                managers.push_back(std::make_unique<RewardedVideoManager>(services.service, data, entry.ID(),
                                                                          services.analytics, nullptr, logger));
                continue;
            case PlacementType::Interstitial:
                managers.push_back(std::make_unique<InterstitialManager>(services.service, data, entry.ID(),
                                                                         services.analytics, nullptr, logger));
                continue;
        }
        // The continue statements go on to the next entry, so only a placement type outside the
        // two cases gets here.
        throw std::out_of_range("placementType");
    }
    return managers;
}

MaxMonetizationManager::MaxMonetizationManager(Services services)
    : MonetizationBaseManager(services.dataManager, services.sound, nullptr, MakeAdsManagers(services)),
      _service(services.service),
      _privacyPolicyManager(services.privacyPolicy),
      _onGdprRequired(std::move(services.onGdprRequired)) {
    // Subscribed before InitializeSdk, so a service that answers at once is still heard; the flags
    // and the key are set before the start as well.
    _service.OnSdkInitialized().Subscribe(Bind(&MaxMonetizationManager::CheckDataPrivacyLowAndInit));
    _service.SetHasUserConsent(true);
    _service.SetIsAgeRestrictedUser(false);
    _service.SetSdkKey(services.settings._maxSdkKey);
    _service.InitializeSdk();
}

void MaxMonetizationManager::CheckDataPrivacyLowAndInit(const AdSdkConfiguration&) {
    // Accepted here, before any law is weighed: every service of this game is local, so nobody is asked.
    _privacyPolicyManager.SetStatus(true);
    // Read after the status was set above. Outside Android, if acceptance still reads false, the
    // formats stay unstarted until ApplyPrivacyLaw is called.
    if (Runtime::Options().platform == DevicePlatform::Android ||
        _privacyPolicyManager.DataManager().Data().IsGDPRAccepted()) {
        Initialize();
    }
}

// An unknown place counts as the EU. A player in California gets CCPA whatever the service says;
// one in Texas gets GDPR if consentDialogApplies is true and None otherwise.
PrivacyLaw MaxMonetizationManager::ChoosePrivacyLaw(const IpData* location, bool consentDialogApplies) {
    if (!location || location->in_eu) return PrivacyLaw::GDPR;
    if (location->country_code_iso3 == "USA" && location->region_code == "CA") return PrivacyLaw::CCPA;
    return consentDialogApplies ? PrivacyLaw::GDPR : PrivacyLaw::None;
}

void MaxMonetizationManager::ApplyPrivacyLaw(PrivacyLaw law) {
    if (law == PrivacyLaw::None) {
        _privacyPolicyManager.SetStatus(true);
        return Initialize();
    }
    // The answer may come much later and uses this object, which must still exist then. The
    // formats start after a refusal too; only the status and, under CCPA, the do-not-sell flag
    // differ.
    _onGdprRequired(Bind([this, law](bool consent) {
        _privacyPolicyManager.SetStatus(consent);
        if (law == PrivacyLaw::CCPA) _service.SetDoNotSell(!consent);
        Initialize();
    }));
}

void MaxMonetizationManager::Initialize() {
    // Both privacy paths can end here. The flag is set before the work, so a nested call returns
    // as well.
    if (_isFormatsInitialized) return;
    _isFormatsInitialized = true;
    for (const auto& manager : AdsManagersList()) manager->Initialize();
    _debugLogUtil.Log("MaxMonetizationManager InitializationComplete");
    // Loaded ahead, after the formats are initialised. Without a configured interstitial there is
    // nothing to load.
    if (AdsBaseManager* interstitial = GetAdsManager(PlacementType::Interstitial)) interstitial->LoadAd();
    OnInitialized();
}

void MaxMonetizationManager::Dispose() {
    if (!IsInitialize()) return;
    // The base class stops listening to the video's availability first, so disposing the formats
    // no longer reaches the buttons.
    MonetizationBaseManager::Dispose();
    for (const auto& manager : AdsManagersList()) manager->Dispose();
}

MonetizationManager::MonetizationManager(Services services, GameServices gameServices)
    : MaxMonetizationManager(std::move(services)),
      _popupManager(gameServices.popups),
      _remoteConfig(gameServices.remoteConfig),
      _isInterstitialAvailable(std::move(gameServices.isInterstitialAvailable)),
      _isRewardedVideoAvailable(std::move(gameServices.isRewardedVideoAvailable)) {}

// The base class reads this once, when it initialises; a later change in the remote value does not
// move the limit.
int MonetizationManager::GetInterstitialTime() const {
    return _remoteConfig.GetData(RemoteConfigDataCustomKey::InterstitialDelay).GetInt();
}

bool MonetizationManager::CheckIsAdsAvailable(PlacementType placementType) const {
    switch (placementType) {
        case PlacementType::RewardedVideo:
            if (!_isRewardedVideoAvailable().first) return false;
            // The check also starts a load. True means that the video may be offered, not that one
            // is ready.
            if (AdsBaseManager* rewarded = GetAdsManager(PlacementType::RewardedVideo)) rewarded->LoadAd();
            return true;
        case PlacementType::Interstitial: return IsInterstitialAvailable();
    }
    throw std::out_of_range("placementType");
}

// All four conditions are worked out before any is tested, so the log can name every one that
// failed. With 40 s waited of 90 and the rest met, it reads 3/4 and lists only IsAdWaitTimePassed
// 40/90.
bool MonetizationManager::IsInterstitialAvailable() const {
    const auto [isAllowed, reason] = _isInterstitialAvailable();
    const std::pair<bool, std::string> conditions[] = {
        {isAllowed, "\n" + reason},
        {InterstitialAdWaitTime() >= static_cast<float>(InterstitialTimeLimit()),
         Format("\nIsAdWaitTimePassed {0}/{1}", InterstitialAdWaitTime(), InterstitialTimeLimit())},
        {!const_cast<MonetizationManager*>(this)->DataManager().Data().RemoveAdsData().HasInterstitialAds,
         "\nHasRemoveAds"},
        {!_popupManager.HasAnyInterstitialImmunePopup(), "\nIsNotHasAnyInterstitialImmunePopup"},
    };
    int met = 0;
    std::string reasons;
    for (const auto& [holds, why] : conditions) {
        if (holds) {
            ++met;
        } else {
            reasons += why;
        }
    }
    if (met == std::size(conditions)) return true;
    // The stored time starts far in the past, so the first refusal is logged. The monotonic clock
    // keeps a changed system time from upsetting the interval.
    if (Clock::Monotonic() - _lastLofCantShowInterstitialDateTime > kCantShowLogSeconds) {
        _gameLogUtil.Log(
            Format("CantShowInterstitial {0}/{1}\nNot passed conditions{2}", met, std::size(conditions), reasons));
        _lastLofCantShowInterstitialDateTime = Clock::Monotonic();
    }
    return false;
}

void MonetizationManager::Dispose() {
    if (!IsInitialize()) return;
    MaxMonetizationManager::Dispose();
}

}  // namespace Tidewater
