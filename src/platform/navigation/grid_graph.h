// Path finding on a grid of square cells, in the world's plane.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/runtime/object.h"

namespace Platform {

class GridGraph final : public Object {
public:
    using NodeId = int;
    // A place that a way keeps clear of where it can, such as where someone stands: the rounded box of these half
    // sizes about the centre (a superellipse, |x|^4 + |y|^4 < 1). A way that goes deeper into one costs more.
    struct Keepout {
        Vec2 centre;
        Vec2 halfSize;
        // 1 on the rim, less inside.
        float Reach(Vec2 point) const;
        bool Contains(Vec2 point) const { return Reach(point) < 1; }
    };

    // Every node is walkable until the first scan.
    GridGraph(Rect bounds, float nodeSize);

    // Asks, for the centre of every cell, whether an obstacle is there.
    void Scan(const std::function<bool(Vec2)>& isBlocked);
    // The same as asking whether the centre lies in any of the boxes, edges included, but it visits only the cells
    // that each box covers.
    void Scan(std::span<const Rect> obstacles);

    // Walkable or not; a point outside the grid gives a node on its edge.
    NodeId Nearest(Vec2 point) const;
    Vec2 PositionOf(NodeId node) const;
    bool IsWalkable(NodeId node) const { return _areas[node] != kBlocked; }
    // Both are walkable and connected.
    bool IsPathPossible(NodeId from, NodeId to) const { return IsWalkable(from) && _areas[from] == _areas[to]; }

    // The corners of a short way from `from` (not included), round the keepouts where the detour is short; its
    // straight stretches go no deeper into a keepout than their ends. It ends on `to`, or as near to it as one can
    // walk. A start inside an obstacle first steps out of it.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to, std::span<const Keepout> keepouts = {}) const;

private:
    static constexpr int kBlocked = -1;
    static constexpr int kAnyArea = -2;

    template <class Visit>
    void ForEachNeighbour(NodeId node, const Visit& visit) const;
    // -1 when there is none.
    NodeId NearestInArea(Vec2 point, int area) const;
    // Numbers the connected areas of the walkable nodes, which are 0 when this starts.
    void FindAreas();
    std::vector<NodeId> Search(NodeId start, NodeId goal, std::span<const Keepout> keepouts) const;
    bool IsClear(Vec2 from, Vec2 to, std::span<const Keepout> keepouts) const;

    Vec2 _origin;
    float _nodeSize;
    Vec2i _size;
    // For each node, the number of its connected area.
    std::vector<int> _areas;
};

}  // namespace Platform
