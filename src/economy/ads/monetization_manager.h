// Ads, as the rest of the game sees them. A request is a command that the feature starts; its outcome comes only
// through its callback: whether an ad was shown, or a video watched to its end. While an ad is on screen the game is
// frozen: time stands still and the sound is muted. Every request names its ad point, which analytics receives.
#pragma once

#include "core/analytics/monetization_analytics_data.h"
#include "core/commands/command.h"

namespace Tidewater {

class IMonetizationDataManager;
class RewardedAdsButton;

NAMED_ENUM(CustomAdState, Unloaded, Loading, Loaded, Showing)

class IMonetizationManager {
public:
    virtual ~IMonetizationManager() = default;

    virtual IMonetizationDataManager& DataManager() = 0;
    virtual CommandPtr GetRewardedVideoCommand(Fn<void(bool)> callback, std::string adPoint, bool isForce = false) = 0;
    virtual CommandPtr GetInterstitialCommand(Fn<void(bool)> callback, std::string adPoint, bool hasCommercialBrake,
                                              bool isForce = false) = 0;
    // Keeps the button's state in line with whether a video is available.
    virtual void Subscribe(RewardedAdsButton& button) = 0;
    virtual void Unsubscribe(RewardedAdsButton& button) = 0;
    // Opens the ad service's own debugging screen.
    virtual void ShowMonetizationSystemState() = 0;
    // Whether that format may be offered now.
    virtual bool CheckIsAdsAvailable(PlacementType placementType) const = 0;
};

}  // namespace Tidewater
