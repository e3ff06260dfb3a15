/*
 * Applies a booster's effect when BoostersManager raises its event. Splitting, levelling up and
 * stacking change the unit in the cell, use up the dropped one or a card of its stack, and end in
 * CompleteAsMerge, so listeners hear of them as of a merge. A time skip moves the running timers
 * at once and removes the booster during an animation, while a time charge only switches its
 * booster on. The handlers rely on the checks made before the event and don't repeat them.
 */
#include "board/gameplay/boosters/booster_affect_manager.h"

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/merge/unit_merger.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/boosters/boosters_manager.h"
#include "board/gameplay/hints/unit_hint_manager.h"
#include "board/gameplay/rules/keystone_board_manager.h"
#include "core/commands/flow.h"
#include "ui/blockers/blocker.h"

namespace Tidewater {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kRingSeconds = 0.05f;
constexpr float kAfterRippleSeconds = 0.5f;

}  // namespace

BoosterAffectManager::BoosterAffectManager(Services services) : _services(std::move(services)) {
    _services.boosters.SplitAction().Subscribe(Bind(&BoosterAffectManager::OnUnitSplit));
    _services.boosters.LevelUpAction().Subscribe(Bind(&BoosterAffectManager::OnUnitLevelUpBoost));
    _services.boosters.StackIncreaseAction().Subscribe(Bind(&BoosterAffectManager::OnBoosterStackIncrease));
    _services.boosters.TimeSkipAction().Subscribe(Bind(&BoosterAffectManager::OnTimeSkipBoosterUsed));
    _services.boosters.TimeChargeAction().Subscribe(Bind(&BoosterAffectManager::OnTimeChargeBoosterUsed));
}

void BoosterAffectManager::OnUnitSplit(KeystoneUnit& sourceUnit, KeystoneUnit& boosterUnit) {
    const UnitType type = sourceUnit.Data().UnitType;
    // Both halves are one level lower: a unit at Level 3 becomes two at Level 2. The check before
    // the event refuses Level 0, so this can't go negative.
    const int level = sourceUnit.Data().Level - 1;
    const BoardElementData& element = _services.elements.GetBoardElementData(type, level);
    _services.hints.ResetHint();
    sourceUnit.SplitSucceed(element);

    const Vec3 from = sourceUnit.GetFrame()->GetNode().Position();
    // Runs when returnUnit hands over a frame, whose id the second half needs for its data. The
    // half then drops in from the position of the split unit.
    const auto placeOtherHalf = [this, type, level, element = &element, from](Frame& frame) {
        auto half = std::make_shared<MergeableStorableData>(type, level, frame.UniqueId(), *element);
        half->LockLocalData = {};
        _services.dropUnit(_services.generateUnit(std::move(half)), from);
    };
    _services.returnUnit(boosterUnit, Bind(placeOtherHalf), false);
    CompleteAsMerge(sourceUnit);
}

void BoosterAffectManager::OnUnitLevelUpBoost(KeystoneUnit& sourceUnit, KeystoneUnit& boosterUnit) {
    const UnitType type = sourceUnit.Data().UnitType;
    const int level = sourceUnit.Data().Level;
    _services.hints.ResetHint();
    // MergeSucceed takes the data of a second unit, so one of the same type and level is made up,
    // with the booster's cell as its place.
    MergeableStorableData donor(type, level, boosterUnit.GetFrame()->UniqueId(), BubbleLocalData(false));
    // There is a next level to look up because the check refuses a unit at its maximum.
    sourceUnit.MergeSucceed(_services.elements.GetBoardElementData(type, level + 1), donor);
    _services.lastUnlockedElements.TryIncreaseLastUnlockedLevel(type, level + 1);

    // Each use costs one card: a stack of 3 goes back to its place with 2, while a last card
    // leaves the board.
    if (boosterUnit.Data().BoosterLocalData.StackCount > 1) {
        boosterUnit.UnitSubmodulesContainer().OnStackableBoosterCountChanged(-1);
        boosterUnit.ResetPos(false);
    } else {
        _services.returnUnit(boosterUnit, {}, false);
    }
    CompleteAsMerge(sourceUnit);
}

