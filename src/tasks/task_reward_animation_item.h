// The gift that presents the reward of a day, or of the daily tasks: it grows in the middle of the screen, lets its
// units fly out, and fades. One screen object serves them all, one at a time.
#pragma once

#include "core/commands/command.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "tasks/coins_and_elements_reward_data.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {

class ISoundManager;

// A reward unit laid out by the opened gift.
class TaskRewardGiftElementItem final : public Component {
public:
    void Init(Tidewater::UnitType unitType, int unitLevel, Sprite sprite);

    Tidewater::UnitType UnitType{};
    // Zero-based.
    int UnitLevel = 0;
};

class TaskRewardAnimationItem final : public Component {
public:
    // It is given the item's own list, which is filled only when the presentation starts.
    using RewardAnimationFactory = Fn<CommandPtr(const std::vector<TaskRewardGiftElementItem*>&)>;

    void Init(ISoundManager& soundManager, Fn<Sprite(UnitType, int)> getSprite);
    // The gift starts from the place of `targetGift`.
    CommandPtr GetCommand(TaskTabType taskTabType, bool isDayEnd, Node& targetGift,
                          const CoinsAndElementsRewardData& reward, RewardAnimationFactory getRewardAnimation);
    Node& GiftTransform() const { return Require("Gift"); }
};

}  // namespace Tidewater
