/*
 * Tells whether a move is left: a free frame or a package box settles it, and otherwise two
 * mergeable units of the same type and level are needed.
 */
#include "board/engine/merge/board_manager.h"

#include <set>

#include "board/engine/cells/frames_manager.h"
#include "board/engine/packages/package.h"
#include "board/engine/units/mergeable.h"

namespace Tidewater {

bool BoardManager::IsBoardReadyForGenerate() const {
    return _framesManager.IsAnyFrameAvailable();
}

bool BoardManager::HasMergeableUnit() const {
    if (IsBoardReadyForGenerate() || !_framesManager.GetAllUnits<PackageBox>().empty()) return true;
    std::set<std::pair<UnitType, int>> seen;
    return std::ranges::any_of(_framesManager.GetAllUnits<Mergeable>(), [&](const Mergeable* unit) {
        // emplace reports false for a pair already in the set, so the second equal unit ends the
        // search.
        return IsValidForMerge(*unit) && !seen.emplace(unit->Data().UnitType, unit->Data().Level).second;
    });
}

}  // namespace Tidewater
