/*
 * Spreads the opening of boxes outwards from a merged cell by recursion over the neighbouring
 * cells, and reports when no boxed unit is left on the board.
 */
#include "board/gameplay/rules/box_layers_manager.h"

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/rules/merge_core_analytics_manager.h"

namespace Tidewater {

void BoxLayersManager::TryRemoveNearBoxes(const Frame& mergedFrame) const {
    // Taken before any box is opened, so a merge on a board without boxes reports nothing.
    const bool hadAnyBox = HasAnyBox();
    for (const Frame* neighbour : _boardMatrixManager.GetFramesByDistance(mergedFrame, 1, false)) {
        auto* unit = neighbour->UnitAs<KeystoneUnit>();
        // Units already out of their box are skipped, so the chain does not turn back over open
        // cells.
        if (!unit || !unit->Data().IsInBox.Value()) continue;
        unit->TryRemoveBox();
        // With three boxes in a row and no layers, a merge beside the first opens all three; a
        // layer on the second would leave the third shut.
        if (!unit->Data().HasLayer.Value()) TryRemoveNearBoxes(*neighbour);
    }
    // Every link of the chain that led to the last box reports it.
    if (hadAnyBox && !HasAnyBox()) _mergeCoreAnalyticsManager.SedAnalytics("AllBoxesUnlocked");
}

bool BoxLayersManager::HasAnyBox() const {
    return std::ranges::any_of(_boardMatrixManager.FramesManager().GetAllUnits<KeystoneUnit>(),
                               [](const KeystoneUnit* unit) { return unit->Data().IsInBox.Value(); });
}

}  // namespace Tidewater
