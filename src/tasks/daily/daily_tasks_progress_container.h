// The head of the daily tab: the share of claimed tasks, the time left, and the claim of the day's reward.
#pragma once

#include "core/events/updating_value.h"
#include "platform/runtime/date_time.h"
#include "platform/tween/tween.h"
#include "ui/widgets/progress_bar.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class DailyTasksProgressContainer;
class IDailyTaskDataManager;
class ISoundManager;
class TaskRewardGiftElementItem;
struct CoinsAndElementsRewardData;

struct DailyTasksProgressContainerData {
    ISoundManager& SoundManager;
    Tidewater::CollectableItemAnimationUiFactory& CollectableItemAnimationUiFactory;
    // Left of the task day.
    const IUpdatingValue<Platform::TimeSpan>& TimeSpan;
    const IDailyTaskDataManager& DailyTaskDataManager;
    Fn<void(DailyTasksProgressContainer&, Callback closePopup)> OnCompleteProgressPressed;
};

class DailyTasksProgressContainer final : public ProgressBar {
public:
    struct AnimationData {
        CommandPtr command;
        Node& gift;
    };

    void Init(const DailyTasksProgressContainerData& data, Fn<void(bool)> setBlockerVisibility, Callback close);
    void Dispose();
    CommandPtr GetCheckStateCommand(float duration);
    // The bar shakes, jumps and drops out of sight until the next Init.
    AnimationData GetAnimationData();
    // The list of items is read when the command starts, and must live until then.
    CommandPtr GetRewardAnimationCommand(const CoinsAndElementsRewardData& reward, Node& target,
                                         const std::vector<TaskRewardGiftElementItem*>& giftElementItems,
                                         float duration);

private:
    void OnProgressChanged();
    void OnTimeSpanChanged();
    void SetProgressItemsView();

    std::optional<DailyTasksProgressContainerData> _data;
    TweenHandle _claimButtonTween;
};

}  // namespace Tidewater
