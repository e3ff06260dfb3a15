/*
 * Refits its node to the parent's size on waking, on being enabled and in every late update, so a
 * resized parent is followed.
 */
#include "hud/widgets/narrow_screen_scaler.h"

namespace Tidewater {

namespace {
constexpr float kLeastWidth = 1080;
}  // namespace

REGISTER_COMPONENT(NarrowScreenScaler);

void NarrowScreenScaler::Fit() {
    Node& node = GetNode();
    const Vec2 room = node.Parent()->Size();
    // A parent with no width would give a scale of 0 and a division by it.
    if (room.x <= 0) return;
    // A room 540 by 960 gives scale 0.5 and a node of 1080 by 1920, which fills the room once
    // shrunk.
    const float scale = std::min(1.f, room.x / kLeastWidth);
    if (node.SizeDelta() == room / scale && node.LocalScale().x == scale) return;
    node.SetSizeDelta(room / scale);
    node.SetLocalScale(scale);
}

}  // namespace Tidewater
