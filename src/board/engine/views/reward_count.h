// How much a reward picture gives, on its corner (its child "Count", template "Widgets/RewardCount"): what coins,
// crystals, energy or experience are worth in all ("8"), or how many of any other unit there are, one too ("1"), so
// that every reward in a list says how much it gives, all in one way: a plain number beside the reward's name.
#pragma once

#include <string>

#include "board/engine/unit_type.h"
#include "platform/scene/node.h"

namespace Tidewater {

// Level zero-based.
void ShowRewardCount(Node& picture, UnitType unitType, int level, int count);
// An amount of coins or crystals given as a currency, on the same corner. Empty hides it.
void ShowRewardAmount(Node& picture, std::string amount);

}  // namespace Tidewater
