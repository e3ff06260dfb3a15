// Keeps the battle pass record, the entry "BattlePassDataManager" of the common store. Every change goes through here;
// starts, ends, extensions and purchases are written at once.
#pragma once

#include "core/saves/record_manager.h"
#include "monetization/battle_pass/data/battle_pass_data.h"

namespace Tidewater {

class BattlePassRewardsContainerData;

class IBattlePassDataManager {
public:
    virtual ~IBattlePassDataManager() = default;
    virtual const BattlePassData& Data() const = 0;
    // Raised when a season starts.
    virtual const ISafeAction<>& OnBattlePassStart() const = 0;
    // A reached reward waits to be claimed.
    virtual const IUpdatingValue<bool>& HasNotification() const = 0;
};

// How many reached rewards wait to be claimed: the free ones, and the paid ones once the pass is bought.
int UnclaimedBattlePassRewards(const BattlePassData& data);

class BattlePassDataManager final : public BaseDataManager<BattlePassData, BattlePassDataSaveFormat>,
                                    public IBattlePassDataManager {
public:
    explicit BattlePassDataManager(IDataManager& store);

    const BattlePassData& Data() const override { return BaseDataManager::Data(); }
    const ISafeAction<>& OnBattlePassStart() const override { return _onBattlePassStart; }
    const IUpdatingValue<bool>& HasNotification() const override { return _hasNotification; }

    void StartBattlePass(const BattlePassSettingsData& settingsData,
                         const BattlePassRewardsContainerData& rewardsContainerData);
    void CompleteBattlePass();
    // Two more days from now.
    void ExpandBattlePass();
    void AddBattlePassPurchaseData(const std::string& id);
    // Returns whether the level went up.
    bool IncrementProgress(double amount, bool isChangeActive, int maxLevel, double nextMax);
    void SetMaxProgress(double max);
    // `level` is the row's Level, one below its sheet value. Returns false, changing nothing, when the row has no
    // item of that type or it is claimed already.
    bool ClaimReward(BattlePassProgressRewardType rewardType, int level);
    // `level` is the row's sheet value.
    bool IsRewardClaimed(BattlePassProgressRewardType rewardType, int level) const;
    void SetCompleteFlowToShown();
    void SetRewardDataCache(std::vector<BattlePassRewardDataItem> rows);

private:
    void SubscribeEntries();
    void CheckPurchaseState();
    void CheckNotification();

    SafeAction<> _onBattlePassStart;
    UpdatingValue<bool> _hasNotification;
};

}  // namespace Tidewater
