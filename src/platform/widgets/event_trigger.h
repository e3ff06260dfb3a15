// Hands the drags on a node to listeners. It shares them with a scroll view on the same node.
#pragma once

#include "platform/input/pointer.h"
#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace Platform {

class EventTrigger final : public Component, public IDragHandler {
public:
    Signal<const PointerEvent&> DragBegan;
    Signal<const PointerEvent&> Dragged;
    Signal<const PointerEvent&> DragEnded;

    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Invoke(event); }
};

}  // namespace Platform
