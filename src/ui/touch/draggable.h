// A draggable follows the finger and, when it is let go, drops on the nearest of the droppables that it touches.
#pragma once

#include "platform/input/collider.h"
#include "ui/touch/interactable.h"

namespace Tidewater {

class Droppable;

class Draggable : public Component, public IInteractable {
public:
    // The droppables that touch it, in the order they were last entered.
    std::vector<Ref<Droppable>> DropTargets;
    bool IsDragged = false;
    // Set by the board while it is snapped onto a merge partner.
    bool OnMergePosition = false;
    bool ReadyToMerge = false;
    // Set by subclasses while they place it themselves.
    bool OnPositionSetProcess = false;
    std::optional<InputData> LastInputData;

    UpdatingValue<bool>& IsInteractable() override { return _isInteractable; }
    virtual bool CanInteract() const { return !IsDragged; }
    virtual bool CanDrag() const { return _canDrag; }
    virtual void SetCanDrag(bool canDrag) { _canDrag = canDrag; }
    virtual Vec3 CenterPosition() const { return GetNode().Position(); }
    // How far the finger must go to pull it off a merge position.
    virtual float UnFollowDistance() const { return 3; }

    // The data is null when no touch is behind the call; such a drop always fails.
    virtual void OnDrag(const InputData* inputData);
    virtual void OnDrop(const InputData* inputData);
    virtual void FollowTarget(Vec3 targetPosition);
    virtual void DropSuccess(Droppable& droppable) {}
    virtual void DropFailed() {}

    virtual Droppable* GetNearestIDroppable(bool includesSelfFrame) const;
    // Nearest first; the earlier entered on a tie.
    std::vector<Droppable*> GetOrderedByDistanceDropTargets() const;
    void SetLastInputData(const InputData* inputData);

protected:
    Vec2 _targetPositionDifference{0};

private:
    bool _canDrag = true;
    UpdatingValue<bool> _isInteractable{true};
};

class Droppable : public Component, public ITriggerListener {
public:
    Fn<void(Droppable&, Draggable&)> OnDrop;
    // A draggable has left it while it was not active.
    Callback OnInactiveOut;
    bool HasTrackingObject = false;

    virtual bool IsActive() const { return _isActive; }
    virtual void SetIsActive(bool isActive) { _isActive = isActive; }
    virtual Vec3 CenterPosition() const { return GetNode().Position(); }

    virtual void OnEnter(Draggable& draggable);
    // Every fixed step while a draggable touches it. One that does nothing here hears no more of them.
    virtual void OnOver(Draggable& draggable) { IgnoreStays(); }
    virtual void OnOut(Draggable& draggable);
    virtual void Drop(Draggable& draggable);

private:
    // The draggable on the node of a collider in touch, or that it has none among so many components. A stay comes
    // every fixed step, and a search through a node's components costs a cast for each.
    struct Neighbour {
        const Node* node;
        Token existence;
        Draggable* draggable;
        size_t components;
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Draggable* DraggableOn(const Collider& other);

    bool _isActive = true;
    std::vector<Neighbour> _neighbours;
};

// Each has one family of implementations, so the base classes serve as the interfaces.
using IDraggable = Draggable;
using IDroppable = Droppable;

}  // namespace Tidewater
