#include "platform/navigation/grid_graph.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace Platform {

namespace {
// What a step deep in a keepout costs on top of the step, in steps: a detour of up to this much is taken. Nearer its
// rim, a step costs less.
constexpr float kKeepoutStepCost = 4;
// How far inside an end a keepout that would hold it ends, as a share of the end's distance.
constexpr float kEndsClearance = 0.95f;
// So that a straight line between two points on a keepout's rim may bulge in a little.
constexpr float kReachSlack = 0.05f;

// 0 outside every keepout, rising to 1 halfway in.
float Depth(std::span<const GridGraph::Keepout> keepouts, Vec2 point) {
    float depth = 0;
    for (const GridGraph::Keepout& keepout : keepouts) depth = std::max(depth, 2 * (1 - keepout.Reach(point)));
    return std::min(depth, 1.f);
}
}  // namespace

float GridGraph::Keepout::Reach(Vec2 point) const {
    if (halfSize.x <= 0 || halfSize.y <= 0) return std::numeric_limits<float>::infinity();
    const Vec2 away = (point - centre) / halfSize;
    const Vec2 squared = away * away;
    return std::sqrt(std::sqrt(glm::dot(squared, squared)));
}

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
std::vector<GridGraph::NodeId> GridGraph::Search(NodeId start, NodeId goal, std::span<const Keepout> keepouts) const {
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
            step *= 1 + kKeepoutStepCost * Depth(keepouts, PositionOf(next));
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

// Nor deeper into a keepout than either end of the line is.
bool GridGraph::IsClear(Vec2 from, Vec2 to, std::span<const Keepout> keepouts) const {
    std::vector<float> floors;
    for (const Keepout& keepout : keepouts)
        floors.push_back(std::min({1.f, keepout.Reach(from), keepout.Reach(to)}) - kReachSlack);
    const int samples = 1 + glm::distance(from, to) / (_nodeSize / 4);
    for (int i = 0; i <= samples; ++i) {
        const Vec2 point = Lerp(from, to, static_cast<float>(i) / samples);
        if (!IsWalkable(Nearest(point))) return false;
        for (size_t k = 0; k < keepouts.size(); ++k) {
            if (keepouts[k].Reach(point) < floors[k]) return false;
        }
    }
    return true;
}

std::vector<Vec2> GridGraph::FindPath(Vec2 from, Vec2 to, std::span<const Keepout> keepouts) const {
    const NodeId start = NearestInArea(from, kAnyArea);
    if (start < 0) return {};
    const NodeId goal = NearestInArea(to, _areas[start]);
    // The way is dearer the deeper it goes into a keepout, so it leaves one that holds its start. Straightened, it
    // goes no deeper into one than either of its ends is.
    std::vector<Keepout> kept;
    for (Keepout keepout : keepouts) {
        for (const Vec2 end : {from, to}) {
            const float reach = keepout.Reach(end);
            if (reach < 1) keepout.halfSize *= reach * kEndsClearance;
        }
        if (glm::min(keepout.halfSize.x, keepout.halfSize.y) > _nodeSize / 2) kept.push_back(keepout);
    }
    std::vector<Vec2> points;
    for (const NodeId node : Search(start, goal, keepouts)) points.push_back(PositionOf(node));
    if (goal == Nearest(to)) points.back() = to;

    // Keeps only the points at which the straight line would meet an obstacle, or cut into a keepout that the way
    // goes round.
    std::vector<Vec2> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size() && IsClear(corners.empty() ? from : corners.back(), points[i + 1], kept)) continue;
        corners.push_back(points[i]);
    }
    return corners;
}

}  // namespace Platform
