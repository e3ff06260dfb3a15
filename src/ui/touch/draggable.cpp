#include "ui/touch/draggable.h"

namespace Tidewater {

REGISTER_COMPONENT(Draggable);
REGISTER_COMPONENT(Droppable);

void Draggable::SetLastInputData(const InputData* inputData) {
    LastInputData = inputData ? std::optional(*inputData) : std::nullopt;
}

void Draggable::OnDrag(const InputData* inputData) {
    SetLastInputData(inputData);
    IsDragged = true;
    GetNode().SetAsLastSibling();
    if (LastInputData) _targetPositionDifference = GetNode().Position() - LastInputData->Position;
}

void Draggable::FollowTarget(Vec3 targetPosition) {
    if (OnPositionSetProcess || !CanDrag()) return;
    const Vec2 target = Vec2(targetPosition) + _targetPositionDifference;
    if (!OnMergePosition) {
        GetNode().SetPosition(target);
    } else if (glm::distance(Vec2(GetNode().Position()), target) > UnFollowDistance()) {
        OnMergePosition = false;
        ReadyToMerge = false;
    }
}

void Draggable::OnDrop(const InputData* inputData) {
    SetLastInputData(inputData);
    IsDragged = false;
    OnMergePosition = false;
    // A partner that left while this hovered over it would leave the mark for good, and a marked unit ignores taps.
    // A merge that this drop starts marks both units again.
    ReadyToMerge = false;
    std::erase(DropTargets, nullptr);
    if (Droppable* target = inputData && !DropTargets.empty() ? GetNearestIDroppable(true) : nullptr) {
        target->Drop(*this);
    } else {
        DropFailed();
    }
    _targetPositionDifference = Vec2(0);
}

Droppable* Draggable::GetNearestIDroppable(bool) const {
    const auto targets = GetOrderedByDistanceDropTargets();
    return targets.empty() ? nullptr : targets.front();
}

std::vector<Droppable*> Draggable::GetOrderedByDistanceDropTargets() const {
    std::vector<Droppable*> targets;
    for (const auto& target : DropTargets) {
        if (target) targets.push_back(target.Get());
    }
    std::ranges::stable_sort(targets, {}, [center = Vec2(CenterPosition())](const Droppable* target) {
        return glm::distance(center, Vec2(target->CenterPosition()));
    });
    return targets;
}

void Droppable::OnEnter(Draggable& draggable) {
    if (!IsActive()) return;
    std::erase(draggable.DropTargets, this);
    draggable.DropTargets.emplace_back(this);
    HasTrackingObject = true;
}

void Droppable::OnOut(Draggable& draggable) {
    if (!IsActive()) return OnInactiveOut();
    if (std::erase(draggable.DropTargets, this) > 0) HasTrackingObject = false;
}

void Droppable::Drop(Draggable& draggable) {
    OnDrop(*this, draggable);
    draggable.DropSuccess(*this);
}

void Droppable::OnTriggerEnter(Collider& other) {
    if (auto* draggable = other.GetNode().GetComponent<Draggable>()) OnEnter(*draggable);
}

void Droppable::OnTriggerStay(Collider& other) {
    if (auto* draggable = DraggableOn(other)) OnOver(*draggable);
}

void Droppable::OnTriggerExit(Collider& other) {
    std::erase_if(_neighbours, [&other](const Neighbour& known) { return known.node == &other.GetNode(); });
    if (auto* draggable = other.GetNode().GetComponent<Draggable>()) OnOut(*draggable);
}

// A node only ever gains components, and loses them only as it is freed: the first draggable found on it stays the
// first, and one that had none still has none while it holds no more components than then.
Draggable* Droppable::DraggableOn(const Collider& other) {
    const Node& node = other.GetNode();
    const auto known = std::ranges::find_if(_neighbours, [&node](const Neighbour& neighbour) {
        return neighbour.node == &node && neighbour.existence.IsAlive();
    });
    if (known != _neighbours.end() && (known->draggable || known->components == node.Components().size()))
        return known->draggable;
    // Those freed without an exit go too.
    std::erase_if(_neighbours, [&node](const Neighbour& neighbour) {
        return neighbour.node == &node || !neighbour.existence.IsAlive();
    });
    Draggable* draggable = node.GetComponent<Draggable>();
    _neighbours.push_back({&node, node.Existence(), draggable, node.Components().size()});
    return draggable;
}

}  // namespace Tidewater
