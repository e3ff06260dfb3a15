#include "core/util/geometry.h"

#include "platform/runtime/screen.h"

namespace Tidewater {

bool CustomPolygon::IsInside(Vec2 point) const {
    if (_polygon.size() < 3) return false;
    const Point p(point);
    bool inside = false;
    for (size_t i = 0; i < _polygon.size(); ++i) {
        const Point from = _polygon[i];
        const Point to = _polygon[(i + 1) % _polygon.size()];
        const int side = Orientation(from, to, p);
        if (side == 0 && OnSegment(from, p, to)) return true;
        // A ray to the right. Edges are half-open, so that a vertex on the ray counts once.
        const bool spansRay = (from.y > p.y) != (to.y > p.y);
        if (spansRay && side == (to.y > from.y ? 2 : 1)) inside = !inside;
    }
    return inside;
}

Vec2 CustomPolygon::GetNearestPoint(Vec2 target) const {
    if (_polygon.empty()) return target;
    return std::ranges::min(_polygon, {}, [target](Point vertex) { return glm::distance(Vec2(vertex), target); });
}

int CustomPolygon::Orientation(Point p, Point q, Point r) {
    const int64_t left = (int64_t{q.y} - p.y) * (int64_t{r.x} - q.x);
    const int64_t right = (int64_t{q.x} - p.x) * (int64_t{r.y} - q.y);
    return left == right ? 0 : left > right ? 1 : 2;
}

bool CustomPolygon::OnSegment(Point p, Point q, Point r) {
    return glm::clamp(q, glm::min(p, r), glm::max(p, r)) == q;
}

bool CustomPolygon::DoIntersect(Point p1, Point q1, Point p2, Point q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    return (o1 != o2 && o3 != o4) || (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, q2, q1)) ||
           (o3 == 0 && OnSegment(p2, p1, q2)) || (o4 == 0 && OnSegment(p2, q1, q2));
}

std::vector<Vec3> CommonMath::GetPositionFromCenterBySpiral(Vec3 center, float radius, int sides, float coils,
                                                            float rotation) {
    std::vector<Vec3> points{center};
    for (int i = 1; i < sides; ++i) {
        const float angle = (rotation + coils / sides * i) * 2 * kPi;
        points.push_back(center + Vec3(std::cos(angle), std::sin(angle), 0) * (radius / sides * i));
    }
    return points;
}

float AngleUtil::GetAngle(Vec2 pointA, Vec2 pointB) {
    const float degrees = std::atan2(pointB.x - pointA.x, pointA.y - pointB.y) / kRadiansPerDegree;
    return degrees < 0 ? std::fmod(degrees + 360, 360.f) : degrees;
}

bool CameraCommonUtil::IsTallScreen() {
    return GetCurrentAspectRatio(false) >= 2;
}

bool CameraCommonUtil::IsWideScreen() {
    return GetCurrentAspectRatio(false) < 1.6f;
}

float CameraCommonUtil::GetCurrentAspectRatio(bool isWidthPriority) {
    const Vec2 size = Screen::Size();
    return isWidthPriority ? size.x / size.y : size.y / size.x;
}

float CameraCommonUtil::GetNormalAspectRatio(bool isWidthPriority) {
    return isWidthPriority ? 0.5625f : 1.7777778f;
}

float CameraCommonUtil::GetDifference(bool isWidthPriority) {
    return GetNormalAspectRatio(isWidthPriority) / GetCurrentAspectRatio(isWidthPriority);
}

}  // namespace Tidewater
