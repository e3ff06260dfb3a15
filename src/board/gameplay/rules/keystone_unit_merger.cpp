/*
 * Puts a check of each unit's own state in front of the base merge rule, so both source and donor
 * must pass before UnitMerger compares them.
 */
#include "board/gameplay/rules/keystone_unit_merger.h"

#include "board/engine/elements/board_elements_data.h"
#include "board/engine/units/mergeable.h"

namespace Tidewater {

KeystoneUnitMerger::KeystoneUnitMerger(const BoardElementsData& elements,
                                       Fn<void(Mergeable&, Mergeable&)> onMergeSuccess)
    : UnitMerger(elements.Bind(&BoardElementsData::GetMaxLevel), std::move(onMergeSuccess)), _elements(elements) {}

bool KeystoneUnitMerger::CanMerge(const Mergeable& source, const Mergeable& donor) const {
    const auto isValid = [this](const Mergeable& unit) {
        // A unit without shared data cannot merge, and the null test keeps the lookup below from
        // dereferencing it.
        const MergeableStorableData* data = unit.SharedData().get();
        return data && GetIsValidForMerge(*data, _elements.GetBoardElementData(data->UnitType, data->Level));
    };
    return isValid(source) && isValid(donor) && UnitMerger::CanMerge(source, donor);
}

bool KeystoneUnitMerger::GetIsValidForMerge(const MergeableStorableData& data, const BoardElementData& element) {
    if (data.BoosterLocalData.IsBoosterActive) return false;
    // A unit whose lock is still closed passes here, as does one whose definition counts as
    // unlocked. Only those opened from a lock go on to the charge check.
    if (!data.LockLocalData.IsUnlocked || element.LockData.IsUnlocked()) return true;
    // Both counts must match exactly: with 5 and 0 per recharge, 5 and 0 left may merge, 4 and 0
    // may not.
    return data.DoubleClickMergeableDropData.DropsCount == element.DoubleClickDropsData.DropsPerRecharge &&
           data.EmptyCellMergeableDropData.DropsCount == element.EmptyCellDropsData.DropsPerRecharge;
}

}  // namespace Tidewater
