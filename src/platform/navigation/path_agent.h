// Walks its node to a destination over a grid graph, and reports arrival once: also when it can get no nearer. Where
// the detour is short, it goes round the agents beside it (those of the same parent and graph) that stand still, each
// by the room that it takes up. Template properties: "speed" in units a second, "radius", "room" (the half sizes of the
// ellipse about its feet that others walk round; none when absent).
#pragma once

#include "platform/navigation/grid_graph.h"
#include "platform/runtime/signal.h"
#include "platform/scene/component.h"

namespace Platform {

class PathAgent : public Component {
public:
    // Without a graph the agent walks in a straight line.
    void SetGraph(Ref<GridGraph> graph) { _graph = graph; }
    GridGraph* Graph() const { return _graph.Get(); }

    // Replaces the walk under way, whose arrival is then never reported. Arrival comes on a later frame.
    void MoveTo(Vec2 destination);
    // Ends the walk without a report.
    void Stop();
    void Teleport(Vec2 position);

    bool IsMoving() const { return _moving; }
    Vec2 Destination() const { return _destination; }
    Vec2 Velocity() const { return _velocity; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Radius() const { return _radius; }
    Vec2 Room() const { return _room; }
    void SetRoom(Vec2 room) { _room = room; }
    const ISignal<>& OnArrived() const { return _onArrived; }

protected:
    void Load(const Json& properties) override;
    virtual void OnTargetReached() { _onArrived.Invoke(); }

private:
    void Update() override;
    std::vector<GridGraph::Keepout> StandingOthers() const;

    Ref<GridGraph> _graph;
    // The next corner is last.
    std::vector<Vec2> _corners;
    Vec2 _destination{0};
    Vec2 _velocity{0};
    float _speed = 1.5f;
    float _radius = 0.3f;
    Vec2 _room{0};
    bool _moving = false;
    Signal<> _onArrived;
};

}  // namespace Platform