void BoosterAffectManager::OnBoosterStackIncrease(KeystoneUnit& receivingUnit, KeystoneUnit& droppedUnit) {
    _services.hints.ResetHint();
    // The argument is a change, not a new total: 2 cards dropped on a stack of 3 make 5.
    receivingUnit.UnitSubmodulesContainer().OnStackableBoosterCountChanged(
        droppedUnit.Data().BoosterLocalData.StackCount);
    _services.returnUnit(droppedUnit, {}, false);
    CompleteAsMerge(receivingUnit);
}

void BoosterAffectManager::CompleteAsMerge(KeystoneUnit& unit) {
    // Listeners may remove the unit, so the last call goes through a Ref and passes null if it is
    // gone by then.
    const Ref<KeystoneUnit> changed = unit;
    _services.board.OnBoardStateChange();
    _services.events.OnMergeCompleteLocal.Invoke(unit);
    _services.onBoosterEffectComplete(changed.Get());
}

void BoosterAffectManager::OnTimeSkipBoosterUsed(KeystoneUnit& boosterUnit) {
    // Impact is in hours here: 2 becomes 7200 seconds.
    const int seconds = boosterUnit.Element().BoosterData.Impact * kSecondsPerHour;
    // The timers move before any animation starts, so the effect doesn't depend on the flow below
    // finishing.
    for (KeystoneUnit* unit : _services.board.GetUnitsWithActiveTimer()) {
        unit->UnitSubmodulesContainer().OnTimeSkipBoosterAffected(seconds);
        unit->UpdateUnitView();
    }
    _services.hints.ResetHint();

    // The booster stays in its cell until useUp runs, so it is marked as being collected before
    // its animation.
    boosterUnit.SetCollectingState(true);
    const Callback useUp = Bind([this, booster = Ref(boosterUnit)] {
        // The null says that no unit was changed. The board change below is announced even if the
        // booster has already gone.
        if (booster) _services.returnUnit(*booster, Bind([this] { _services.onBoosterEffectComplete(nullptr); }), true);
        _services.board.OnBoardStateChange();
    });
    // The removal and the ripple run side by side, and the blocker is lowered only after both have
    // ended and the final delay has passed.
    StartFlow(Consecutive({
        _services.blocker.Increase("OnTimeSkipBoosterUsed", true),
        Parallel({Consecutive({boosterUnit.Animations().PlayRemoveAnimation(), Action(useUp)}),
                  GetRippleCommand(*boosterUnit.GetFrame())}),
        Delay(kAfterRippleSeconds),
        _services.blocker.Decrease("OnTimeSkipBoosterUsed", true),
    }));
}

CommandPtr BoosterAffectManager::GetRippleCommand(const Frame& center) {
    const ConsecutivePtr ripple = Consecutive();
    for (const std::vector<Frame*>& ring : _services.boardMatrix.GetFramesByCircleType(center, false)) {
        // Each action keeps its own copy of the ring's frames, as the loop's list is gone by the
        // time it runs. The units are looked up only then, because cells may have changed since
        // the ripple was built.
        ripple->AddCommand(Action(Bind([ring] {
            for (const Frame* frame : ring) {
                auto* unit = frame->UnitAs<KeystoneUnit>();
                if (unit && unit->Data().IsInteractable()) unit->Animations().PlayTimeSkipAnimation();
            }
        })));
        // The wait follows each ring, so eight rings take 0.4 seconds.
        ripple->AddCommand(Delay(kRingSeconds));
    }
    return ripple;
}

void BoosterAffectManager::OnTimeChargeBoosterUsed(KeystoneUnit& boosterUnit) {
    _services.hints.ResetHint();
    // Nothing is returned here: the booster stays on the board and works from its cell.
    boosterUnit.UnitSubmodulesContainer().TimeChargeBoosterSubmodule().ActivateBooster();
    _services.board.OnBoardStateChange();
}

}  // namespace Tidewater
