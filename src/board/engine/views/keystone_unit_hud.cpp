/*
 * Shows or hides the marks over a unit from its saved data and element, and animates the change
 * from unlock badge to countdown ring. The badge node is shared: the hud sets it on each refresh,
 * while a timer item shrinks it in StartUnlockAnimation. IsBadgeShrinking keeps the two apart.
 * Init gives the timers the badge, so it has to run before an unlock animation starts.
 */
#include "board/engine/views/keystone_unit_hud.h"

#include <algorithm>
#include <array>

#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "platform/animation/animator.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(KeystoneUnitTimerItem);
REGISTER_COMPONENT(KeystoneUnitHud);

void KeystoneUnitTimerItem::Awake() {
    _timerObject = &Require("Ring");
    _timerGrayImage = &Require<Image>("Gray");
    _timerText = &Require<Label>("Text");
}

void KeystoneUnitTimerItem::Init(Node& notificationObject) {
    _notificationObject = &notificationObject;
    // An unlock animation still running from before would hide the badge and call its old
    // activateTimer. Killing it also drops the callback that clears the flag, so the flag is
    // cleared by hand.
    _chestUnlockSequence.Kill();
    _isBadgeShrinking = false;
    // Or the first tick would ease down from where the unit's last life left off.
    _timerGrayImage->SetFillAmount(0);
}

void KeystoneUnitTimerItem::SetTimerVisibility(bool timerImageState, bool timerTextState) {
    _timerObject->SetActive(timerImageState);
    _timerText->SetActive(timerTextState && !timerImageState);
    // While the unlock animation runs, the ring's scale belongs to it: 0 until the badge has gone,
    // then growing. A refresh that set 1 here would show the ring too early.
    if (timerImageState && !_chestUnlockSequence.IsActive()) _timerObject->SetLocalScale(1);
}

void KeystoneUnitTimerItem::SetTimerImageFillAmount(float value, TimeSpan span) {
    // Ring and text are both written, whichever is shown, so a switch between them does not bring
    // up an old value.
    _timerGrayImage->SetFillAmount(value);
    _timerText->SetText(TimerUtil::GetTimerText(span));
}

float KeystoneUnitTimerItem::GetTimerImageFillAmount() const {
    return _timerGrayImage->FillAmount();
}

void KeystoneUnitTimerItem::StartUnlockAnimation(Callback activateTimer) {
    _timerObject->SetLocalScale(0);
    _chestUnlockSequence.Kill();
    // The refresh that the unlock set off has hidden it already.
    _notificationObject->SetActive(true);
    _isBadgeShrinking = true;
    // This runs before activateTimer, 0.3 seconds in, so a refresh set off by activateTimer finds
    // the flag cleared and may set the badge again.
    const Callback dropBadge = Bind([this] {
        _isBadgeShrinking = false;
        _notificationObject->SetActive(false);
    });
    _chestUnlockSequence = Sequence(*this)
                               .Append(Tweens::Scale(*_notificationObject, 0, 0.3f))
                               .AppendCallback(dropBadge)
                               .AppendCallback(std::move(activateTimer))
                               .Append(Tweens::Scale(*_timerObject, 1, 0.3f));
    StartFlow(Tween(_chestUnlockSequence));
}

void KeystoneUnitHud::Awake() {
    _rechargeTimerObject = &Require<KeystoneUnitTimerItem>("RechargeTimer");
    _boosterTimerObject = &Require<KeystoneUnitTimerItem>("BoosterTimer");
    _toDoCheckmarkObject = &Require("ToDoCheckmark");
    _dailyCheckmarkObject = &Require("DailyCheckmark");
    _plainEventCheckmarkObject = &Require("PlainEventCheckmark");
    _notificationObject = &Require("Notification");
    _tutorialMaskImage = &Require<Image>("TutorialMask");
    _hapticFeedbackUtil = &Require<Tidewater::HapticFeedbackUtil>("HapticFeedback");
}

void KeystoneUnitHud::Init(IVibrationManager* vibration) {
    _hapticFeedbackUtil->Init(vibration);
    _rechargeTimerObject->Init(*_notificationObject);
    _boosterTimerObject->Init(*_notificationObject);
}

void KeystoneUnitHud::SetView(const MergeableStorableData& data, const BoardElementData& element,
                              bool isAnyUnitInUnlockProcess, bool hasGeneratingAvailable, TaskMarks marks) {
    // A drop type counts as empty only if the element generates it. One empty type is enough for
    // the ring, even when the others still have drops.
    const auto isEmpty = [&](DropType dropType) {
        return element.GetDropsData(dropType).IsGenerator() && !data.GetMergeableDropData(dropType).HasDropCount();
    };
    const LockLocalData& lock = data.LockLocalData;
    const bool isRecharging =
        hasGeneratingAvailable && data.IsAvailable() && std::ranges::any_of(EnumValues<DropType>(), isEmpty);
    // A running unlock uses the recharge ring too; in a bubble the remaining time shows as text
    // unless the ring is wanted.
    _rechargeTimerObject->SetTimerVisibility(isRecharging || lock.IsInUnlockProcess, data.IsInBubble());
    _boosterTimerObject->SetTimerVisibility(data.BoosterLocalData.IsBoosterActive, false);
    SetToDoCheckmarkIconView(marks.toDo);
    SetDailyCheckmarkIconView(marks.daily);
    SetPlainEventCheckmarkIconView(marks.plainEvent);
    // The badge shows on a locked unit only while no unlock is running, neither its own nor
    // another unit's.
    SetNotificationIconView(!lock.IsUnlocked && !lock.IsInUnlockProcess && !isAnyUnitInUnlockProcess);
}

// The ticks share one place, each drawn over those before it. One that comes in behind a shown tick takes its size at
// once: its pop, at its largest, would ring the front one with its rim.
void KeystoneUnitHud::SetCheckmarkView(Node& checkmark, bool state) {
    // This is read before SetActive; afterwards a tick that was already showing would look the
    // same as a new one.
    const bool isComing = state && !checkmark.IsActiveSelf();
    checkmark.SetActive(state);
    if (!isComing) return;
    const auto isInFront = [&checkmark](const Node* other) {
        return other != &checkmark && other->IsActiveSelf() && other->SiblingIndex() > checkmark.SiblingIndex();
    };
    if (std::ranges::any_of(std::array{_toDoCheckmarkObject, _dailyCheckmarkObject, _plainEventCheckmarkObject},
                            isInFront)) {
        if (auto* pop = checkmark.GetComponent<Animator>()) pop->Stop();
    }
}

void KeystoneUnitHud::SetNotificationIconView(bool state) {
    // In mid-shrink a refresh must neither hide the badge nor set it back to full size; the
    // animation hides it when done.
    if (_rechargeTimerObject->IsBadgeShrinking()) return;
    _notificationObject->SetActive(state);
    // The unlock animation leaves the badge at scale 0, so showing it has to restore the size.
    if (state) _notificationObject->SetLocalScale(1);
}

}  // namespace Tidewater
