// The reward table of one season index, from the sheet "BattlePassRewards_<index>": columns "Level", "XP",
// "DefaultReward", "PremiumReward" and "LevelSkipCost", one row per level value in ascending order from 0.
#pragma once

#include "monetization/battle_pass/data/battle_pass_reward_data.h"
#include "monetization/battle_pass/data/remote_reward_data.h"

namespace Tidewater {

class BattlePassRewardsContainerData final : public RemoteDataBaseContainerData {
public:
    const std::vector<BattlePassRewardDataItem>& Rewards() const { return _battlePassRewardDataItems; }
    // A copy of the rows.
    std::vector<BattlePassRewardDataItem> GetData() const { return _battlePassRewardDataItems; }
    // The number of rows.
    int GetMaxLevel() const { return static_cast<int>(_battlePassRewardDataItems.size()); }
    // The row whose sheet value is `level` + 1; 0 when there is none.
    int GetLevelSkipCost(int level) const;
    // The row at that position, or null.
    const BattlePassRewardDataItem* GetRow(int position) const;
    void SetData(std::vector<BattlePassRewardDataItem> rows) { _battlePassRewardDataItems = std::move(rows); }

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<BattlePassRewardDataItem> _battlePassRewardDataItems;
};

}  // namespace Tidewater
