/*
 * Lends pooled pictures and takes them back through the callback that each one is given when it is
 * lent.
 */
#include "economy/rewards/collectable_item_animation_base_factory.h"

namespace Tidewater {

CollectableAnimationBaseItem& CollectableItemAnimationBaseFactory::GetUnit(Vec2 position) {
    CollectableAnimationBaseItem& unit = Get();
    unit.Init(Bind(&CollectableItemAnimationBaseFactory::ReturnUnit));
    unit.GetNode().SetPosition(position);
    return unit;
}

void CollectableItemAnimationBaseFactory::ReturnUnit(CollectableAnimationBaseItem& unit) {
    ReturnObject(unit);
    // Comes last, so that a listener finds the unit already returned.
    OnUnitReturned();
}

}  // namespace Tidewater
