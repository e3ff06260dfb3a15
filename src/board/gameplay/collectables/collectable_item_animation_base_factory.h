// A pool of flying pictures.
#pragma once

#include "board/engine/unit_type.h"
#include "board/gameplay/collectables/collectable_items.h"
#include "core/object_pool.h"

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
