#include "platform/navigation/grid_graph.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace Platform {

GridGraph::GridGraph(Rect bounds, float nodeSize)
    : _origin(bounds.min),
      _nodeSize(nodeSize),
      _size(glm::max(glm::ceil(bounds.Size() / nodeSize), Vec2(1))),
      _areas(_size.x * _size.y, 0) {}

// Eight ways, but never across the corner of an obstacle.
template <class Visit>
void GridGraph::ForEachNeighbour(NodeId node, const Visit& visit) const {
    const int x = node % _size.x;
    const int y = node / _size.x;
    const auto isOpen = [this](int x, int y) {
        return x >= 0 && y >= 0 && x < _size.x && y < _size.y && IsWalkable(y * _size.x + x);
    };
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx || dy) && isOpen(x + dx, y + dy) && isOpen(x + dx, y) && isOpen(x, y + dy)) {
                visit(node + dy * _size.x + dx, dx && dy ? 1.4142f : 1.f);
            }
        }
    }
}

void GridGraph::Scan(const std::function<bool(Vec2)>& isBlocked) {
    for (NodeId node = 0; node < std::ssize(_areas); ++node) _areas[node] = isBlocked(PositionOf(node)) ? kBlocked : 0;
    FindAreas();
}

void GridGraph::Scan(std::span<const Rect> obstacles) {
    // The centres along each axis, worked out as PositionOf does, so that a centre on a box's edge counts the same.
    std::vector<float> columns(_size.x), rows(_size.y);
    for (int x = 0; x < _size.x; ++x) columns[x] = PositionOf(x).x;
    for (int y = 0; y < _size.y; ++y) rows[y] = PositionOf(y * _size.x).y;
    const auto covered = [](const std::vector<float>& centres, float min, float max) {
        return std::pair(std::ranges::lower_bound(centres, min) - centres.begin(),
                         std::ranges::upper_bound(centres, max) - centres.begin());
    };
    std::ranges::fill(_areas, 0);
    for (const Rect& box : obstacles) {
        const auto [left, right] = covered(columns, box.min.x, box.max.x);
        const auto [bottom, top] = covered(rows, box.min.y, box.max.y);
        for (auto y = bottom; y < top; ++y) {
            std::fill(_areas.begin() + y * _size.x + left, _areas.begin() + y * _size.x + std::max(left, right),
                      kBlocked);
        }
    }
    FindAreas();
}

void GridGraph::FindAreas() {
    constexpr int kUnvisited = 0;
    const NodeId count = _areas.size();
    int area = kUnvisited;
    std::vector<NodeId> open;
    for (NodeId seed = 0; seed < count; ++seed) {
        if (_areas[seed] != kUnvisited) continue;
        _areas[seed] = ++area;
        for (open.assign(1, seed); !open.empty();) {
            const NodeId node = open.back();
            open.pop_back();
            ForEachNeighbour(node, [&](NodeId next, float) {
                if (std::exchange(_areas[next], area) == kUnvisited) open.push_back(next);
            });
        }
    }
}

GridGraph::NodeId GridGraph::Nearest(Vec2 point) const {
    const Vec2i cell = glm::clamp(glm::floor((point - _origin) / _nodeSize), Vec2(0), Vec2(_size - 1));
    return cell.y * _size.x + cell.x;
}

Vec2 GridGraph::PositionOf(NodeId node) const {
    return {_origin.x + (node % _size.x + 0.5f) * _nodeSize, _origin.y + (node / _size.x + 0.5f) * _nodeSize};
}

GridGraph::NodeId GridGraph::NearestInArea(Vec2 point, int area) const {
    const auto fits = [this, area](NodeId node) { return area == kAnyArea ? IsWalkable(node) : _areas[node] == area; };
    if (fits(Nearest(point))) return Nearest(point);
    NodeId best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (NodeId node = 0; node < std::ssize(_areas); ++node) {
        if (!fits(node)) continue;
        const float distance = glm::distance(point, PositionOf(node));
        if (distance < bestDistance) std::tie(best, bestDistance) = std::pair(node, distance);
    }
    return best;
}

// A*, between two nodes of one area.
std::vector<GridGraph::NodeId> GridGraph::Search(NodeId start, NodeId goal) const {
    std::vector<float> costs(_areas.size(), std::numeric_limits<float>::max());
    std::vector<NodeId> previous(_areas.size(), -1);
    using Candidate = std::pair<float, NodeId>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    costs[start] = 0;
    open.push({0, start});
    while (open.top().second != goal) {
        const NodeId node = open.top().second;
        open.pop();
        ForEachNeighbour(node, [&](NodeId next, float step) {
            if (costs[node] + step >= costs[next]) return;
            costs[next] = costs[node] + step;
            previous[next] = node;
            open.push({costs[next] + glm::distance(PositionOf(next), PositionOf(goal)) / _nodeSize, next});
        });
    }
    std::vector<NodeId> nodes;
    for (NodeId node = goal; node != -1; node = previous[node]) nodes.push_back(node);
    std::ranges::reverse(nodes);
    return nodes;
}

bool GridGraph::IsClear(Vec2 from, Vec2 to) const {
    const int samples = 1 + glm::distance(from, to) / (_nodeSize / 4);
    for (int i = 0; i <= samples; ++i) {
        if (!IsWalkable(Nearest(Lerp(from, to, static_cast<float>(i) / samples)))) return false;
    }
    return true;
}

std::vector<Vec2> GridGraph::FindPath(Vec2 from, Vec2 to) const {
    const NodeId start = NearestInArea(from, kAnyArea);
    if (start < 0) return {};
    const NodeId goal = NearestInArea(to, _areas[start]);
    std::vector<Vec2> points;
    for (const NodeId node : Search(start, goal)) points.push_back(PositionOf(node));
    if (goal == Nearest(to)) points.back() = to;

    // Keeps only the points at which the straight line would meet an obstacle.
    std::vector<Vec2> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size() && IsClear(corners.empty() ? from : corners.back(), points[i + 1])) continue;
        corners.push_back(points[i]);
    }
    return corners;
}

}  // namespace Platform
