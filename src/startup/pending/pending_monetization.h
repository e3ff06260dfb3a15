// Until purchases, ads and passes are built: no video, no store, no season and no vault.
#pragma once

#include "core/commands/flow.h"
#include "monetization/ads/monetization_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "monetization/growth_fund/growth_fund_manager.h"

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

class PendingBattlePassManager : public Object,
                                 public IBattlePassManager,
                                 public IBattlePassActivationManager,
                                 public IBattlePassProgressManager {
public:
    IBattlePassActivationManager& ActivationManager() override { return *this; }
    std::vector<NotificationData> GetNotificationsData() override { return {}; }
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
    IBattlePassProgressManager& ProgressManager() override { return *this; }
    const BattlePassData& Data() const override { return _data; }
    const BattlePassItemData* CurrentBattlePassData() const override { return nullptr; }
    std::string GetThemeByVariationIndex(int) const override { return {}; }
    CommandPtr GetShowcaseCommand(BattlePassAvailableState) override { return Action(); }

    bool IsActive() const override { return false; }
    const BattlePassSettingsData* RemoteData() const override { return nullptr; }
    TimerHandlerUtil* Timer() const override { return nullptr; }
    const ISafeAction<>& OnBattlePassComplete() const override { return _never; }
    CommandPtr TryGetActivationCommand() override { return Action(); }
    void ShowBattlePassActivationPopup(BattlePassActivationState, Callback callback) override { callback(); }

    const IUpdatingValue<bool>& IsCompleted() const override { return _isCompleted; }
    const ISafeAction<>& OnBattlePassDecorClaim() const override { return _never; }
    CommandPtr IncrementProgress(int) override { return Action(); }
    void ShowBattlePassRewardsPopup() override {}

private:
    BattlePassData _data;
    UpdatingValue<bool> _isCompleted;
    SafeAction<> _never;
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

class PendingGrowthFundManager : public Object, public IGrowthFundManager {
public:
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
};

}  // namespace Tidewater
