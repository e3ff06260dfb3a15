/*
 * Projects a point onto a line by a dot product; the finite version also clamps the result to the
 * segment's ends.
 */
#include "ui/touch/nearest_point_util.h"

#include <limits>

namespace Tidewater::NearestPointUtil {

Vec3 GetClosestPointOnFiniteLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const float length = glm::distance(lineStart, lineEnd);
    if (length <= 1e-5f) return lineStart;
    const Vec3 direction = (lineEnd - lineStart) / length;
    // On a segment from x = 0 to x = 10, a point at x = 12 gives 12, clamped to 10.
    return lineStart + direction * std::clamp(glm::dot(point - lineStart, direction), 0.f, length);
}

Vec3 GetClosestPointOnInfiniteLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const Vec3 line = lineEnd - lineStart;
    const float squaredLength = glm::dot(line, line);
    if (squaredLength < std::numeric_limits<float>::denorm_min()) return lineStart;
    return lineStart + line * glm::dot(point - lineStart, line) / squaredLength;
}

}  // namespace Tidewater::NearestPointUtil
