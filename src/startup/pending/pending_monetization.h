// Until purchases, ads and passes are built: no video, no store, no season and no vault.
#pragma once

#include "core/commands/flow.h"
#include "monetization/ads/monetization_manager.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"

namespace Tidewater {

class PendingMonetizationManager : public Object, public IMonetizationManager {
public:
    CommandPtr GetRewardedVideoCommand(Fn<void(bool)> callback, std::string, bool) override {
        return Decline(callback);
    }
    CommandPtr GetInterstitialCommand(Fn<void(bool)> callback, std::string, bool, bool) override {
        return Decline(callback);
    }
    bool CheckIsAdsAvailable(PlacementType) const override { return false; }
    void Subscribe(RewardedAdsButton&) override {}
    void Unsubscribe(RewardedAdsButton&) override {}

private:
    CommandPtr Decline(const Fn<void(bool)>& callback) {
        return Action(Bind([callback] { callback(false); }));
    }
};

class PendingDiamondVaultManager : public Object, public IDiamondVaultManager {
public:
    const IUpdatingValue<bool>& IsActive() const override { return _isActive; }
    bool CanBePurchased() const override { return false; }
    void TryShowPopup() override {}
    void TryShowDiamondVaultAnimation(Vec2) override {}

private:
    UpdatingValue<bool> _isActive;
};

}  // namespace Tidewater
