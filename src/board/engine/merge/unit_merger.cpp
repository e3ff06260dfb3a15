/*
 * Sorts matching pairs by the level of the source: below the top level they can merge, and from it
 * on they pass the max-level test instead.
 */
#include "board/engine/merge/unit_merger.h"

#include "board/engine/units/mergeable.h"

namespace Tidewater {
namespace {

// A bubble around either unit is enough to rule the pair out.
bool IsSame(const Mergeable& source, const Mergeable& donor) {
    return UnitsCompareUtil::IsUnitsMatch(source, donor) && !source.Data().IsInBubble() && !donor.Data().IsInBubble();
}

}  // namespace

UnitMerger::UnitMerger(Fn<int(UnitType)> getMaxLevel, Fn<void(Mergeable&, Mergeable&)> onMergeSuccess)
    : _getMaxLevel(std::move(getMaxLevel)), _onMergeSuccess(std::move(onMergeSuccess)) {}

bool UnitMerger::CanMerge(const Mergeable& source, const Mergeable& donor) const {
    return IsSame(source, donor) && IsBelowTop(source);
}

bool UnitMerger::MergeMaxLevelUnit(const Mergeable& source, const Mergeable& donor) const {
    return IsSame(source, donor) && !IsBelowTop(source);
}

bool UnitMerger::IsBelowTop(const Mergeable& unit) const {
    // With a top level of 4, a unit at 3 can still rise and one at 4 cannot.
    return unit.Data().Level < _getMaxLevel(unit.Data().UnitType);
}

}  // namespace Tidewater
