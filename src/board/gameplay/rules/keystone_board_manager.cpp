/*
 * Answers questions about a board by going through its units anew at each call. Nothing is cached,
 * so an answer holds only for the moment it was asked, and each costs a pass over the units. The
 * lists are made by taking all units and striking out those that do not match.
 */
#include "board/gameplay/rules/keystone_board_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_submodules_container.h"
#include "board/engine/views/keystone_unit_visual_container.h"

namespace Tidewater {

bool KeystoneBoardManager::IsBoardReadyForGenerate() const {
    // Integer division rounds the limit down: 63 cells give 31, so 31 units pass and 32 do not.
    return BoardManager::IsBoardReadyForGenerate() &&
           _framesManager.Frames().size() / 2 >= _framesManager.GetAllUnits().size();
}

std::vector<KeystoneUnit*> KeystoneBoardManager::GetUnitsByType(UnitType unitType) const {
    auto units = _framesManager.GetAllUnits<KeystoneUnit>();
    std::erase_if(units, [&](const KeystoneUnit* unit) { return !UnitsCompareUtil::IsUnitTypeMatch(*unit, unitType); });
    return units;
}

int KeystoneBoardManager::GetMaxUnlockedUnitLevel(UnitType unitType, int dropLevel, int goalLevel) const {
    // Units above goalLevel are ignored, not clamped to it. With dropLevel 2, goalLevel 5 and
    // units at levels 1, 4 and 7 the result is 4; with only the 1 and the 7 it is 2.
    int highest = dropLevel;
    for (const KeystoneUnit* unit : GetUnitsByType(unitType)) {
        if (unit->Data().Level <= goalLevel) highest = std::max(highest, unit->Data().Level);
    }
    return highest;
}

std::vector<KeystoneUnit*> KeystoneBoardManager::GetUnitsWithActiveTimer() const {
    auto units = _framesManager.GetAllUnits<KeystoneUnit>();
    std::erase_if(units, [](const KeystoneUnit* unit) {
        const bool isCounting = unit->Data().LockLocalData.IsInUnlockProcess ||
                                unit->UnitSubmodulesContainer().GeneratorSubmodule().HasAnyActiveTimer();
        // A unit that cannot be interacted with is left out even while its timer runs.
        return !unit->Data().IsInteractable() || !isCounting;
    });
    return units;
}

void KeystoneBoardManager::OnGeneratorEmpty() {
    // Charges inside a box or under a layer do not count, so the event can fire while such
    // generators are still on the board.
    const auto canDrop = [](const KeystoneUnit* unit) {
        const MergeableStorableData& data = unit->Data();
        return unit->Element().IsGenerator() && !data.IsInBox.Value() && !data.HasLayer.Value() &&
               data.HasAnyDropCount();
    };
    // This also holds for a board with no generator at all.
    if (std::ranges::none_of(_framesManager.GetAllUnits<KeystoneUnit>(), canDrop)) _onBoardGeneratorsExpire.Invoke();
}

void KeystoneBoardManager::PlayUnitsStartingAnimation() const {
    for (KeystoneUnit* unit : _framesManager.GetAllUnits<KeystoneUnit>()) {
        if (unit->Data().HasLayer.Value() && !unit->Data().IsInBox.Value()) unit->Animations().PlayBreakingAnimation();
    }
}

}  // namespace Tidewater
