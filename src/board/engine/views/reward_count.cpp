#include "board/engine/views/reward_count.h"

#include "board/engine/units/collectable_rewards.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"

namespace Tidewater {

void ShowRewardCount(Node& picture, UnitType unitType, int level, int count) {
    Node& pill = picture.Require("Count");
    const std::optional<int> worth = CollectableRewards::GetWorth(unitType, level);
    const std::string text = count <= 0 ? "" : worth && *worth > 0 ? ToString(*worth * count) : Format("x{0}", count);
    pill.SetActive(!text.empty());
    pill.Require<Label>("Label").SetText(text);
}

}  // namespace Tidewater
