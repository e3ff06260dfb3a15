/*
 * Passes enter, out and drop events to the callbacks given to Init, which must therefore run
 * before any drag.
 */
#include "board/engine/cells/inventory_frame.h"

namespace Tidewater {

REGISTER_COMPONENT(InventoryFrame);

void InventoryFrame::Init(Fn<void(Draggable&)> moveToInventoryAction, Callback onEnter, Callback onOut) {
    _moveToInventoryAction = std::move(moveToInventoryAction);
    _onEnter = std::move(onEnter);
    _onOut = std::move(onOut);
}

void InventoryFrame::OnEnter(Draggable& draggable) {
    _onEnter();
    Droppable::OnEnter(draggable);
}

void InventoryFrame::OnOut(Draggable& draggable) {
    _onOut();
    Droppable::OnOut(draggable);
}

void InventoryFrame::Drop(Draggable& draggable) {
    _moveToInventoryAction(draggable);
    // Drop ends the hover state itself, after the move, without going through OnOut.
    _onOut();
}

}  // namespace Tidewater
