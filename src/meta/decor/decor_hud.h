// The small HUDs that float over decors, and the pool that lends them.
#pragma once

#include "core/object_pool.h"
#include "locations/estate/decor_state.h"

namespace Tidewater {

class AlternativeDecorSelectionButton;
class ToDoStarButton;

class DecorHudBase : public Component {
public:
    void Init(std::string decorId, DecorStatePtr state) {
        DecorId = std::move(decorId);
        MetaSceneZoneItemData = std::move(state);
    }

    std::string DecorId;
    DecorStatePtr MetaSceneZoneItemData;
};

class DecorHud final : public DecorHudBase {
public:
    Tidewater::ToDoStarButton& ToDoStarButton() const;
};

class AlternativeDecorHud final : public DecorHudBase {
public:
    AlternativeDecorSelectionButton& SelectButton() const;
};

class DecorHudFactory final : public ObjectPool<DecorHudBase> {
public:
    DecorHudBase& GetUnit(Node& target);
    // Null is ignored.
    void ReturnUnit(DecorHudBase* unit);
};

}  // namespace Tidewater
