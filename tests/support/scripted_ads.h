// An ad manager for the tests of features that offer ads: by default nothing is available and every request is
// declined. Derive and override what a test needs.
#pragma once

#include "core/commands/flow.h"
#include "economy/ads/monetization_manager.h"
#include "monetization/ads/monetization_data_manager.h"

namespace Tidewater {

class ScriptedAds : public Object, public IMonetizationManager, public IMonetizationDataManager {
public:
    IMonetizationDataManager& DataManager() override { return *this; }
    const IMonetizationData& Data() const override { return _data; }
    void IncrementShowCount(PlacementType type) override {
        const auto entry = _data.GetMonetizationServiceData(type);
        entry->ShowCount.Set(entry->ShowCount.Value() + 1);
    }

    CommandPtr GetRewardedVideoCommand(Fn<void(bool)> callback, std::string, bool) override {
        return Action(Bind([callback] { callback(false); }));
    }
    CommandPtr GetInterstitialCommand(Fn<void(bool)> callback, std::string, bool, bool) override {
        return Action(Bind([callback] { callback(false); }));
    }
    bool CheckIsAdsAvailable(PlacementType) const override { return false; }
    void Subscribe(RewardedAdsButton&) override {}
    void Unsubscribe(RewardedAdsButton&) override {}
    void ShowMonetizationSystemState() override {}

private:
    MonetizationData _data;
};

}  // namespace Tidewater
