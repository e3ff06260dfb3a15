// The day's bar with its two gifts, template "Economy/DayProgressContainer". It hides after the last day. Until Init
// it shows nothing, and its commands complete at once.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class DayProgressManager;
class ISoundManager;
class TaskRewardGiftElementItem;
struct CoinsAndElementsRewardData;

class DayProgressContainer final : public Component {
public:
    struct AnimationData {
        // Drops the bar out of sight, until SetDefaultView.
        CommandPtr command;
        Node* gift;
    };

    void Init(ISoundManager& soundManager, DayProgressManager& dayProgressManager,
              CollectableItemAnimationUiFactory& animationFactory);
    void Dispose();

    void SetDefaultView();
    // From 0 to 1.
    void FillProgress(float amount);
    // To the progress as it is now.
    CommandPtr GetFillProgressCommand(float duration);
    void SetLightAnimationState(bool state) { Require("Notification").SetActive(state); }

    AnimationData GetAnimationData(bool isDayEnd);
    // Flies each element from its place by the opened gift, and the money from the gift itself. The list of items is
    // read when the command starts, and must live until then.
    CommandPtr GetRewardAnimationCommand(const CoinsAndElementsRewardData& reward, Node& rewardTarget,
                                         const std::vector<TaskRewardGiftElementItem*>& dayEndGiftElementItems,
                                         float duration);

private:
    void Awake() override;
    void ShowDay();
    void CheckHalfGift();

    Node* _bar = nullptr;
    ISoundManager* _soundManager = nullptr;
    Ref<DayProgressManager> _dayProgressManager;
    Ref<CollectableItemAnimationUiFactory> _animationFactory;
    float _currentProgressPercent = 0;
};

}  // namespace Tidewater
