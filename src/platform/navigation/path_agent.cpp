/*
 * MoveTo plans the whole way once and Update walks it off, a stride a frame, until no corners are
 * left. Agents that stop or set off in the meantime change nothing until the next MoveTo. The
 * corners, the velocity and the moving flag are cleared together in Stop, which arrival and
 * Teleport also go through.
 */
#include "platform/navigation/path_agent.h"

#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"

namespace Platform {

REGISTER_COMPONENT(PathAgent);

void PathAgent::Load(const Json& properties) {
    ReadProperty(properties, "speed", _speed);
    ReadProperty(properties, "radius", _radius);
    ReadProperty(properties, "room", _room);
}

void PathAgent::MoveTo(Vec2 destination) {
    _destination = destination;
    _corners =
        _graph ? _graph->FindPath(GetNode().Position(), destination, StandingOthers()) : std::vector{destination};
    std::ranges::reverse(_corners);
    // Set even when no way was found: the next Update then finds no corners and reports arrival on
    // the spot.
    _moving = true;
}

std::vector<GridGraph::Keepout> PathAgent::StandingOthers() const {
    std::vector<GridGraph::Keepout> others;
    const Node* parent = GetNode().Parent();
    if (!parent) return others;
    for (const Node* sibling : parent->Children()) {
        const auto* other = sibling->GetComponent<PathAgent>();
        if (!other || other == this || other->_graph.Get() != _graph.Get() || other->_moving ||
            !sibling->IsActiveInHierarchy() || other->_room.x <= 0 || other->_room.y <= 0)
            continue;
        // Grown by this agent's own radius, since the way is planned for its centre: a room of 0.5
        // by 0.3 and a radius of 0.3 keep it out of 0.8 by 0.6.
        others.push_back({Vec2(sibling->Position()), other->_room + _radius});
    }
    return others;
}

void PathAgent::Stop() {
    _corners.clear();
    _velocity = Vec2(0);
    _moving = false;
}

void PathAgent::Teleport(Vec2 position) {
    Stop();
    _destination = position;
    GetNode().SetPosition(position);
}

void PathAgent::Update() {
    if (!_moving || Time::Delta() <= 0) return;
    const Vec2 start = GetNode().Position();
    Vec2 position = start;
    // One frame may pass several corners. With a stride of 1 and the next corner 0.4 away, 0.6 is
    // left for the stretch after it.
    for (float stride = _speed * Time::Delta(); stride > 0 && !_corners.empty();) {
        const float distance = glm::distance(position, _corners.back());
        position = MoveTowards(position, _corners.back(), stride);
        if (distance <= stride) _corners.pop_back();
        stride -= distance;
    }
    GetNode().SetPosition(position);
    _velocity = (position - start) / Time::Delta();
    if (!_corners.empty()) return;
    // Stops before it reports, so that a MoveTo made by a listener is not wiped out.
    Stop();
    OnTargetReached();
}

}  // namespace Platform
