/*
 * Turns the reward texts of a table row into reward objects on request; the text is parsed anew at
 * each call, and the type query goes through the same parse.
 */
#include "monetization/battle_pass/data/battle_pass_reward_data.h"

#include <stdexcept>

#include "monetization/battle_pass/data/remote_reward_data.h"

namespace Tidewater {

std::shared_ptr<const RemoteRewardBaseData> BattlePassRewardDataItem::GetBattlePassRewardData(
    BattlePassProgressRewardType rewardType) const {
    switch (rewardType) {
        case BattlePassProgressRewardType::Default: return RemoteRewardUtil::GetRemoteRewardData(_defaultReward);
        case BattlePassProgressRewardType::Premium: return RemoteRewardUtil::GetRemoteRewardData(_premiumReward);
    }
    throw std::out_of_range("rewardType");
}

int BattlePassRewardDataItem::GetBattlePassRewardDataType(BattlePassProgressRewardType rewardType) const {
    const auto reward = GetBattlePassRewardData(rewardType);
    // -1 and not 0, because 0 is the type Element.
    return reward ? static_cast<int>(reward->RewardType()) : -1;
}

}  // namespace Tidewater
