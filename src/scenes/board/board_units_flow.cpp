/*
 * Puts units into cells and takes them out again, and brings the save, the selection and the tasks
 * in line with the change. Placing goes through Place, which saves nothing itself, so its callers
 * have to; removal goes through ReturnUnitAndThen, which saves. The save is read from the cells,
 * so a change must have reached them before SaveBoardState runs. Nothing is remembered here
 * between calls but the session.
 */
#include "scenes/board/board_units_flow.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/unit_merger.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/engine/units/unit_factory.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/engine/units/units_order_manager.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/hints/unit_hint_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "board/gameplay/session/target_unit_manager.h"
#include "core/commands/flow.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "scenes/board/board_session.h"
#include "scenes/board/generator_flow.h"

namespace Tidewater {

KeystoneUnit* BoardUnitsFlow::Place(MergeableStorableDataPtr data) {
    return dynamic_cast<KeystoneUnit*>(_session.unitGenerator->GenerateUnitAt(std::move(data)));
}

KeystoneUnit* BoardUnitsFlow::GenerateUnit(MergeableStorableDataPtr data) {
    // An unknown cell id is handled like a taken cell. Only the type and the level go to the
    // queue; nothing else in the record goes along.
    const Frame* frame = _session.frames->GetFrameById(data->FrameId.Value());
    if (!frame || !frame->IsAvailable()) {
        _session.game.unitsQueue.AddUnit(data->UnitType, data->Level, _session.visit.settings.GameName());
        return nullptr;
    }
    KeystoneUnit* unit = Place(std::move(data));
    SaveAndSelect(unit);
    return unit;
}

// The inventory and the queue give the unit up in this frame: forced, the board reaches the disk with them, and a
// killed game finds the unit in one place or the other.
KeystoneUnit* BoardUnitsFlow::PlaceFromInventory(MergeableStorableDataPtr data) {
    KeystoneUnit* unit = GenerateUnit(std::move(data));
    SaveBoardState(true);
    _session.worldHud.UpdateTaskElementsView();
    return unit;
}

void BoardUnitsFlow::PlaceFromQueue(MergeableStorableDataPtr data) {
    // The pointer is copied, not moved, because the type and the level are still read through it
    // below.
    KeystoneUnit* unit = Place(data);
    _session.game.lastUnlockedElements.TryIncreaseLastUnlockedLevel(data->UnitType, data->Level);
    TryDropUnit(unit, _session.worldHud.UnitQueueButton().GetNode().Position());
    SaveBoardState(true);
    _session.worldHud.UpdateTaskElementsView();
}

void BoardUnitsFlow::TryDropUnit(KeystoneUnit* unit, Vec3 sourcePosition) {
    if (!unit) return;
    SaveBoardState();
    // The raised order lasts only for the flight. If the unit is gone before it lands, the Ref is
    // empty, and neither the order is reset nor the drop event sent.
    _session.order->SetUnitOrder(*unit, true);
    const Callback land = Bind([this, landed = Ref(unit)] {
        if (!landed) return;
        _session.order->SetUnitOrder(*landed, false);
        _session.events->OnUnitDropLocal.Invoke(*landed);
    });
    StartFlow(Consecutive({unit->VisualContainer().DropUnit(sourcePosition), Action(land)}));
}

void BoardUnitsFlow::OnUnitMoved(Frame& frame) {
    const Ref<KeystoneUnit> moved = frame.UnitAs<KeystoneUnit>();
    SaveBoardState();
    _session.generators->CheckEmptyCell(frame);
    // It may have been a generator, and have spent itself just now.
    if (moved) moved->UnitSubmodulesContainer().TimeChargeBoosterSubmodule().CheckNearbyBoosters();
}

void BoardUnitsFlow::ReturnUnitAndThen(Mergeable& unit, const Fn<void(Frame&)>& onFrameEmptyAction,
                                       bool checkEmptyCell) {
    // The cell is looked up while the unit still stands in it. Whatever the callback puts there is
    // in the save that follows, and CheckEmptyCell then sees the cell as the callback left it.
    Frame* frame = _session.frames->GetFrame(unit);
    if (!frame) return;
    _session.unitFactory.ReturnUnit(&unit);
    _session.target->OnReturnUnit(unit);
    onFrameEmptyAction(*frame);
    OnUnitStateChange();
    if (checkEmptyCell) _session.generators->CheckEmptyCell(*frame);
    _session.hints->TryBrakeHinting(unit);
}

void BoardUnitsFlow::SaveBoardState(bool isForce) {
    MergeableStorableDataList records;
    for (const Mergeable* unit : _session.frames->GetAllUnits<Mergeable>()) {
        // A unit of another class makes the cast null and is kept; only a KeystoneUnit that is
        // being collected is left out.
        const auto* keystone = dynamic_cast<const KeystoneUnit*>(unit);
        if (!keystone || !keystone->IsCollectInProcess()) records.push_back(unit->SharedData());
    }
    _session.boardData.UpdateBoardState(std::move(records), isForce);
}

void BoardUnitsFlow::GiveUpUnit(Mergeable& unit) {
    ReturnUnit(unit);
    // ReturnUnit saves too, but unforced, and not at all for a unit that has left already.
    SaveBoardState(true);
}

void BoardUnitsFlow::SaveBoardStateAtOnce() {
    // The records are refreshed from the cells first; the other way round, the write would miss
    // the latest change.
    SaveBoardState();
    _session.boardData.SaveAccumulatedData();
}

void BoardUnitsFlow::SaveAndSelect(KeystoneUnit* unit) {
    SaveBoardState();
    _session.target->ChangeDraggable(unit);
}

void BoardUnitsFlow::OnUnitStateChange() {
    SaveBoardState();
    _session.worldHud.UpdateTaskElementsView();
}

void BoardUnitsFlow::UpdateUnitsView() {
    for (KeystoneUnit* unit : _session.frames->GetAllUnits<KeystoneUnit>()) unit->UpdateUnitView();
}

}  // namespace Tidewater
