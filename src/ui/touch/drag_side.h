#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/math.h"

namespace Tidewater {

NAMED_ENUM(DragSide, Up, Down, Left, Right)

namespace DragSideUtil {

// A unit vector; zero for no side.
Vec3 GetDragVector(std::optional<DragSide> dragSide);
inline std::vector<DragSide> DragSides() {
    return EnumValues<DragSide>();
}

}  // namespace DragSideUtil
}  // namespace Tidewater
