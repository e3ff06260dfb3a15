/*
 * Turns touch records into press, drag, click and wheel calls on UI nodes. A press fixes the node
 * under the finger and its nearest handler; enough movement then picks one node for the drag,
 * which ends the press if that was elsewhere; the lift sends the up, perhaps a click, and the end
 * of the drag. Press, Move and Release share one Pointer per finger, which holds its nodes by Ref
 * from one frame to the next.
 */
#include "platform/input/pointer_dispatcher.h"

#include "platform/render/canvas.h"
#include "platform/render/graphic.h"
#include "platform/runtime/log.h"
#include "platform/runtime/screen.h"
#include "platform/scene/component.h"

namespace Platform {
namespace {

// As a share of the screen's height.
constexpr float kDragThreshold = 0.01f;

// Null gives an empty list, so Send and DispatchWheel need no check of their own.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
    std::vector<Handler*> handlers;
    if (!node) return handlers;
    for (Component* component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(node)) {
        // A handler may end the node's life; the rest of the list is then skipped.
        if (node->IsAlive()) Guard([&] { (handler->*method)(event); });
    }
}

Node* NodeAt(Vec2 screen) {
    const Graphic* graphic = RaycastUi(screen);
    return graphic ? &graphic->GetNode() : nullptr;
}

Node* FindDragTaker(Node* hit, Vec2 direction) {
    Node* nearest = NearestWith<IDragHandler>(hit);
    const auto wants = [direction](const IDragHandler* handler) { return handler->WantsDrag(direction); };
    for (Node* node = nearest; node; node = NearestWith<IDragHandler>(node->Parent())) {
        // All enabled drag handlers on the node must agree before it takes the drag.
        if (std::ranges::all_of(HandlersOn<IDragHandler>(node), wants)) return node;
    }
    return nearest;
}

}  // namespace

Vec2 PointerEvent::PointIn(const Node& node) const {
    return ScreenToLocal(node, position);
}

void PointerDispatcher::Dispatch(const std::vector<Touch>& touches) {
    // Erased one dispatch late, so that IsOverUi still answers in the frame of the lift.
    for (const int finger : std::exchange(_lifted, {})) _pointers.erase(finger);
    for (const Touch& touch : touches) {
        Pointer& pointer = _pointers[touch.FingerId];
        Node* hit = NodeAt(touch.Position);
        pointer.isOverUi = hit != nullptr;
        pointer.event = {touch.FingerId, touch.Position, touch.DeltaPosition, pointer.event.pressPosition};
        if (touch.Phase == TouchPhase::Began) Press(pointer, hit);
        if (touch.Phase == TouchPhase::Moved) Move(pointer);
        if (touch.IsOver()) Release(pointer, touch.Phase == TouchPhase::Ended);
    }
}

void PointerDispatcher::Press(Pointer& pointer, Node* hit) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.hit = hit;
    pointer.pressed = NearestWith<IPointerHandler>(hit);
    // Before the down is sent, so that the old node hears OnDeselect first. A press on nothing
    // clears the selection.
    Select(pointer.pressed.Get());
    Send(NearestWith<IDragHandler>(hit), &IDragHandler::OnPotentialDrag, pointer.event);
    Send(pointer.pressed.Get(), &IPointerHandler::OnPointerDown, pointer.event);
}

void PointerDispatcher::Move(Pointer& pointer) {
    const float distance = glm::distance(pointer.event.position, pointer.event.pressPosition);
    // Measured from the press, so slow movement adds up: at a height of 1000, ten pixels. Once
    // set, hasMoved keeps the search from being repeated, even when no node took the drag.
    if (!pointer.hasMoved && distance >= kDragThreshold * Screen::Height()) BeginDrag(pointer);
    Send(pointer.dragged.Get(), &IDragHandler::OnDrag, pointer.event);
}

void PointerDispatcher::BeginDrag(Pointer& pointer) {
    pointer.hasMoved = true;
    pointer.dragged = FindDragTaker(pointer.hit.Get(), pointer.event.position - pointer.event.pressPosition);
    if (!pointer.dragged) return;
    // Another node takes the finger: the pressed one gets its up now, and with pressed cleared
    // Release sends it neither a second up nor a click.
    if (pointer.pressed != pointer.dragged) {
        Send(std::exchange(pointer.pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, pointer.event);
    }
    // From where the finger was, so that this frame's movement is not lost.
    PointerEvent start = pointer.event;
    // Pressed at x 100, then at 104, now at 120: the drag begins at 104, and Move sends 120 next.
    start.position -= start.delta;
    Send(pointer.dragged.Get(), &IDragHandler::OnBeginDrag, start);
}

void PointerDispatcher::Release(Pointer& pointer, bool mayClick) {
    _lifted.push_back(pointer.event.finger);
    Send(pointer.pressed.Get(), &IPointerHandler::OnPointerUp, pointer.event);
    // Cast again: a squashed button is back at its full size only now.
    if (mayClick && pointer.pressed &&
        pointer.pressed == NearestWith<IPointerHandler>(NodeAt(pointer.event.position))) {
        Send(pointer.pressed.Get(), &IPointerHandler::OnPointerClick, pointer.event);
    }
    Send(pointer.dragged.Get(), &IDragHandler::OnEndDrag, pointer.event);
}

bool PointerDispatcher::DispatchWheel(Vec2 position, float notches) {
    Node* hit = NodeAt(position);
    for (auto* handler : HandlersOn<IWheelHandler>(NearestWith<IWheelHandler>(hit))) handler->OnWheel(notches);
    // Any UI hit counts as taken, even when no node there handles the wheel.
    return hit != nullptr;
}

bool PointerDispatcher::IsOverUi(int finger) const {
    const auto pointer = _pointers.find(finger);
    return pointer != _pointers.end() && pointer->second.isOverUi;
}

void PointerDispatcher::Select(Node* node) {
    if (_selected == node) return;
    IKeyboardHandler* previous = Keyboard();
    // Changed before OnDeselect, so that a handler that asks for the selection sees the new one.
    _selected = node;
    if (previous) Guard([previous] { previous->OnDeselect(); });
}

IKeyboardHandler* PointerDispatcher::Keyboard() const {
    const auto handlers = HandlersOn<IKeyboardHandler>(_selected.Get());
    return handlers.empty() ? nullptr : handlers.front();
}

}  // namespace Platform
