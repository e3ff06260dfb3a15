/*
 * Flattens the given points into short straight segments and stores beside each vertex its
 * distance from the start. Queries bring a distance into the path's range, find its segment by
 * binary search and interpolate within it. The two lists grow together, so an index means the same
 * vertex in both.
 */
#include "platform/tween/path.h"

#include <limits>

namespace Platform {
namespace {

constexpr int kSamplesPerSpan = 16;

// The Catmull-Rom span from b to c.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

MotionPath::MotionPath(const std::vector<Vec2>& points, Shape shape) {
    for (size_t i = 0; i < points.size(); ++i) {
        Extend(points[i]);
        if (shape == Shape::Straight || i + 1 == points.size()) continue;
        // The first and last points stand in for the neighbours they lack, so the curve still
        // passes through both ends.
        const Vec2 before = points[i == 0 ? 0 : i - 1];
        const Vec2 after = points[std::min(i + 2, points.size() - 1)];
        for (int sample = 1; sample < kSamplesPerSpan; ++sample) {
            Extend(Spline(before, points[i], points[i + 1], after, static_cast<float>(sample) / kSamplesPerSpan));
        }
    }
}

Vec2 MotionPath::PointAt(float distance, EndOfPath end) const {
    // A path with length has at least two vertices, which the segment search needs; without
    // length, wrapping would also divide by zero.
    if (Length() == 0) return _points.empty() ? Vec2(0) : _points.front();
    distance = Wrap(distance, end);
    const size_t i = SegmentEnd(distance);
    return Lerp(_points[i - 1], _points[i], InverseLerp(_distances[i - 1], _distances[i], distance));
}

float MotionPath::RotationAt(float distance, EndOfPath end) const {
    if (Length() == 0) return 0;
    const size_t i = SegmentEnd(Wrap(distance, end));
    const Vec2 heading = _points[i] - _points[i - 1];
    return std::atan2(heading.y, heading.x) / kRadiansPerDegree;
}

float MotionPath::ClosestDistance(Vec2 point) const {
    float closest = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 segment = _points[i] - _points[i - 1];
        // Extend drops a point equal to the one before it, which would make this 0 / 0.
        const float t = Clamp01(glm::dot(point - _points[i - 1], segment) / glm::dot(segment, segment));
        const float gap = glm::distance(point, _points[i - 1] + segment * t);
        if (gap < smallestGap) {
            smallestGap = gap;
            closest = Lerp(_distances[i - 1], _distances[i], t);
        }
    }
    return closest;
}

void MotionPath::Extend(Vec2 point) {
    if (!_points.empty() && _points.back() == point) return;
    _distances.push_back(_points.empty() ? 0 : Length() + glm::distance(_points.back(), point));
    _points.push_back(point);
}

float MotionPath::Wrap(float distance, EndOfPath end) const {
    if (end == EndOfPath::Stop) return std::clamp(distance, 0.f, Length());
    const float period = end == EndOfPath::Loop ? Length() : 2 * Length();
    // On a path of length 10, a distance of 12 becomes 2 when looping. In reverse the period is
    // 20, and 12 becomes 20 - 12 = 8. The floor handles negatives too: -3 loops to 7.
    const float within = distance - std::floor(distance / period) * period;
    return within > Length() ? period - within : within;
}

size_t MotionPath::SegmentEnd(float distance) const {
    // Leaving out the first and last entries keeps the result between 1 and the last index, so the
    // vertex before it exists and the full length falls in the last segment.
    return std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
}

}  // namespace Platform
