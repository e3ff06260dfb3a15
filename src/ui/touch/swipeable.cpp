/*
 * Picks the side of a drag from the offset between its target and the node, by the longer axis.
 */
#include "ui/touch/swipeable.h"

namespace Tidewater {
namespace {

constexpr float kSwipeDistance = 0.5f;

std::optional<DragSide> SideOf(Vec2 move) {
    const Vec2 length = glm::abs(move);
    if (std::max(length.x, length.y) <= kSwipeDistance) return std::nullopt;
    // A move of (0.6, -0.8) is Down; equal lengths fall through to the vertical sides.
    if (length.x > length.y) return move.x > 0 ? DragSide::Right : DragSide::Left;
    return move.y > 0 ? DragSide::Up : DragSide::Down;
}

}  // namespace

REGISTER_COMPONENT(Swipeable);

std::optional<DragSide> Swipeable::CheckSwipeSide(Vec3 targetPosition) {
    // While this is set there is no side, and OnObjectDrag is not called.
    if (OnPositionSetProcess) return std::nullopt;
    const auto side = SideOf(targetPosition - GetNode().Position());
    OnObjectDrag(side);
    return side;
}

}  // namespace Tidewater
