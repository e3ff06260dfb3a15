/*
 * Checks whether the target eats the dragged unit's type and level, lets it eat, and then sends
 * the food off the board through the return action. A false result means that nothing was changed.
 */
#include "board/gameplay/rules/unit_prey_manager.h"

#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/hints/unit_hint_manager.h"

namespace Tidewater {

bool UnitPreyManager::TryPreyUnit(Mergeable& sourceUnit, Mergeable& preyUnit) {
    const Ref<KeystoneUnit> prey = dynamic_cast<KeystoneUnit*>(&preyUnit);
    MergeableStorableData& food = sourceUnit.Data();
    // What is in a bubble has not been paid for.
    if (!prey || food.IsInBubble() || !prey->Element().IsPreyAvailable()) return false;
    if (!prey->Data().PreyLocalData.IsUnitNeeded(food.UnitType, food.Level)) return false;

    _unitHintManager.ResetHint();
    // Must come before the return action, which takes away the unit that owns this data.
    prey->OnUnitPrey(food);
    // The eater is held as a Ref and tested again, since it may be gone when the callback runs.
    _returnUnitAction(sourceUnit, Bind([this, prey] {
                          if (prey) _unitReturnCompleteAction(*prey);
                      }),
                      true);
    return true;
}

}  // namespace Tidewater
