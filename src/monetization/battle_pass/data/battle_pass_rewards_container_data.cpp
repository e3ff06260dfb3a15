/*
 * Registers the reward sheets of season indexes 1 and 2 and turns their columns into table rows.
 * Loading checks that a row's position equals its level value, which lets GetRow go by position
 * and GetLevelSkipCost by level.
 */
#include "monetization/battle_pass/data/battle_pass_rewards_container_data.h"

#include <stdexcept>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const RegisterSheet<BattlePassRewardsContainerData> kFirstSeasons("BattlePassRewards_1", "1");
const RegisterSheet<BattlePassRewardsContainerData> kSecondSeasons("BattlePassRewards_2", "2");

}  // namespace

int BattlePassRewardsContainerData::GetLevelSkipCost(int level) const {
    for (const auto& row : _battlePassRewardDataItems) {
        // At level 4 this is the cost in the row with sheet value 5.
        if (row.OneBasedLevel == level + 1) return row.LevelSkipCost();
    }
    return 0;
}

const BattlePassRewardDataItem* BattlePassRewardsContainerData::GetRow(int position) const {
    if (position < 0 || position >= GetMaxLevel()) return nullptr;
    // Points into the table, so it is valid only until SetData or a reload replaces the rows.
    return &_battlePassRewardDataItems[position];
}

void BattlePassRewardsContainerData::OnLoadComplete(const SheetTable& table) {
    const auto sizes = table.GetList<int>("XP");
    const auto levels = table.GetList<int>("Level");
    const auto& defaults = table.Column("DefaultReward");
    const auto& premiums = table.Column("PremiumReward");
    const auto costs = table.GetList<int>("LevelSkipCost");
    std::vector<BattlePassRewardDataItem> rows;
    // The XP column sets the number of rows: a shorter column is an error, extra cells in a longer
    // one are ignored.
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (i >= levels.size() || i >= defaults.size() || i >= premiums.size() || i >= costs.size())
            throw std::invalid_argument(Format("the row {0} is cut short", i + 1));
        // The progress finds a row by its place and a claim by its level: they must be one. A level twice would show
        // a second claim button that claims nothing.
        if (levels[i] != static_cast<int>(i))
            throw std::invalid_argument(Format("the row {0} is of level {1}, not {2}", i + 1, levels[i], i));
        rows.emplace_back(BattlePassRewardDataItemSaveFormat{levels[i], sizes[i], defaults[i], premiums[i], costs[i]});
    }
    // Replaced only after the whole sheet has passed, so a throw above keeps the old table.
    _battlePassRewardDataItems = std::move(rows);
}

}  // namespace Tidewater
