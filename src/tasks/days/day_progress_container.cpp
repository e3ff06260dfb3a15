/*
 * Shows how far the current day's tasks have come, with a gift for half the day and one for its
 * end. Init stores the managers, subscribes to the half reward's flag and resets the view; until
 * then, the methods that need the day manager or the animation factory mostly do nothing or return
 * an empty command. _currentProgressPercent is the amount last drawn, and fills start from it.
 * After the drop animation, SetDefaultView has to run to bring the bar back.
 */
#include "tasks/days/day_progress_container.h"

#include "core/commands/flow.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/days/day_reward_flight.h"
#include "tasks/task_reward_animation_item.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(DayProgressContainer);

void DayProgressContainer::Awake() {
    _bar = &Require("Bar");
    // The bar stays on screen while the player changes the language in the settings.
    Translations::OnChanged().Subscribe(Bind(&DayProgressContainer::ShowDay));
}

void DayProgressContainer::ShowDay() {
    // The language can change before Init, as the subscription is made in Awake.
    if (!_dayProgressManager) return;
    Require<Label>("DayText").SetText(
        Format(Translate("DayProgressPopup_Day"), _dayProgressManager->DataManager().CurrentDayNumber()));
}

void DayProgressContainer::Init(ISoundManager& soundManager, DayProgressManager& dayProgressManager,
                                CollectableItemAnimationUiFactory& animationFactory) {
    // A repeated Init would otherwise leave a second subscription, or one to the previous manager.
    Dispose();
    _soundManager = &soundManager;
    _dayProgressManager = dayProgressManager;
    _animationFactory = animationFactory;
    dayProgressManager.DataManager().Data().IsHalfRewardClaimed.Subscribe(Bind(&DayProgressContainer::CheckHalfGift));
    SetDefaultView();
}

void DayProgressContainer::Dispose() {
    if (_dayProgressManager) _dayProgressManager->DataManager().Data().IsHalfRewardClaimed.UnsubscribeAll(*this);
}

// Undoes what GetAnimationData did to the bar's position, alpha and rotation, and shows the end
// gift again. The bar is hidden on a day without tasks.
void DayProgressContainer::SetDefaultView() {
    if (!_dayProgressManager) return;
    _bar->SetActive(!_dayProgressManager->GetCurrentDayTasksData().empty());
    _bar->Require<CanvasGroup>().SetAlpha(1);
    _bar->SetAnchoredPosition({0, 0});
    _bar->SetLocalRotation(0);
    ShowDay();
    FillProgress(_dayProgressManager->GetCurrentDayCompleteProgress());
    SetLightAnimationState(false);
    Require("DayEndGift").SetActive(true);
    CheckHalfGift();
}

void DayProgressContainer::CheckHalfGift() {
    const DayProgressDataManager& data = _dayProgressManager->DataManager();
    const DayProgressItemData* day = data.CurrentDay();
    // The half gift needs a current day, a reward that is not empty and a flag that is still
    // unset. It disappears when the flag changes, through the subscription made in Init.
    Require("HalfGift")
        .SetActive(day && day->HalfProgressRewardData.HasAnyReward() && !data.Data().IsHalfRewardClaimed.Value());
}

void DayProgressContainer::FillProgress(float amount) {
    // Also the setter of the fill tween, so the stored amount follows the picture. The clamp keeps
    // both within 0 to 1: 0.4567 reads "45.67%", and 1.2 is drawn as "100.00%".
    _currentProgressPercent = Clamp01(amount);
    Require<Image>("Track/Fill").SetFillAmount(_currentProgressPercent);
    Require<Label>("Track/Label").SetText(Format("{0:00.00}%", _currentProgressPercent * 100));
}

CommandPtr DayProgressContainer::GetFillProgressCommand(float duration) {
    if (!_dayProgressManager) return Action();
    // The goal is read when the command is built, and the start comes from the getter. Build it
    // after the progress has changed, or it will run to the old amount.
    return Tween(Tweens::To(Fn<float()>(Bind([this] { return _currentProgressPercent; })),
                            Bind(&DayProgressContainer::FillProgress),
                            _dayProgressManager->GetCurrentDayCompleteProgress(), duration));
}

DayProgressContainer::AnimationData DayProgressContainer::GetAnimationData(bool isDayEnd) {
    // The flag chooses which gift is returned; the bar's motion is the same for both.
    Node* gift = &Require(isDayEnd ? "DayEndGift" : "HalfGift");
    if (!_dayProgressManager) return {Action(), gift};
    // The stored amount goes to 0 between the two moves without a redraw, so the bar keeps its
    // picture as it falls. The fade is joined to the second move and runs along with it.
    const auto drop = Sequence(*this)
                          .Append(Tweens::AnchoredMoveY(*_bar, -300, 0.7f).SetEase(Ease::InBack))
                          .AppendCallback(Bind([this] { _currentProgressPercent = 0; }))
                          .Append(Tweens::AnchoredMoveY(*_bar, -500, 0.5f).SetEase(Ease::InOutSine))
                          .Join(Tweens::Fade(_bar->Require<CanvasGroup>(), 0, 0.5f).SetEase(Ease::InOutSine));
    return {Parallel({Tween(Tweens::ShakeRotation(*_bar, 20, 1, 2).SetEase(Ease::InOutSine)),
                      Action(Bind([this] { Require("DayEndGift").SetActive(false); })), Tween(drop)}),
            gift};
}

CommandPtr DayProgressContainer::GetRewardAnimationCommand(
    const CoinsAndElementsRewardData& reward, Node& rewardTarget,
    const std::vector<TaskRewardGiftElementItem*>& dayEndGiftElementItems, float duration) {
    // Init sets the factory and the sound manager together, so this check covers both.
    if (!_animationFactory) return Action();
    return Consecutive(
        {GetGiftFlightsCommand(*_animationFactory, reward, rewardTarget, dayEndGiftElementItems, duration),
         _soundManager->GetPlayCommand(SfxText::DropItemToGP)});
}

}  // namespace Tidewater
