// A pool of flying pictures.
#pragma once

#include "board/engine/unit_type.h"
#include "core/object_pool.h"
#include "economy/rewards/collectable_items.h"

namespace Tidewater {

class CollectableItemAnimationBaseFactory : public ObjectPool<CollectableAnimationBaseItem> {
public:
    // The level is zero-based.
    using SpriteLookup = Fn<Sprite(UnitType, int level)>;

    SpriteLookup GetSpriteByType;
    Callback OnUnitReturned;

    CollectableAnimationBaseItem& GetUnit(Vec2 position);
    void ReturnUnit(CollectableAnimationBaseItem& unit);
};

}  // namespace Tidewater
