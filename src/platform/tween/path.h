// A line through points, measured by the distance along it.
#pragma once

#include <vector>

#include "platform/runtime/enum.h"
#include "platform/runtime/math.h"

namespace Platform {

// What a distance beyond either end means.
NAMED_ENUM(EndOfPath, Loop, Reverse, Stop)

class MotionPath {
public:
    enum class Shape { Straight, Smooth };

    MotionPath() = default;
    explicit MotionPath(const std::vector<Vec2>& points, Shape shape = Shape::Smooth);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    Vec2 PointAt(float distance, EndOfPath end = EndOfPath::Stop) const;
    // The heading in degrees, counter-clockwise from the x axis.
    float RotationAt(float distance, EndOfPath end = EndOfPath::Stop) const;
    // The distance along the path of its point nearest to `point`.
    float ClosestDistance(Vec2 point) const;

private:
    void Extend(Vec2 point);
    float Wrap(float distance, EndOfPath end) const;
    size_t SegmentEnd(float distance) const;

    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

}  // namespace Platform
