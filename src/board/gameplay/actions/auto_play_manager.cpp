/*
 * Plays the board as a chain of short flows: one makes a step, waits, and starts the next unless
 * the cancel flag is set. The button sets that flag to stop the chain, and Step sets it when it
 * finds nothing to do. Step also clears it, so a new start is not held back by an old stop.
 */
#include "board/gameplay/actions/auto_play_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/merge_controller.h"
#include "board/engine/unit_type.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/hints/unit_hint_manager.h"
#include "core/commands/flow.h"
#include "economy/energy/energy_manager.h"
#include "ui/blockers/blocker.h"

namespace Tidewater {

void AutoPlayManager::TryStartAutoPlay() {
    if (_isOnProcess) {
        // Set before the skip, so that if the skip brings on the action after the delay, it
        // already sees the flag and starts no further step.
        _isCanceled = true;
        if (_autoPlayCommand) _autoPlayCommand->TrySkip(1);
        return;
    }
    _autoPlayCommand = StartFlow(GetAutoPlayCommand());
}

CommandPtr AutoPlayManager::GetAutoPlayCommand() {
    return Consecutive(
        {
            Action(Bind(&AutoPlayManager::Step)),
            _services.blocker.Increase("TryStartAutoPlay"),
            Delay(kStepSeconds, 1, 0),
            Action(Bind([this] {
                _isOnProcess = false;
                // The new flow replaces the handle, so a later stop skips the step that is then
                // running.
                if (!_isCanceled) _autoPlayCommand = StartFlow(GetAutoPlayCommand());
            })),
            _services.blocker.Decrease("TryStartAutoPlay"),
        },
        1);
}

void AutoPlayManager::Step() {
    _isOnProcess = true;
    _isCanceled = false;
    _similarUnits = _services.hints.GetHintUnits();
    if (_similarUnits.size() >= 2) {
        _services.mergeController.MergeAction(*_similarUnits[1], *_similarUnits[0], true);
        return;
    }
    // The short circuit keeps a step to one act: the second is tried only when the first returned
    // false.
    const bool acted = _services.energy.HasEnergy() ? TryGenerate() || TryCollect() : TryCollect() || TryGenerate();
    if (!acted) _isCanceled = true;
}

bool AutoPlayManager::TryGenerate() {
    std::vector<KeystoneUnit*> generators;
    for (KeystoneUnit* unit : _services.frames.GetAllUnits<KeystoneUnit>()) {
        if (unit->Data().IsAvailableGenerator(DropType::DoubleClick)) generators.push_back(unit);
    }
    // With no free frame a generator is not tapped, and false lets collecting have its turn.
    if (generators.empty() || !_services.frames.IsAnyFrameAvailable()) return false;
    // One that costs no energy first.
    const auto free = std::ranges::find_if(generators, [this](const KeystoneUnit* unit) {
        return _services.settings.IsUnitNotTakeEnergy(unit->Data().UnitType);
    });
    _services.checkGenerator(free != generators.end() ? **free : *generators.front(), DropType::DoubleClick);
    // True means that the tap was handed on, not that something dropped.
    return true;
}

bool AutoPlayManager::TryCollect() {
    for (KeystoneUnit* unit : _services.frames.GetAllUnits<KeystoneUnit>()) {
        if (!UnitTypeUtil::IsCollectable(unit->Data().UnitType)) continue;
        _services.itemCollect(*unit);
        return true;
    }
    return false;
}

}  // namespace Tidewater
