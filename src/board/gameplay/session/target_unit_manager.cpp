/*
 * Turns what the finger holds into the board's selection and its target mark. The dragged cell and
 * the selection are kept apart, because letting go ends the drag but leaves the unit selected.
 */
#include "board/gameplay/session/target_unit_manager.h"

#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_visual_container.h"

namespace Tidewater {

void TargetUnitManager::ChangeDraggable(Draggable* draggable) {
    const Ref<KeystoneUnit> unit = dynamic_cast<KeystoneUnit*>(draggable);
    const Ref<Frame> left = std::exchange(_draggedFrame, unit ? unit->GetFrame() : nullptr);
    // Runs only when no unit is held any more and the cell last dragged from has become free; a
    // unit dropped back into its cell triggers nothing.
    if (!_draggedFrame && left && left->IsAvailable()) _actions.checkEmptyCell(*left);

    if (unit && !unit->IsUntouchable()) {
        // The old mark has to go before the value is replaced, while the previous unit can still
        // be reached.
        if (const auto& previous = _selectedUnit.Value()) previous->ViewItem().SetAsTarget(false);
        _selectedIdentity = unit.Get();
        _selectedUnit = unit;
        _actions.clearRemovedItemData();
        _isTouchAnimationDue = true;
    }

    KeystoneUnit* selected = _selectedUnit.Value().Get();
    if (!selected) return;
    selected->ViewItem().SetAsTarget(true);
    const bool isReleased = selected->LastInputData && selected->LastInputData->Touch.Phase == TouchPhase::Ended;
    // The flag is cleared as it is read, so the animation plays once for each touch, on release.
    if (isReleased && std::exchange(_isTouchAnimationDue, false)) selected->Animations().PlayTouchAnimation();
}

void TargetUnitManager::OnReturnUnit(const Mergeable& unit) {
    // Only the address is compared, so the return of a unit that is not selected leaves the
    // selection and the banner alone.
    if (&unit != _selectedIdentity) return;
    _selectedIdentity = nullptr;
    _selectedUnit = Ref<KeystoneUnit>();
    _actions.updateElementInfoBanner();
}

}  // namespace Tidewater
