/*
 * Works out the number on a reward picture's corner and writes it there; an empty text hides the
 * corner.
 */
#include "board/engine/views/reward_count.h"

#include "board/engine/units/collectable_rewards.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"

namespace Tidewater {

void ShowRewardCount(Node& picture, UnitType unitType, int level, int count) {
    const std::optional<int> worth = CollectableRewards::GetWorth(unitType, level);
    // Three units worth 5 each show "15"; with no worth above zero, the count itself is shown.
    ShowRewardAmount(picture, count <= 0 ? "" : ToString(worth && *worth > 0 ? *worth * count : count));
}

void ShowRewardAmount(Node& picture, std::string amount) {
    Node& pill = picture.Require("Count");
    pill.SetActive(!amount.empty());
    pill.Require<Label>("Label").SetText(std::move(amount));
}

}  // namespace Tidewater
