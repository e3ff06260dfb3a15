/*
 * Draws the bar, the countdown and the claim button from the daily task record, and builds the
 * animations for the claimed reward. Init subscribes to the progress, the reward flag and the time
 * left, and Dispose ends those subscriptions, so the two belong in pairs. A change of progress
 * sets TargetProgressPercent and then starts a fill command. A press on the claim button hands
 * this container and a closing callback to the handler in the data.
 */
#include "tasks/daily/daily_tasks_progress_container.h"

#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "tasks/daily/daily_task_data_manager.h"
#include "tasks/days/coins_and_elements_reward_data.h"
#include "tasks/days/day_reward_flight.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {
namespace {

// The button's full size: its pop grows from 0 to this, not to 1.
constexpr float kClaimButtonScale = 0.6f;

}

REGISTER_COMPONENT(DailyTasksProgressContainer);

void DailyTasksProgressContainer::Init(const DailyTasksProgressContainerData& data, Fn<void(bool)> setBlockerVisibility,
                                       Callback close) {
    const DailyTaskDataContainer& record = _data.emplace(data).DailyTaskDataManager.Data();
    record.DailyTasksProgress.Subscribe(Bind(&DailyTasksProgressContainer::OnProgressChanged));
    record.IsRewardActive.Subscribe(Bind(&DailyTasksProgressContainer::SetProgressItemsView));
    data.TimeSpan.Subscribe(Bind(&DailyTasksProgressContainer::OnTimeSpanChanged));
    // Fills in the texts at once instead of waiting for the countdown to change.
    OnTimeSpanChanged();

    // The animation of a claim leaves the bar faded out at -500, so a new opening has to put it
    // back.
    Node& bar = Require("Bar");
    bar.Require<CanvasGroup>().SetAlpha(1);
    bar.SetAnchoredPosition(Vec2(0));
    bar.SetLocalRotation(0);

    // Lifts the blocker that the press below raises, and then closes the popup.
    const Callback closePopup = Bind([setBlockerVisibility, close] {
        setBlockerVisibility(false);
        close();
    });
    Require<TheButton>("ClaimButton")
        .Init(TheButton::State::Default, data.SoundManager, Bind([this, setBlockerVisibility, closePopup] {
                  // Checked at the press, since the reward may be gone by then. Returning before
                  // the blocker goes up matters, because closePopup, which lifts it, would not be
                  // handed to anyone.
                  if (!_data->DailyTaskDataManager.Data().IsRewardActive.Value()) return;
                  setBlockerVisibility(true);
                  _data->OnCompleteProgressPressed(*this, closePopup);
              }));
    StartFlow(GetCheckStateCommand(0.1f));
}

void DailyTasksProgressContainer::Dispose() {
    // Without an Init there is nothing to unsubscribe from.
    if (!_data) return;
    _data->DailyTaskDataManager.Data().DailyTasksProgress.UnsubscribeAll(*this);
    _data->DailyTaskDataManager.Data().IsRewardActive.UnsubscribeAll(*this);
    _data->TimeSpan.UnsubscribeAll(*this);
}

CommandPtr DailyTasksProgressContainer::GetCheckStateCommand(float duration) {
    // The target is read when the command runs, not when it is built. Lazy puts off making the
    // fill until after that step, so that it is made with the new target.
    return Consecutive({
        Action(Bind([this] {
            TargetProgressPercent = _data->DailyTaskDataManager.Data().DailyTasksProgress.Value();
            SetProgressItemsView();
        })),
        Lazy(Bind([this, duration] { return GetFillProgressCommand(duration); })),
    });
}

void DailyTasksProgressContainer::OnProgressChanged() {
    TargetProgressPercent = _data->DailyTaskDataManager.Data().DailyTasksProgress.Value();
    StartFlow(GetFillProgressCommand(0.15f));
}

void DailyTasksProgressContainer::SetProgressItemsView() {
    const bool isRewardActive = _data->DailyTaskDataManager.Data().IsRewardActive.Value();
    Node& button = Require("ClaimButton");
    // A pop still running would go on scaling the button after the reset, so it is killed first.
    // The pop then replays from 0 at each call while the reward is active.
    _claimButtonTween.Kill();
    button.SetLocalScale(0);
    button.SetActive(isRewardActive);
    if (isRewardActive) _claimButtonTween = Tweens::Scale(button, kClaimButtonScale, 0.7f).SetEase(Ease::OutBack);
    Require("Notification").SetActive(isRewardActive);
}

void DailyTasksProgressContainer::OnTimeSpanChanged() {
    const DailyTaskDataContainer& record = _data->DailyTaskDataManager.Data();
    // The day stays in progress until the reward is taken too. With 3 of 3 tasks claimed and the
    // reward waiting, InProgress is shown; once it is taken, the next refresh shows Waiting.
    const bool isInProgress = record.IsRewardActive.Value() || !record.IsAllTaskCompleted();
    // The countdown ticks at a phase of its own, so its last tick can leave less than a second, which has no text.
    const std::string time = TimerUtil::GetTimerText(std::max(_data->TimeSpan.Value(), TimeSpan::FromSeconds(1)));
    Require("InProgress").SetActive(isInProgress);
    Require("Waiting").SetActive(!isInProgress);
    Require<Label>("InProgress").SetText(Format(Translate("TasksPopup_DailyTaskTimeLeft"), time));
    Require<Label>("Waiting").SetText(Format(Translate("TasksPopup_DailyTaskNextTimeLeft"), time));
}

// The bar fills to 1, and then shakes while it rises to 250, bobs between there and 270, and drops
// to -500, where it fades. The target returns to 0 before the drop. The gift node is looked up
// during the call, before the command runs.
DailyTasksProgressContainer::AnimationData DailyTasksProgressContainer::GetAnimationData() {
    Node& bar = Require("Bar");
    const CommandPtr command = Consecutive({
        Action(Bind([this] { TargetProgressPercent = 1; })),
        Lazy(Bind([this] { return GetFillProgressCommand(0.3f); })),
        Action(Bind([this] { Require("Notification").SetActive(true); })),
        Parallel({
            Tween(Tweens::ShakeRotation(bar, 20, 1, 2).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo)),
            Consecutive({
                Tween(Tweens::AnchoredMoveY(bar, 250, 0.7f).SetEase(Ease::InBack)),
                Tween(Tweens::AnchoredMoveY(bar, 270, 0.3f).SetEase(Ease::InOutSine).SetLoops(3, LoopType::Yoyo)),
                Action(Bind([this] { TargetProgressPercent = 0; })),
                Tween(Tweens::AnchoredMoveY(bar, -500, 0.5f).SetEase(Ease::InOutSine)),
                Tween(Tweens::Fade(bar.Require<CanvasGroup>(), 0, 0.5f).SetEase(Ease::InOutSine)),
            }),
        }),
    });
    return {command, Require("DayEndGift")};
}

CommandPtr DailyTasksProgressContainer::GetRewardAnimationCommand(
    const CoinsAndElementsRewardData& reward, Node& target,
    const std::vector<TaskRewardGiftElementItem*>& giftElementItems, float duration) {
    // The delay is worked out during the call and grows with the number of element entries: three
    // entries and a duration of 0.5 give 0.5 seconds plus three intervals. Coins and crystals add
    // nothing to it.
    return Consecutive({
        GetGiftFlightsCommand(_data->CollectableItemAnimationUiFactory, reward, target, giftElementItems, duration),
        Delay(duration + kRewardFlightInterval * static_cast<float>(reward.RewardData.ElementItems.size())),
    });
}

}  // namespace Tidewater
