// The steps that guide an action on the board. They only watch its events and point; whoever makes them picks the
// units. Each completes at once when its unit has gone.
#pragma once

#include "board/engine/merge/unit_merger.h"
#include "board/engine/units/keystone_unit.h"
#include "guidance/tutorial_step_controller.h"

namespace Tidewater {

class ITutorialBlocker;

using UnitRef = Ref<KeystoneUnit>;

struct UnitDropTutorialStepData {
    const MergeEventTracker& Tracker;
    const IUpdatingValue<Ref<TutorialHintBanner>>& CurrentHintBanner;
    UnitRef TargetUnit;
    int DropCount = 1;
    // One after each drop but the last.
    std::vector<std::string> HintEmotions;
};

// Until generators of the target's type have dropped that many units.
class UnitDropTutorialStep final : public TutorialStepCommand {
public:
    UnitDropTutorialStep(UnitDropTutorialStepData data, TutorialHandController& hand)
        : TutorialStepCommand(hand), _data(std::move(data)) {}

private:
    void StartTutorial() override;
    void SetUpHand();
    void OnUnitGenerate();

    UnitDropTutorialStepData _data;
    int _drops = 0;
};

// Shows a drag from one unit to another, and again whenever the player has put one of them somewhere else.
class UnitDragTutorialStep : public TutorialStepCommand {
protected:
    UnitDragTutorialStep(const MergeEventTracker& tracker, TutorialHandController& hand)
        : TutorialStepCommand(hand), _tracker(tracker) {}

    void Guide(UnitRef from, UnitRef to, const std::vector<UnitRef>& watched);
    // With the unit that a merge or a feeding has changed.
    virtual bool IsDoneBy(const Mergeable& unit) const = 0;

private:
    void SetUpHand();

    const MergeEventTracker& _tracker;
    UnitRef _from;
    UnitRef _to;
};

// Until any merge of the units' type.
class UnitMergeTutorialStep final : public UnitDragTutorialStep {
public:
    UnitMergeTutorialStep(const MergeEventTracker& tracker, std::vector<UnitRef> targetUnits,
                          TutorialHandController& hand)
        : UnitDragTutorialStep(tracker, hand), _targetUnits(std::move(targetUnits)) {}

private:
    void StartTutorial() override;
    bool IsDoneBy(const Mergeable& unit) const override { return UnitsCompareUtil::IsUnitTypeMatch(unit, _unitType); }

    std::vector<UnitRef> _targetUnits;
    UnitType _unitType{};
};

// Until the eater has been fed.
class UnitPreyTutorialStep final : public UnitDragTutorialStep {
public:
    UnitPreyTutorialStep(const MergeEventTracker& tracker, UnitRef eater, UnitRef food, TutorialHandController& hand)
        : UnitDragTutorialStep(tracker, hand), _eater(eater), _food(food) {}

private:
    void StartTutorial() override { Guide(_food, _eater, {_food}); }
    bool IsDoneBy(const Mergeable& unit) const override { return _eater.Get() == &unit; }

    UnitRef _eater;
    UnitRef _food;
};

struct UnitTapTutorialStepData {
    const MergeEventTracker& Tracker;
    ITutorialBlocker& TutorialBlocker;
    UnitRef TargetUnit;
    // Darkens all but the unit. The dark layer stays up for the next step, which hides it.
    bool HasMask = false;
};

class UnitTapTutorialStep final : public TutorialStepCommand {
public:
    UnitTapTutorialStep(UnitTapTutorialStepData data, TutorialHandController& hand)
        : TutorialStepCommand(hand), _data(std::move(data)) {}

    void CompleteTutorial() override;

private:
    void StartTutorial() override;
    void CreateTapButton();

    UnitTapTutorialStepData _data;
    Ref<Node> _tapButton;
    bool _isMaskInProgress = false;
};

}  // namespace Tidewater
