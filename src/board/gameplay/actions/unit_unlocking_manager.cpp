/*
 * Keeps a shared flag that says whether a unit on the board is in its unlock process, and turns
 * down a new unlock while it is set.
 */
#include "board/gameplay/actions/unit_unlocking_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/keystone_unit.h"

namespace Tidewater {

bool UnitUnlockingManager::ChangeUnlockProcess(KeystoneUnit& unit) {
    if (_isAnyUnitInUnlockProcess->Value()) return false;
    unit.TryUnlock();
    // Recomputed from the board's units instead of simply set to true, so the flag follows what
    // TryUnlock really did.
    SetUnitUnlockProcessState();
    return true;
}

bool UnitUnlockingManager::HasAnyUnitInUnlockProcess() const {
    return std::ranges::any_of(_framesManager.GetAllUnits<Mergeable>(),
                               [](const Mergeable* unit) { return IsUnitInUnlockProcess(unit->Data()); });
}

bool UnitUnlockingManager::IsUnitInUnlockProcess(const MergeableStorableData& data) {
    return data.LockLocalData.IsInUnlockProcess;
}

}  // namespace Tidewater
