// Ads, as the rest of the game sees them. A callback is told whether an ad was shown, or a video watched to its end.
#pragma once

#include "core/commands/command.h"
#include "monetization/ads/monetization_analytics_data.h"

namespace Tidewater {

class RewardedAdsButton;

class IMonetizationManager {
public:
    virtual ~IMonetizationManager() = default;

    virtual CommandPtr GetRewardedVideoCommand(Fn<void(bool)> callback, std::string adPoint, bool isForce = false) = 0;
    virtual CommandPtr GetInterstitialCommand(Fn<void(bool)> callback, std::string adPoint, bool hasCommercialBrake,
                                              bool isForce = false) = 0;
    virtual bool CheckIsAdsAvailable(PlacementType placementType) const = 0;
    // Keeps the button's state in line with whether a video is available.
    virtual void Subscribe(RewardedAdsButton& button) = 0;
    virtual void Unsubscribe(RewardedAdsButton& button) = 0;
};

}  // namespace Tidewater
