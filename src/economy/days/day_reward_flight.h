#pragma once

#include "core/commands/command.h"
#include "platform/scene/node.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
struct CoinsAndElementsRewardData;

// Between one element of a reward and the next. Money leaves with the second.
inline constexpr float kRewardFlightInterval = 0.2f;

// Flies a heap of coins and one of crystals, each as large as the reward's amount, to the HUD.
CommandPtr GetMoneyFlightCommand(CollectableItemAnimationUiFactory& factory, const CoinsAndElementsRewardData& reward,
                                 Node& from, float duration);

}  // namespace Tidewater
