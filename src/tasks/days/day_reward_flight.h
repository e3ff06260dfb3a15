#pragma once

#include "core/commands/command.h"
#include "platform/scene/node.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class TaskRewardGiftElementItem;
struct CoinsAndElementsRewardData;

// Between one element of a reward and the next. Money leaves with the second.
inline constexpr float kRewardFlightInterval = 0.2f;

// Flies a heap of coins and one of crystals, each as large as the reward's amount, to the HUD.
CommandPtr GetMoneyFlightCommand(CollectableItemAnimationUiFactory& factory, const CoinsAndElementsRewardData& reward,
                                 Node& from, float duration);

// Flies each element from its place by the opened gift, and the money from the gift itself. The list of items is read
// when the command starts, and must live until then.
CommandPtr GetGiftFlightsCommand(CollectableItemAnimationUiFactory& factory, const CoinsAndElementsRewardData& reward,
                                 Node& gift, const std::vector<TaskRewardGiftElementItem*>& items, float duration);

}  // namespace Tidewater
