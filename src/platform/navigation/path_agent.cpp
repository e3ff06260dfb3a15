#include "platform/navigation/path_agent.h"

#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"

namespace Platform {

REGISTER_COMPONENT(PathAgent);

void PathAgent::Load(const Json& properties) {
    ReadProperty(properties, "speed", _speed);
    ReadProperty(properties, "radius", _radius);
}

void PathAgent::MoveTo(Vec2 destination) {
    _destination = destination;
    _corners = _graph ? _graph->FindPath(GetNode().Position(), destination) : std::vector{destination};
    std::ranges::reverse(_corners);
    _moving = true;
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
    for (float stride = _speed * Time::Delta(); stride > 0 && !_corners.empty();) {
        const float distance = glm::distance(position, _corners.back());
        position = MoveTowards(position, _corners.back(), stride);
        if (distance <= stride) _corners.pop_back();
        stride -= distance;
    }
    GetNode().SetPosition(position);
    _velocity = (position - start) / Time::Delta();
    if (!_corners.empty()) return;
    Stop();
    OnTargetReached();
}

}  // namespace Platform
