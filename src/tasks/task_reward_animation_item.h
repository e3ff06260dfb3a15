// The gift that presents the reward of a day, or of the daily tasks: it grows in the middle of the screen, lets its
// units fly out, and fades. One screen object serves them all, one at a time.
#pragma once

#include "core/commands/command.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "tasks/days/coins_and_elements_reward_data.h"
#include "tasks/tasks_base_data.h"

namespace Platform {
class Animator;
class Figure;
}  // namespace Platform

namespace Tidewater {

class ISoundManager;

// A reward unit laid out by the opened gift.
class TaskRewardGiftElementItem final : public Component {
public:
    void Init(Tidewater::UnitType unitType, int unitLevel, Sprite sprite);
    void Dispose() { SetActive(false); }

    Tidewater::UnitType UnitType{};
    // Zero-based.
    int UnitLevel = 0;
};

// Plays the gift's figure at the events of its node's animator, which are named after these methods.
class TaskGiftAnimationControllerUtil final : public Component {
public:
    void Init(ISoundManager* soundManager, TaskTabType taskTabType);
    void SetIdleAnimation();
    void SetIdleAnimationWithLoop();
    void SetExplosionAnimation();
    void SetExplosionAnimationWithLoop();

private:
    void Awake() override;
    void OnAnimatorEvent(const std::string& name);

    Figure* _skeletonGraphic = nullptr;
    ISoundManager* _soundManager = nullptr;
};

// Template "Tasks/TaskRewardAnimation".
class TaskRewardAnimationItem final : public Component {
public:
    // It is given the item's own list, which is filled only when the presentation starts.
    using RewardAnimationFactory = Fn<CommandPtr(const std::vector<TaskRewardGiftElementItem*>&)>;

    void Init(ISoundManager& soundManager, Fn<Sprite(UnitType, int)> getSprite);
    // The gift starts from the place of `targetGift`.
    CommandPtr GetCommand(TaskTabType taskTabType, bool isDayEnd, Node& targetGift,
                          const CoinsAndElementsRewardData& reward, RewardAnimationFactory getRewardAnimation);
    Node& GiftTransform() const { return Require("Gift"); }
    // A double tap hurries what follows the flight of the rewards.
    void OnSkipPressed();

private:
    void SetUp(TaskTabType taskTabType, bool isDayEnd, const Ref<Node>& targetGift,
               const CoinsAndElementsRewardData& reward);
    void WriteBanner();
    void LayOutElements(const CoinsAndElementsRewardData& reward);
    CommandPtr GetBannerHideCommand();
    void PutAway();
    float CheckAndGetDuration(float seconds) const;

    ISoundManager* _soundManager = nullptr;
    Fn<Sprite(UnitType, int)> _getSprite;
    std::vector<Animator*> _lettersAnimators;
    std::vector<TaskRewardGiftElementItem*> _dayEndGiftElementItems;
    DateTime _skipPressedDateTime;
    bool _isSkipped = false;
};

}  // namespace Tidewater
