/*
 * Turns touches and freed cells into drops, and marks the cells while a unit is dragged. A release
 * runs from UnitDropped through CheckDoubleClick to CheckGenerator, where calls for both kinds of
 * drop meet; a freed cell gets there through FillAround. CheckGenerator then picks DropOnTap,
 * UseOnTap or FillNeighbours, and both ways of dropping end in Drop, which fills the cells and
 * saves. Event listeners and drops can use up a unit midway, so units needed afterwards are held
 * in a Ref and tested again.
 */
#include "scenes/board/generator_flow.h"

#include "board/engine/booster_data_util.h"
#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/merge_controller.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/haptic_feedback.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/boosters/boosters_manager.h"
#include "board/gameplay/drops/drop_generator_manager.h"
#include "board/gameplay/hints/unit_hint_manager.h"
#include "board/gameplay/session/target_unit_manager.h"
#include "economy/energy/energy_manager.h"
#include "events/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "platform/runtime/random.h"
#include "scenes/board/board_session.h"
#include "scenes/board/board_units_flow.h"
#include "scenes/board/unit_collecting_manager.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

void Highlight(Frame& frame, bool isSelected, ScaleSize touchArea) {
    // The cast is to a reference, so a cell of any other class throws std::bad_cast instead of
    // being passed over.
    auto& cell = dynamic_cast<MergeFrame&>(frame);
    cell.SetSelection(isSelected);
    cell.SetColliderSize(touchArea);
}

}  // namespace

void GeneratorFlow::UnitDragged(Mergeable& dragged) {
    for (Frame* frame : _session.frames->Frames()) {
        const Mergeable* resident = frame->UnitAs<Mergeable>();
        if (!resident || resident == &dragged) continue;
        // A matching unit's cell gets the larger touch area and the others a smaller one, so a
        // release near a partner tends to hit it. Empty cells and the dragged unit's own cell are
        // left as they are.
        const bool isPartner = UnitsCompareUtil::IsUnitsMatch(*resident, dragged);
        Highlight(*frame, isPartner, isPartner ? ScaleSize::Maximized : ScaleSize::Minimized);
    }
    // Set before the event, so that its listeners already find the dragged unit here.
    _session.currentDraggedUnit = Ref(dragged);
    _session.events->OnUnitDragStartLocal.Invoke(dragged);
}

void GeneratorFlow::UnitDropped(Mergeable& dropped) {
    // The tap's listeners or the double click can use the unit up, so it is tested after each of
    // them. The dragged unit stays set through both and is cleared before the drag's end is
    // announced.
    const Ref<Mergeable> unit = dropped;
    ClearHighlights();
    _session.events->OnUnitTapLocal.Invoke(dropped);
    if (unit) CheckDoubleClick(dropped);
    _session.currentDraggedUnit = Ref<Mergeable>();
    if (unit) _session.events->OnUnitDragEndLocal.Invoke(*unit);
}

// A unit that the drop used up has no drag to end: listeners would only meet it in its next life.
void GeneratorFlow::EndDrag() {
    // Copied out because the value is emptied before the event is sent. Without a drag it is null:
    // the highlights are still cleared, but no event follows.
    const Ref<Mergeable> unit = _session.currentDraggedUnit.Value();
    ClearHighlights();
    _session.currentDraggedUnit = Ref<Mergeable>();
    if (unit) _session.events->OnUnitDragEndLocal.Invoke(*unit);
}

void GeneratorFlow::ClearHighlights() {
    for (Frame* frame : _session.frames->Frames()) Highlight(*frame, false, ScaleSize::Default);
}

void GeneratorFlow::CheckDoubleClick(Mergeable& dropped) {
    const SelectedUnitValue& selection = _session.target->SelectedUnit();
    // Comparing with the previous selection tells a first tap from a second. If the previous unit
    // is B and A is released, B loses its mark, provided it is no longer the selected one, and
    // nothing is used. If the previous unit is A itself, a fast click that has ended uses A.
    KeystoneUnit* previous = selection.PreviousValue().Get();
    if (!previous || dropped.ReadyToMerge || _session.mergeController->IsMergeInProcess() ||
        dropped.IsOnPositionResetProcess())
        return;
    if (previous != &dropped) {
        // A touch of a box selects nothing, and must not take the mark off what is still selected.
        if (previous != selection.Value().Get()) previous->ViewItem().SetAsTarget(false);
        return;
    }
    const auto& input = dropped.LastInputData;
    if (input && input->IsFastClick && input->Touch.Phase == TouchPhase::Ended)
        CheckGenerator(*previous, DropType::DoubleClick);
}

void GeneratorFlow::CheckGenerator(KeystoneUnit& unit, DropType dropType) {
    if (!unit.Data().IsAvailable() || unit.IsUntouchable()) return;
    // While the tutorial holds generating back, a double-clicked generator goes to UseOnTap, which
    // does nothing unless the unit is collectable or a booster. An EmptyCell check simply ends.
    const bool canDrop =
        _session.game.tutorial.IsGeneratingAvailable().Value() && unit.Element().GetDropsData(dropType).IsGenerator();
    switch (dropType) {
        case DropType::DoubleClick: return canDrop ? DropOnTap(unit) : UseOnTap(unit);
        case DropType::EmptyCell:
            if (canDrop) FillNeighbours(unit);
            return;
    }
    throw std::out_of_range("dropType");
}

