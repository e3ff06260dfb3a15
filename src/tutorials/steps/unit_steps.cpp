/*
 * Runs the tutorial steps in which the player drops, merges, feeds or taps units on the board. The
 * steps check that their units still exist, subscribe to the tracker's events and point a hand at
 * the unit's cell. In the drop and drag steps a drag hides the hand and a release draws it afresh,
 * because units may have moved. Merging and feeding share that logic through Guide and differ in
 * the unit that IsDoneBy accepts. The tap step can also raise a dark layer, and cannot complete
 * while that layer is still coming up.
 */
#include "tutorials/steps/unit_steps.h"

#include "core/commands/flow.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_button_item.h"
#include "guidance/tutorial_hand.h"

namespace Tidewater {
namespace {

constexpr float kTappingHandScale = 0.7f;
constexpr float kTappingHandAngle = 30;
constexpr float kHandShift = 0.75f;
constexpr float kDragSeconds = 2;

// Takes the frame the unit stands in, or the unit's own node when it has no frame.
Vec2 CellOnScreen(const KeystoneUnit& unit) {
    const Frame* frame = unit.GetFrame();
    return ScreenPosition(frame ? frame->GetNode() : unit.GetNode());
}

const Node& MaskOf(const KeystoneUnit& unit) {
    return unit.Require("TutorialMask");
}

}  // namespace

void UnitDropTutorialStep::StartTutorial() {
    if (!_data.TargetUnit) return CompleteTutorial();
    _data.Tracker.OnUnitGenerate().Subscribe(
        Listening().Bind([this, type = _data.TargetUnit->Data().UnitType](Mergeable& generator) {
            if (!_data.TargetUnit || UnitsCompareUtil::IsUnitTypeMatch(generator, type)) OnUnitGenerate();
        }));
    _data.TargetUnit->OnDragStart().Subscribe(Listening().Bind([this] { HideHand(); }));
    // After any release: a drag that came to nothing leaves the generator where it was, to be tapped still.
    _data.TargetUnit->OnDragEnd().Subscribe(Listening().Bind([this] { SetUpHand(); }));
    SetUpHand();
}

void UnitDropTutorialStep::SetUpHand() {
    if (!_data.TargetUnit) return CompleteTutorial();
    ShowHand(kTappingHandScale).StartTap(CellOnScreen(*_data.TargetUnit), kHandShift, kTappingHandAngle, false);
}

void UnitDropTutorialStep::OnUnitGenerate() {
    // With DropCount 3, the first two drops show emotions 0 and 1 and bring _drops to 2; the third
    // finds 2 >= 2 and completes.
    if (_drops >= _data.DropCount - 1) return CompleteTutorial();
    const auto& banner = _data.CurrentHintBanner.Value();
    if (banner && _drops < std::ssize(_data.HintEmotions)) banner->SetHintEmotion(_data.HintEmotions[_drops]);
    ++_drops;
}

void UnitDragTutorialStep::Guide(UnitRef from, UnitRef to, const std::vector<UnitRef>& watched) {
    _from = from;
    _to = to;
    if (!_from || !_to) return CompleteTutorial();
    _tracker.OnMergeComplete().Subscribe(Listening().Bind([this](Mergeable& unit) {
        if (IsDoneBy(unit)) CompleteTutorial();
    }));
    _tracker.OnUnitDragStart().Subscribe(Listening().Bind([this, watched](Mergeable& dragged) {
        if (std::ranges::any_of(watched, [&dragged](const UnitRef& unit) { return unit.Get() == &dragged; }))
            HideHand();
    }));
    // After any release, since a unit that is dropped can push one of the pair aside.
    _tracker.OnUnitDragEnd().Subscribe(Listening().Bind([this] { SetUpHand(); }));
    SetUpHand();
}

void UnitDragTutorialStep::SetUpHand() {
    // If either unit has gone by the time of a release, no new hand is shown.
    if (_from && _to) ShowHand().PointTo(CellOnScreen(*_from), CellOnScreen(*_to), kDragSeconds, kHandShift);
}

void UnitMergeTutorialStep::StartTutorial() {
    if (_targetUnits.empty()) return;
    const auto from =
        std::ranges::find_if(_targetUnits, [](const UnitRef& unit) { return unit && !unit->Data().HasLayer.Value(); });
    if (from == _targetUnits.end()) return CompleteTutorial();
    // Only the dragged unit must be free of a layer; its partner may have one. With no partner
    // left, Guide gets null and completes the step.
    const auto to = std::ranges::find_if(_targetUnits, [from](const UnitRef& unit) { return unit && unit != *from; });
    // Has to be set before Guide subscribes, because IsDoneBy compares merged units with it.
    _unitType = (*from)->Data().UnitType;
    Guide(*from, to == _targetUnits.end() ? nullptr : *to, _targetUnits);
}

void UnitTapTutorialStep::StartTutorial() {
    if (!_data.TargetUnit) return CompleteTutorial();
    const auto point = [this] {
        ShowHand(kTappingHandScale).StartTap(CellOnScreen(*_data.TargetUnit), 0, kTappingHandAngle, false);
    };
    point();
    _data.Tracker.OnUnitTap().Subscribe(Listening().Bind([this](Mergeable& unit) {
        // A target that has been merged away or sold can no longer be tapped.
        if (!_data.TargetUnit || _data.TargetUnit.Get() == &unit) CompleteTutorial();
    }));
    if (!_data.HasMask) return;
    // Raised before the flow starts: if the layer came up at once, raising it afterwards would
    // undo the reset in CreateTapButton and block completion.
    _isMaskInProgress = true;
    StartFlow(_data.TutorialBlocker.Show(MaskOf(*_data.TargetUnit)), Listening().Bind([this] { CreateTapButton(); }));
}

void UnitTapTutorialStep::CreateTapButton() {
    // Cleared first, or the CompleteTutorial below would be ignored.
    _isMaskInProgress = false;
    if (!_data.TargetUnit) return CompleteTutorial();
    Button& button = TutorialButtonItem::Cover(MaskOf(*_data.TargetUnit), _data.TutorialBlocker.Container());
    _tapButton = button.GetNode();
    button.SetOnClick(Listening().Bind([this] {
        if (_data.TargetUnit) _data.TargetUnit->OnDrop(nullptr);
        CompleteTutorial();
    }));
}

void UnitTapTutorialStep::CompleteTutorial() {
    if (_isMaskInProgress) return;
    if (_tapButton) _tapButton->Destroy();
    TutorialStepCommand::CompleteTutorial();
}

}  // namespace Tidewater
