/*
 * Joins the picture, level text, animations and hud of one unit and feeds them from the same data.
 * Init stores what UpdateView reads later, so it has to come first. The timer ticks turn the
 * remaining time into a ring fill and ease towards it where the step is large enough to see. Both
 * timers share one _timerSequence, which is killed before a new fill is set.
 */
#include "board/engine/views/keystone_unit_visual_container.h"

#include "board/engine/units/mergeable.h"
#include "core/commands/flow.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {
namespace {

// On a longer countdown a second's step is too small to be seen.
constexpr float kLongestEasedMinutes = 6;

float GetFill(TimeSpan span, float duration) {
    // The duration is in minutes: 90 seconds left of 3 minutes give 1.5 / 3 = 0.5. A duration of
    // zero or less gives an empty ring instead of a division by zero.
    return duration > 0 ? static_cast<float>(span.TotalMinutes()) / duration : 0;
}

}  // namespace

REGISTER_COMPONENT(KeystoneUnitVisualContainer);

void KeystoneUnitVisualContainer::Awake() {
    _unitViewItem = &Require<KeystoneUnitViewItem>();
    _levelText = &Require<Label>("Level");
    _unitAnimationsItem = &Require<KeystoneUnitAnimationsItem>("Animations");
    _unitHud = &Require<KeystoneUnitHud>("Hud");
}

void KeystoneUnitVisualContainer::Init(MergeableStorableDataPtr data, const UnitContext& context,
                                       UnitViewChangerData viewChangerData, const IUpdatingValue<bool>& isOnDragState,
                                       Fn<bool(UnitType)> isUnitNotTakeEnergy) {
    _data = std::move(data);
    _isGeneratingAvailable = context.isGeneratingAvailable;
    _unitViewChangerData = std::move(viewChangerData);
    _itemViewAssetsManager = &context.itemViewAssets;
    // The parameter was moved from above, so the member is passed on.
    _unitAnimationsItem->Init(_data, isOnDragState, _unitViewItem->PuppetAnimation(), std::move(isUnitNotTakeEnergy));
    _unitViewItem->SetAsTarget(false);
    _unitHud->Init(context.vibration);
}

void KeystoneUnitVisualContainer::Dispose() {
    _unitViewItem->Dispose();
    _unitAnimationsItem->Dispose();
    _timerSequence.Kill();
}

void KeystoneUnitVisualContainer::UpdateView(const BoardElementData& element, TaskMarks marks,
                                             bool isChargeBoostActive) {
    _unitViewItem->Init(*_itemViewAssetsManager, *_data);
    // Levels count from 0 in the data and from 1 on screen.
    _levelText->SetText(std::to_string(_data->Level + 1));
    const auto& isLessonRunning = _unitViewChangerData.IsLessonRunning;
    // IsLessonRunning may be unset, so it is tested before it is called; a running lesson hides
    // the tap hint.
    const bool isTapHintShown = _unitViewChangerData.IsTapObjectActive && !(isLessonRunning && isLessonRunning());
    _unitAnimationsItem->SetView(element, _isGeneratingAvailable && _isGeneratingAvailable->Value(), isTapHintShown,
                                 isChargeBoostActive);
    _unitHud->SetView(*_data, element, _unitViewChangerData.IsAnyUnitInUnlockProcess->Value(), _data->IsInteractable(),
                      marks);
}

void KeystoneUnitVisualContainer::OnRechargeTimerTick(TimeSpan span, float duration) {
    OnTimerTick(_unitHud->RechargeTimerObject(), span, duration);
}

void KeystoneUnitVisualContainer::OnBoosterTimerTick(TimeSpan span, float duration) {
    OnTimerTick(_unitHud->BoosterTimerObject(), span, duration);
}

void KeystoneUnitVisualContainer::UpdateRechargeTimerView(TimeSpan span, float duration) {
    // A running ease would write its own fill over this one on its next step.
    _timerSequence.Kill();
    _unitHud->RechargeTimerObject().SetTimerImageFillAmount(GetFill(span, duration), span);
}

void KeystoneUnitVisualContainer::OnTimerTick(KeystoneUnitTimerItem& timer, TimeSpan span, float duration) {
    // Easing starts from the fill on screen, so an ease that was cut short goes on without a jump.
    const float from = timer.GetTimerImageFillAmount();
    const float to = GetFill(span, duration);
    _timerSequence.Kill();
    // The fill is set at once on a long countdown, on a hidden ring, or when it would not fall, as
    // on the first tick after Init has set it to 0. On a 2 minute countdown each second takes
    // 1/120 of the ring, and that step is eased.
    if (duration > kLongestEasedMinutes || to >= from || !timer.IsRingShown()) {
        return timer.SetTimerImageFillAmount(to, span);
    }
    const auto show = timer.Bind([&timer, span](float fill) { timer.SetTimerImageFillAmount(fill, span); });
    // The ease lasts one second at an even pace, and only the fill moves: the text keeps the span
    // of this tick.
    _timerSequence = Tweens::Value(from, to, 1, show).SetEase(Ease::Linear);
    StartFlow(Tween(_timerSequence));
}

}  // namespace Tidewater
