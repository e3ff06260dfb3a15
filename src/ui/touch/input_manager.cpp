/*
 * Turns touches into calls on the scene objects under them. Step passes each touch on by its
 * phase: a press picks a hit and starts a drag or hits a Hittable, a move goes to the dragged
 * object, and a release drops it. The current hit and draggable are shared by all fingers, so one
 * object at most is tracked as dragged. UnitsInteractableChangeManager works apart from this and
 * switches the units' interactable state off and back.
 */
#include "ui/touch/input_manager.h"

#include "core/time/frame_hooks.h"
#include "platform/render/camera.h"
#include "platform/runtime/clock.h"
#include "ui/touch/swipeable.h"

namespace Tidewater {
namespace {

constexpr double kFastClickMilliseconds = 150;

}  // namespace

InputManager::InputManager(Node& parent, Camera& mainCamera) : _mainCamera(mainCamera) {
    Node::Create("InputManager", &parent).AddComponent<SceneUpdate>().Init("InputManager", Bind(&InputManager::Step));
}

void InputManager::Step() {
    for (const Touch& touch : _touchManager.GetTouches()) {
        if (touch.Phase == TouchPhase::Began) OnTouchDown(touch);
        if (touch.Phase == TouchPhase::Moved) OnTouchMoved(touch);
        if (touch.Phase == TouchPhase::Ended) OnTouchUp(touch);
    }
}

void InputManager::OnTouchDown(const Touch& touch) {
    const auto hits = NonUiRaycastHitGetter::GetNonUiHitCollider(touch, *_mainCamera);
    // No value and an empty list differ: the first ends here, while the second still records the
    // time of the touch below.
    if (!hits) return;
    // A further touch during a drag starts nothing new; it only replaces the current hit.
    if (!hits->empty() && _currentDraggable) {
        _currentHit = hits->back();
    } else if (!hits->empty()) {
        // The nearest is taken even when it cannot be dragged, so that it hears of the release.
        _currentHit = hits->front();
        // Held by a Ref because OnDrag may remove the object; the current draggable is then set to
        // null.
        if (const Ref<Draggable> draggable(_currentHit.Collider->GetNode().GetComponent<Draggable>());
            IsInteractable(draggable.Get())) {
            const InputData inputData = GetInputData(touch, _currentHit);
            draggable->OnDrag(&inputData);
            SetCurrentDraggable(draggable.Get());
        } else {
            // Offers the touch to the hits in order, from the nearest, until one takes it.
            for (const RaycastHit& hit : *hits) {
                if (hit.Collider && HandlingHitColliderSceneObject(GetInputData(touch, hit))) break;
            }
        }
    }
    // Written last, so that GetInputData above still measures from the finger's previous press.
    _lastTouchDateTimes[touch.FingerId] = Clock::Now();
}

void InputManager::OnTouchMoved(const Touch& touch) {
    if (!_currentDraggable) return;
    const Vec3 point(_mainCamera->ScreenToWorld(touch.Position), 0);
    auto* swipeable = dynamic_cast<Swipeable*>(_currentDraggable.Get());
    if (!swipeable) return _currentDraggable->FollowTarget(point);
    // Once this answers true the drag ends without OnDrop, and the release finds nothing left to
    // drop.
    if (swipeable->CheckSwipeSide(point)) SetCurrentDraggable(nullptr);
}

void InputManager::OnTouchUp(const Touch& touch) {
    if (!_currentHit.Collider) return;
    const InputData inputData = GetInputData(touch, _currentHit);
    if (_currentDraggable) _currentDraggable->OnDrop(&inputData);
    SetCurrentDraggable(nullptr);
}

bool InputManager::HandlingHitColliderSceneObject(const InputData& inputData) {
    const Node& node = *inputData.AffectedSceneObject;
    // A draggable goes before a hittable on the same node; one that is not interactable lets the
    // hittable have the touch.
    if (const Ref<Draggable> draggable(node.GetComponent<Draggable>()); IsInteractable(draggable.Get())) {
        draggable->OnDrag(&inputData);
        // One that cannot be dragged still hears OnDrag, but is not tracked from here and so gets
        // no moves.
        if (draggable && draggable->CanDrag()) SetCurrentDraggable(draggable.Get());
        return true;
    }
    auto* hittable = node.GetComponent<Hittable>();
    if (!IsInteractable(hittable)) return false;
    hittable->OnHit(inputData);
    return true;
}

InputData InputManager::GetInputData(const Touch& touch, const RaycastHit& hit) const {
    const DateTime now = Clock::Now();
    // On release this is the length of the press: 100 ms makes a fast click, 150 ms does not.
    const double sinceTouchDown = (now - GetLastTouchDateTime(touch)).TotalMilliseconds();
    return {Vec3(hit.Point, 0), sinceTouchDown < kFastClickMilliseconds, touch, hit.Collider->GetNode(), now};
}

DateTime InputManager::GetLastTouchDateTime(const Touch& touch) const {
    const auto last = _lastTouchDateTimes.find(touch.FingerId);
    // A finger not seen before counts as pressed an hour ago, far too long for a fast click.
    return last != _lastTouchDateTimes.end() ? last->second : Clock::Now().AddHours(-1);
}

void InputManager::ForceDropCurrentDraggable() {
    if (!_currentDraggable) return;
    _currentDraggable->OnDrop(nullptr);
    SetCurrentDraggable(nullptr);
}

void InputManager::SetCurrentDraggable(Draggable* draggable) {
    _currentDraggable = draggable;
    // Raised even if the value is the same, so a release with nothing dragged may report null
    // again.
    _onDraggableChanged.Invoke(draggable);
}

bool InputManager::IsInteractable(IInteractable* interactable) {
    // Null is accepted, so callers can pass the result of GetComponent straight in.
    return interactable && interactable->IsInteractable().Value();
}

void UnitsInteractableChangeManager::DisableUnitsInteractableState(const IInteractable* exceptionUnit) {
    for (IInteractable* unit : _getAllUnits()) {
        if (unit != exceptionUnit) unit->IsInteractable().Set(false);
    }
}

void UnitsInteractableChangeManager::EnableUnitsInteractableState() {
    // Goes back to each unit's previous value instead of simply to true.
    for (IInteractable* unit : _getAllUnits()) unit->IsInteractable().Set(unit->IsInteractable().PreviousValue());
}

}  // namespace Tidewater
