#pragma once

#include "core/prelude.h"
#include "platform/runtime/math.h"

namespace Tidewater::NearestPointUtil {

// A line of no length gives its start.
Vec3 GetClosestPointOnFiniteLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
Vec3 GetClosestPointOnInfiniteLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);

}  // namespace Tidewater::NearestPointUtil
