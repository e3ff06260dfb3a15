// How UI components hear of touches. An event goes to the node under the finger or, failing that, to its nearest
// ancestor with an enabled component that implements the interface; every such component of that node gets it.
#pragma once

#include "platform/input/input.h"

namespace Platform {

class Node;

struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};

    // Where the finger is, in the node's own units.
    Vec2 PointIn(const Node& node) const;
};

class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    // Also when a drag takes the finger over, and when the touch is cancelled.
    virtual void OnPointerUp(const PointerEvent& event) {}
    // After OnPointerUp, when the finger lifted over the node that it went down on.
    virtual void OnPointerClick(const PointerEvent& event) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    // A drag that is refused is offered to the ancestors, so a row of cards can scroll inside a list. If all refuse,
    // the nearest gets it.
    virtual bool WantsDrag(Vec2 direction) const { return true; }
    // The finger has gone down, and may yet turn out to tap.
    virtual void OnPotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

// Heard by the selected node only.
class IKeyboardHandler {
public:
    virtual void OnText(std::string_view utf8) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnDeselect() = 0;

protected:
    ~IKeyboardHandler() = default;
};

namespace Input {

// The node whose handler took the last touch-down, if any.
Node* Selected();
void Select(Node* node);

}  // namespace Input
}  // namespace Platform
