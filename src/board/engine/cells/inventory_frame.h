// Where a unit dragged off the board goes into the inventory: the bag on the board's HUD places it over itself. It
// lives in the world, where the units are dragged, and never holds a unit itself.
#pragma once

#include "core/prelude.h"
#include "ui/touch/draggable.h"

namespace Tidewater {

class InventoryFrame final : public Droppable {
public:
    void Init(Fn<void(Draggable&)> moveToInventoryAction, Callback onEnter, Callback onOut);

    void OnEnter(Draggable& draggable) override;
    void OnOut(Draggable& draggable) override;
    void Drop(Draggable& draggable) override;

private:
    Fn<void(Draggable&)> _moveToInventoryAction;
    Callback _onEnter;
    Callback _onOut;
};

}  // namespace Tidewater
