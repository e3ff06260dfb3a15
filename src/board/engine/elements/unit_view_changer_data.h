// What a board tells each of its units: where to look its definition up, and how to find out which marks to show.
#pragma once

#include "board/engine/elements/board_elements_data.h"
#include "core/events/updating_value.h"

namespace Tidewater {

class KeystoneUnit;

struct UnitViewChangerData {
    const BoardElementData& GetBoardElementData(UnitType unitType, int level) const {
        return Elements->GetBoardElementData(unitType, level);
    }
    int GetElementMaxLevel(UnitType unitType) const { return Elements->GetMaxLevel(unitType); }

    const BoardElementsData* Elements = nullptr;
    // Whether an active task wants the unit.
    Fn<bool(const KeystoneUnit&)> IsValidForToDoTask;
    Fn<bool(const KeystoneUnit&)> IsValidForDailyTask;
    Fn<bool(const KeystoneUnit&)> IsValidForPlainEventTask;
    // Shared, since units can outlive the manager that sets it.
    std::shared_ptr<const IUpdatingValue<bool>> IsAnyUnitInUnlockProcess = std::make_shared<UpdatingValue<bool>>();
    // Whether ready generators show the hand that asks for a tap; they hold it back while a lesson runs, which points
    // with a hand of its own.
    bool IsTapObjectActive = false;
    Fn<bool()> IsLessonRunning;
};

}  // namespace Tidewater
