/*
 * Turns a drag side into a unit vector in the xy plane, y upwards; no side gives zero, and a value
 * outside the enum throws.
 */
#include "ui/touch/drag_side.h"

#include <stdexcept>

namespace Tidewater {

Vec3 DragSideUtil::GetDragVector(std::optional<DragSide> dragSide) {
    if (!dragSide) return Vec3(0);
    switch (*dragSide) {
        case DragSide::Up: return {0, 1, 0};
        case DragSide::Down: return {0, -1, 0};
        case DragSide::Left: return {-1, 0, 0};
        case DragSide::Right: return {1, 0, 0};
    }
    throw std::out_of_range("dragSide");
}

}  // namespace Tidewater
