// Turns touches into calls on what lies under the finger. Each location makes one, and it runs every frame until the
// location's nodes, or the manager itself, are gone.
#pragma once

#include <map>

#include "core/events/safe_action.h"
#include "ui/touch/draggable.h"

namespace Tidewater {

class IInputManager {
public:
    virtual ~IInputManager() = default;
    // With what is held now, or null.
    virtual const ISafeAction<Draggable*>& OnDraggableChanged() const = 0;
};

class InputManager final : public Object, public IInputManager {
public:
    InputManager(Node& parent, Camera& mainCamera);

    const ISafeAction<Draggable*>& OnDraggableChanged() const override { return _onDraggableChanged; }
    Draggable* CurrentDraggable() const { return _currentDraggable.Get(); }
    void ForceDropCurrentDraggable();
    // An hour ago for a finger that has not been down yet.
    DateTime GetLastTouchDateTime(const Touch& touch) const;
    static bool IsInteractable(IInteractable* interactable);

private:
    void Step();
    void OnTouchDown(const Touch& touch);
    void OnTouchMoved(const Touch& touch);
    void OnTouchUp(const Touch& touch);
    bool HandlingHitColliderSceneObject(const InputData& inputData);
    InputData GetInputData(const Touch& touch, const RaycastHit& hit) const;
    void SetCurrentDraggable(Draggable* draggable);

    Ref<Camera> _mainCamera;
    TouchManager _touchManager;
    SafeAction<Draggable*> _onDraggableChanged;
    std::map<int, DateTime> _lastTouchDateTimes;
    Ref<Draggable> _currentDraggable;
    RaycastHit _currentHit;
};

// Lets a tutorial leave one unit of the board touchable, and undo that.
class UnitsInteractableChangeManager final {
public:
    explicit UnitsInteractableChangeManager(Fn<std::vector<IInteractable*>()> getAllUnits)
        : _getAllUnits(std::move(getAllUnits)) {}

    void DisableUnitsInteractableState(const IInteractable* exceptionUnit);
    // Gives every unit its previous value back.
    void EnableUnitsInteractableState();

private:
    Fn<std::vector<IInteractable*>()> _getAllUnits;
};

}  // namespace Tidewater