void GeneratorFlow::UseOnTap(KeystoneUnit& unit) {
    const UnitType type = unit.Data().UnitType;
    if (_session.collecting->IsCollectable(type)) {
        _session.collecting->OnCollectableUnitClick(unit);
    } else if (BoosterDataUtil::IsBoosterUnit(type)) {
        _session.boosters->TryActivateDoubleClickBooster(unit);
    }
}

void GeneratorFlow::DropOnTap(KeystoneUnit& generator) {
    const BoardServices& game = _session.game;
    const UnitType type = generator.Data().UnitType;
    Frame* cell = _session.matrix->GetNearestEmptyFrame(*generator.GetFrame());
    if (!cell) return game.hapticFeedback.ShowHapticFeedback(HapticFeedbackType::BoardIsFull, generator);
    if (!generator.Data().DoubleClickMergeableDropData.HasDropCount())
        return game.hapticFeedback.ShowHapticFeedback(HapticFeedbackType::Recharging, generator);
    // Energy is taken last, so a full board or a generator without drops costs the player nothing.
    if (!game.energy.TryDecreaseEnergy(type, _session.visit.settings.IsUnitNotTakeEnergy(type))) return;

    _session.hints->ResetHint();
    // Comes before Drop, which may use up the generator whose type and position are read here.
    TryGetShortEventItem(generator);
    game.sound.PlaySfx(SfxText::DropElementFromGenerator);
    Drop(generator, {cell}, DropType::DoubleClick);
}

void GeneratorFlow::FillNeighbours(KeystoneUnit& generator) {
    std::vector<Frame*> cells = _session.matrix->GetNeighbourFrames(*generator.GetFrame(), true);
    // The smaller number wins: with 5 cells and 3 drops the first 3 cells are filled, with 2 cells
    // and 3 drops both are. No cells or no drops gives 0, and nothing happens.
    const int count = std::min<int>(std::ssize(cells), generator.Data().EmptyCellMergeableDropData.DropsCount);
    if (count <= 0) return;
    cells.resize(count);
    Drop(generator, cells, DropType::EmptyCell);
}

void GeneratorFlow::Drop(KeystoneUnit& generator, const std::vector<Frame*>& frames, DropType dropType) {
    // Read before the drop, since the generator may be back in its pool afterwards.
    const Vec3 origin = generator.GetNode().Position();
    _session.drops->GenerateUnit(generator, frames, dropType);
    for (const Frame* frame : frames) {
        const Ref<KeystoneUnit> dropped = frame->UnitAs<KeystoneUnit>();
        if (!dropped) continue;
        _session.events->OnUnitGenerateLocal.Invoke(generator);
        // A listener of the event may have taken the new unit away again.
        if (!dropped) continue;
        dropped->TryDevastateDrop();
        dropped->UpdateUnitView();
        _session.units->TryDropUnit(dropped.Get(), origin);
    }
    _session.units->OnUnitStateChange();
}

void GeneratorFlow::TryGetShortEventItem(const KeystoneUnit& sourceGenerator) {
    IShortEventManager& event = _session.game.shortEvent;
    // Chance is drawn only while an event runs, so the game plays the same without one.
    if (!event.IsActive() || _session.visit.settings.IsShortEventItemDropIgnoreType(sourceGenerator.Data().UnitType))
        return;
    if (Random::Range(0, 100) > event.ElementDropChance()) return;
    _session.game.sound.PlaySfx(SfxText::DropElementFromGenerator);
    _session.collecting->OnSelfCollectingUnitClaim(sourceGenerator.GetNode().Position(), UnitType::ShortEvent1,
                                                   event.GetElementLevelBySignificance());
}

void GeneratorFlow::OnGeneratorStateChanged(DropType dropType, KeystoneUnit& unit) {
    // Only EmptyCell drops start by themselves; a DoubleClick generator waits for its tap. The
    // unit may be gone after this call, and is not touched again.
    if (dropType == DropType::EmptyCell) CheckGenerator(unit, dropType);
    _session.hints->ResetHint();
}

void GeneratorFlow::CheckEmptyCell(Frame& frame) {
    std::vector<Frame*> cells = _session.matrix->GetNeighbourFrames(frame, false);
    // The neighbours do not include the cell itself, so it is added, in front.
    cells.insert(cells.begin(), &frame);
    std::vector<KeystoneUnit*> units;
    for (const Frame* cell : cells) {
        if (auto* unit = cell->UnitAs<KeystoneUnit>()) units.push_back(unit);
    }
    // Levels 1, 3, 3 become 3, 3, 1. Units of equal level keep the order of their cells, so the
    // one in the middle cell goes before its equals.
    std::ranges::stable_sort(units, std::greater(), [](const KeystoneUnit* unit) { return unit->Data().Level; });
    FillAround(units);
}

void GeneratorFlow::CheckEmptyCellGenerators() {
    // Unlike CheckEmptyCell, this does not sort by level: generators take their turn in the order
    // in which the cells list them.
    FillAround(_session.frames->GetAllUnits<KeystoneUnit>());
}

void GeneratorFlow::FillAround(const std::vector<KeystoneUnit*>& units) {
    // One generator's end can set off, and use up, those that come after it.
    for (const auto& unit : std::vector<Ref<KeystoneUnit>>(units.begin(), units.end())) {
        if (unit) CheckGenerator(*unit, DropType::EmptyCell);
    }
}

}  // namespace Tidewater
