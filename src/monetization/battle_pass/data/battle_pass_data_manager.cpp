/*
 * Changes to the battle pass record take one path: edit the loaded data, refresh the derived
 * values they affect, then save. Two values are derived: whether the pass is bought, taken from
 * the last season entry, and whether a reward waits, counted from the progress rows. The count
 * depends on the purchase, so the purchase flag must be current before the notification is
 * checked.
 */
#include "monetization/battle_pass/data/battle_pass_data_manager.h"

#include "monetization/battle_pass/data/battle_pass_rewards_container_data.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

constexpr float kExtensionDays = 2;

}  // namespace

BattlePassDataManager::BattlePassDataManager(IDataManager& store) : BaseDataManager(store, {"BattlePassDataManager"}) {
    // The subscriptions need the loaded entries, so loading comes first.
    LoadData();
    SubscribeEntries();
    CheckPurchaseState();
    CheckNotification();
}

void BattlePassDataManager::SubscribeEntries() {
    for (const auto& entry : LocalData().BattlePasses)
        entry->IsPurchased.Subscribe(Bind(&BattlePassDataManager::CheckPurchaseState));
}

void BattlePassDataManager::CheckPurchaseState() {
    auto& data = LocalData();
    // Only the last entry counts, so a pass bought for an earlier season does not open this one's
    // paid rewards. With no entries the flag stays as loaded.
    if (!data.BattlePasses.empty()) data.IsPurchased = data.BattlePasses.back()->IsPurchased.Value();
}

void BattlePassDataManager::StartBattlePass(const BattlePassSettingsData& settingsData,
                                            const BattlePassRewardsContainerData& rewardsContainerData) {
    auto& data = LocalData();
    data.SettingsData = settingsData;
    // SubscribeEntries ran before this entry existed, so it is subscribed here; otherwise its
    // purchase would not reach the record's flag.
    auto& entry = data.BattlePasses.emplace_back(std::make_shared<BattlePassItemData>(settingsData.ID()));
    entry->IsPurchased.Subscribe(Bind(&BattlePassDataManager::CheckPurchaseState));
    CheckPurchaseState();
    data.ProgressData.Reset();
    for (const auto& row : rewardsContainerData.Rewards())
        data.ProgressData.Rewards.push_back(std::make_shared<BattlePassProgressRewardData>(row.Level() + 1));
    // The end of the season before has been shown; this one's is still to come.
    data.IsCompleteFlowShown = false;
    DebugLogUtil.Log(Format("{0}\n{1}", "StartBattlePass", data.ToString()));
    _onBattlePassStart.Invoke();
    CheckNotification();
    SaveData(true);
}

void BattlePassDataManager::CompleteBattlePass() {
    auto& data = LocalData();
    if (auto* entry = data.GetBattlePassData(data.SettingsData.ID())) entry->IsActive = false;
    DebugLogUtil.Log(Format("{0}\n{1}", "CompleteBattlePass", data.ToString()));
    SaveData(true);
}

void BattlePassDataManager::ExpandBattlePass() {
    auto& data = LocalData();
    if (auto* entry = data.GetBattlePassData(data.SettingsData.ID())) entry->IsExpanded = true;
    // The season's own start is overwritten: extended at noon on the 10th, it ends at noon on the
    // 12th.
    data.SettingsData.SetWindow(Clock::Now(), kExtensionDays);
    DebugLogUtil.Log(Format("{0}\n{1}", "ExpandBattlePass", data.ToString()));
    SaveData(true);
}

void BattlePassDataManager::AddBattlePassPurchaseData(const std::string& id) {
    if (auto* entry = LocalData().GetBattlePassData(id)) {
        // If this is the last entry, the subscription passes the purchase on to the record's flag,
        // so CheckNotification below already counts the paid rewards.
        entry->IsPurchased = true;
    } else {
        DebugLogUtil.LogError(Format("No season {0} to book a purchase on", id));
    }
    CheckNotification();
    SaveData(true);
}

bool BattlePassDataManager::IncrementProgress(double amount, bool isChangeActive, int maxLevel, double nextMax) {
    auto& progress = LocalData().ProgressData;
    progress.IncrementProgress(amount, isChangeActive);
    // Checked after adding: at 95 of 100 the level stays, at 100 it goes up, with one LevelUp per
    // call at most. At maxLevel the amount is still added, but the level stays.
    if (progress.Max() - progress.Current() > 0 || progress.Level().Value() >= maxLevel) {
        SaveData();
        return false;
    }
    progress.LevelUp(nextMax);
    CheckNotification();
    SaveData();
    return true;
}

void BattlePassDataManager::SetMaxProgress(double max) {
    LocalData().ProgressData.MaxLocal = max;
    SaveData();
}

bool BattlePassDataManager::ClaimReward(BattlePassProgressRewardType rewardType, int level) {
    // The lookup takes the sheet value: level 4 here is the row IsRewardClaimed knows as 5. Only
    // the claim is booked; nothing is granted.
    auto* row = LocalData().ProgressData.GetRewardByOneBasedLevel(level + 1);
    auto* item = row ? row->GetItem(rewardType) : nullptr;
    if (!item || item->IsClaimed.Value()) return false;
    item->IsClaimed = true;
    CheckNotification();
    SaveData();
    return true;
}

bool BattlePassDataManager::IsRewardClaimed(BattlePassProgressRewardType rewardType, int level) const {
    const auto* row = Data().ProgressData.GetRewardByOneBasedLevel(level);
    const auto* item = row ? row->GetItem(rewardType) : nullptr;
    return item && item->IsClaimed.Value();
}

void BattlePassDataManager::SetCompleteFlowToShown() {
    LocalData().IsCompleteFlowShown = true;
    SaveData();
}

void BattlePassDataManager::SetRewardDataCache(std::vector<BattlePassRewardDataItem> rows) {
    LocalData().ProgressData.ServerDataCache = std::move(rows);
    SaveData();
}

void BattlePassDataManager::CheckNotification() {
    _hasNotification = UnclaimedBattlePassRewards(Data()) > 0;
}

int UnclaimedBattlePassRewards(const BattlePassData& data) {
    const int level = data.ProgressData.Level().Value();
    int count = 0;
    for (const auto& row : data.ProgressData.Rewards) {
        // At level 3 the rows with sheet values 0 to 3 count, as their Level() runs from -1 to 2.
        // At level 0 only row 0 does.
        if (row->Level() >= level) continue;
        for (const auto& item : row->Reward) {
            if (item->IsClaimed.Value()) continue;
            // The paid item of row 0 is left out even when the pass is bought.
            const bool counts = item->RewardType == BattlePassProgressRewardType::Default ||
                                (data.IsPurchased.Value() && row->OneBasedLevel >= 1);
            if (counts) ++count;
        }
    }
    return count;
}

}  // namespace Tidewater
