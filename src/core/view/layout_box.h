// Placing and measuring a node's layout box, and snapshots of its transform.
#pragma once

#include <optional>

#include "core/prelude.h"
#include "platform/runtime/enum.h"
#include "platform/scene/node.h"

namespace Tidewater {

namespace AnchorPresetsUtil {

NAMED_ENUM(Preset, TopLeft, TopMiddle, TopRight, TopStretch, MiddleLeft, MiddleMiddle, MiddleRight, MiddleStretch,
           BottomLeft, BottomMiddle, BottomRight, BottomStretch, StretchStretch)

void ChangePreset(Node& rect, Preset preset, bool changePivot = false);

}  // namespace AnchorPresetsUtil

NAMED_ENUM(AnchorPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter,
           BottomRight, BottomStretch, VertStretchLeft, VertStretchRight, VertStretchCenter, HorStretchTop,
           HorStretchMiddle, HorStretchBottom, StretchAll)
NAMED_ENUM(PivotPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter,
           BottomRight)

namespace CustomLayoutBoxExtensions {

// Distances inwards from the anchors.
struct Offsets {
    std::optional<float> left, right, top, bottom;
};

// BottomStretch leaves the anchors alone.
void SetAnchor(Node& source, AnchorPresets align, float offsetX = 0, float offsetY = 0);
void SetPivot(Node& source, PivotPresets preset);
void SetOffset(Node& rt, const Offsets& offsets);
inline void SetLeftOffset(Node& rt, float left) {
    SetOffset(rt, {.left = left});
}
inline void SetRightOffset(Node& rt, float right) {
    SetOffset(rt, {.right = right});
}
inline void SetTopOffset(Node& rt, float top) {
    SetOffset(rt, {.top = top});
}
inline void SetBottomOffset(Node& rt, float bottom) {
    SetOffset(rt, {.bottom = bottom});
}
inline void SetSizeDeltaHeight(Node& rt, float height) {
    rt.SetSizeDelta({rt.Size().x, height});
}
inline void SetSizeDeltaWidth(Node& rt, float width) {
    rt.SetSizeDelta({width, rt.Size().y});
}

}  // namespace CustomLayoutBoxExtensions

namespace LayoutBoxExtensions {

// The box at its world scale, but placed at its anchored position. Node::WorldRect is the true one.
Rect GetWorldRect(const Node& element);
// Horizontally, and vertically.
std::pair<bool, bool> RectContainsAnotherPro(const Node& inner, const Node& outer);
bool RectContainsAnother(const Node& inner, const Node& outer);

}  // namespace LayoutBoxExtensions

struct TransformData {
    Vec3 Position{0};
    float Rotation = 0;
    Vec3 LocalPosition{0};
    Vec2 LocalScale{1};
    float LocalRotation = 0;
    Ref<Node> Parent;
};

namespace TransformUtils {

TransformData GetTransformData(const Node& transform);
// The local values are set under the present parent, and the parent last, keeping the world pose.
void SetTransformData(Node& transform, const TransformData& data);

}  // namespace TransformUtils
}  // namespace Tidewater
