#include "scenes/board/merge_core_mechanics_controller.h"

#include "board/gameplay/queue/units_queue_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/board_starting_state_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/gameplay/actions/element_affect_manager.h"
#include "board/gameplay/actions/unit_unlocking_manager.h"
#include "board/gameplay/bubbles/bubbling_manager.h"
#include "board/gameplay/drops/ftue_drop_data_manager.h"
#include "board/gameplay/drops/ftue_drop_manager.h"
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"
#include "board/gameplay/rules/keystone_board_manager.h"
#include "core/commands/flow.h"
#include "economy/inventory/inventory_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "platform/runtime/format.h"
#include "scenes/board/board_session.h"
#include "scenes/board/board_units_flow.h"
#include "scenes/board/generator_flow.h"
#include "services/retention/retention_data_manager.h"
#include "tutorials/board/board_step_controller.h"

namespace Tidewater {

REGISTER_COMPONENT(MergeCoreMechanicsController);

MergeCoreMechanicsController::MergeCoreMechanicsController() = default;
MergeCoreMechanicsController::~MergeCoreMechanicsController() = default;

void MergeCoreMechanicsController::Init(const BoardServices& services, BoardVisit visit) {
    _session = std::make_unique<BoardSession>(GetNode(), services, std::move(visit));
    SetupBoard();
}

void MergeCoreMechanicsController::Dispose() {
    if (_session && _session->IsAlive()) _session->Dispose();
}

void MergeCoreMechanicsController::SetupBoard() {
    BoardSession& session = *_session;
    CreateBoard();
    // The first tutorials need their units, and the inventory is not open yet.
    if (!session.game.tutorial.IsFtueTutorialsPassed()) {
        const MergeableStorableDataList stored = session.game.inventoryData.Data().StoredItems;
        for (const MergeableStorableDataPtr& item : stored) session.inventory->TryReturnUnitOnBoard(item);
    }
    session.board->OnBoardStateChange();
    session.board->PlayUnitsStartingAnimation();
    session.unlocking->SetUnitUnlockProcessState();
    session.elementAffect->UpdateElementInfoBanner();
    session.ftueDrops->TryRefillGeneratorsAfterTaskComplete();
    session.ftueDrops->TryRechargeGeneratorsFullStack();
    // A completed step is written at once, and the board's writes are held back: what a guided drop or merge has just
    // left in the cells would reach the disk after the step. From here on the cells hold the board's units.
    session.game.tutorial.OnBeforeStepSaved().Subscribe(session.units->Bind(&BoardUnitsFlow::SaveBoardStateAtOnce));
    // The same holds for the first-time drops: a drop that they count, or a merge that fills a generator, is written
    // in their record before the board's next write. Written after it, a killed process would find the drop counted
    // and its unit gone, and the opening would ask for a merge that the board can no longer make.
    for (const RecordManager* record :
         std::initializer_list<const RecordManager*>{session.ftueDropData.get(), session.dropStacks.get()}) {
        record->OnDataChanged().Subscribe(session.units->Bind(&BoardUnitsFlow::SaveBoardStateAtOnce));
    }
    session.tutorials->StartGameplayTutorials();
}

void MergeCoreMechanicsController::CreateBoard() {
    BoardSession& session = *_session;
    if (!session.frames->GetAllUnits().empty()) return;
    if (session.boardData.Data().StorableAssetData.empty()) {
        ApplyStartingState();
    } else {
        ApplySavedState();
        session.generators->CheckEmptyCellGenerators();
        BoostPassedTime();
        session.bubblingData->CheckToRemoveWrongData();
    }
    // Also after a restore, whose bubbles are new units or have become coins.
    session.units->OnUnitStateChange();
}

void MergeCoreMechanicsController::ApplyStartingState() {
    int id = 0;
    for (const BoardStartingStateDataArray& row : _session->visit.startingState.ElementsData()) {
        for (const BoardStartingStateDataItem& cell : row.BoardRowDataArray) {
            const Frame* frame = _session->frames->GetFrameById(id++);
            const int level = cell.Level - 1;
            if (!frame || cell.UnitType == UnitType::None || !CanPlace(cell.UnitType, level, *frame)) continue;
            const BoardElementData& element = _session->visit.elements.GetBoardElementData(cell.UnitType, level);
            auto data = std::make_shared<MergeableStorableData>(cell.UnitType, level, frame->UniqueId(), element,
                                                                cell.HasLayer, cell.IsInBox);
            data->PreyLocalData = PreyLocalData(GetFtuePreyData(element));
            _session->units->Place(std::move(data));
        }
    }
}

// One bad entry must not end the set-up, nor lose a unit: the next save would drop every unit left out.
void MergeCoreMechanicsController::ApplySavedState() {
    const MergeableStorableDataList saved = _session->boardData.Data().StorableAssetData;
    for (const MergeableStorableDataPtr& data : saved) {
        const int cell = data->FrameId.Value();
        if (!_session->visit.elements.IsDefined(data->UnitType, data->Level)) {
            // Kept in the save as it is, so that a table that defines it again shows it again.
            _debugLogUtil.LogError(Format("Kept {0} of level {1} of cell {2} off the board: it is not defined",
                                          data->UnitType, data->Level + 1, cell));
            _session->boardData.KeepUnplaced(data);
            continue;
        }
        Frame* frame = _session->frames->GetFrameById(cell);
        if (!frame || !frame->IsAvailable()) {
            frame = _session->frames->GetFrameIfAvailable();
            const std::string instead =
                frame ? Format("it goes to cell {0}", frame->UniqueId()) : std::string("it waits in the queue");
            _debugLogUtil.LogError(
                Format("Cell {0} of {1} of level {2} is taken: {3}", cell, data->UnitType, data->Level + 1, instead));
            if (!frame) {
                _session->game.unitsQueue.AddUnit(data->UnitType, data->Level, _session->visit.settings.GameName());
                continue;
            }
            data->FrameId = frame->UniqueId();
        }
        if (data->IsInBubble()) {
            _session->bubbling->RestoreBubble(*data, *frame);
        } else {
            _session->units->Place(data);
        }
    }
}

bool MergeCoreMechanicsController::CanPlace(UnitType unitType, int level, const Frame& frame) const {
    const char* fault = !_session->visit.elements.IsDefined(unitType, level) ? "it is not defined"
                        : !frame.IsAvailable()                               ? "the cell is taken"
                                                                             : nullptr;
    if (fault)
        _debugLogUtil.LogError(
            Format("Left out {0} of level {1} in cell {2}: {3}", unitType, level + 1, frame.UniqueId(), fault));
    return !fault;
}

// The tutorial of an event's board needs to know what the first hungry unit asks for.
PreyData MergeCoreMechanicsController::GetFtuePreyData(const BoardElementData& element) const {
    PreyData prey = element.PreyData;
    if (!_session->visit.settings.IsDefaultGame() && prey.IsActive() &&
        !_session->game.tutorial.IsStepComplete(KeystoneTutorialStepName::EventPrey)) {
        prey.PreyItems.ElementItems = {
            {.ElementItems = {MergeElementItemServerData(UnitType::Numbers_103, 2, 1, 100)}}};
    }
    return prey;
}

void MergeCoreMechanicsController::BoostPassedTime() {
    const auto units = _session->frames->GetAllUnits<KeystoneUnit>();
    for (const auto& unit : std::vector<Ref<KeystoneUnit>>(units.begin(), units.end())) {
        if (!unit || !unit->Data().BoosterLocalData.IsBoosterActive) continue;
        unit->UnitSubmodulesContainer().TimeChargeBoosterSubmodule().BoostPassedTime(
            _session->game.retention.LastOnGameplayTime());
    }
}

void MergeCoreMechanicsController::ApplicationBackgroundStateChanged(bool isSentToBackground) {
    if (!isSentToBackground) return BoostPassedTime();
    _session->units->SaveBoardState();
    _session->game.retention.SetLastInGameplayTime();
}

CommandPtr MergeCoreMechanicsController::GetTaskCompletePostProcess() {
    return Consecutive({Action(Bind([this] { _session->ftueDrops->TryRefillGeneratorsAfterTaskComplete(); }))});
}

}  // namespace Tidewater
