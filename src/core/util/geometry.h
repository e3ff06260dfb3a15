// Polygons, spirals, directions and the shape of the screen.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "platform/runtime/math.h"

namespace Tidewater {

// Its vertices, and the points it is asked about, are cut to integers.
class CustomPolygon {
public:
    using Point = Vec2i;

    CustomPolygon() = default;
    explicit CustomPolygon(const std::vector<Vec2>& points) : _polygon(points.begin(), points.end()) {}
    explicit CustomPolygon(std::vector<Point> points) : _polygon(std::move(points)) {}

    // A point on an edge is inside.
    bool IsInside(Vec2 point) const;
    // The nearest vertex; the earliest of equally near ones.
    Vec2 GetNearestPoint(Vec2 target) const;

    // 0 on one line, 1 clockwise, 2 counter-clockwise.
    static int Orientation(Point p, Point q, Point r);
    // Whether q is within the bounding box of p and r.
    static bool OnSegment(Point p, Point q, Point r);
    static bool DoIntersect(Point p1, Point q1, Point p2, Point q2);

private:
    std::vector<Point> _polygon;
};

namespace CommonMath {

// `sides` points, the centre first. The rotation is in whole turns.
std::vector<Vec3> GetPositionFromCenterBySpiral(Vec3 center, float radius, int sides, float coils, float rotation);

}  // namespace CommonMath

namespace AngleUtil {

// In degrees: 0 when B is straight below A, 90 to its right, 180 above, 270 to its left.
float GetAngle(Vec2 pointA, Vec2 pointB);

}  // namespace AngleUtil

// With width priority a ratio is width to height, and otherwise height to width. The normal screen is 9:16.
namespace CameraCommonUtil {

bool IsTallScreen();
bool IsWideScreen();
float GetCurrentAspectRatio(bool isWidthPriority);
float GetNormalAspectRatio(bool isWidthPriority);
float GetDifference(bool isWidthPriority);

}  // namespace CameraCommonUtil
}  // namespace Tidewater
