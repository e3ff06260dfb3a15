/*
 * Places layout boxes by turning presets into anchors and pivots, measures and compares boxes, and
 * restores transforms from snapshots. The presets are mostly not spelled out: their position in
 * the enum is split into a column and a row, which pick entries from two shared tables. The order
 * of the enums in the header and that of the tables must therefore change together.
 */
#include "core/view/layout_box.h"

#include <stdexcept>

namespace Tidewater {
namespace {

// The anchors along one axis.
struct Span {
    float min;
    float max;
};

constexpr Span kLow{0, 0};
constexpr Span kMiddle{0.5f, 0.5f};
constexpr Span kHigh{1, 1};
constexpr Span kStretch{0, 1};
// Left to right, as in the enums. Presets with three columns take the index modulo 3 and so never
// reach the stretch entry.
constexpr Span kColumns[] = {kLow, kMiddle, kHigh, kStretch};
// The enums start with the top row, but the vertical anchor is 1 at the top, so the high span
// comes first.
constexpr Span kRows[] = {kHigh, kMiddle, kLow};

void SetSpans(Node& node, Span x, Span y) {
    node.SetAnchors({x.min, y.min}, {x.max, y.max});
}

}  // namespace

void AnchorPresetsUtil::ChangePreset(Node& rect, Preset preset, bool changePivot) {
    if (!IsEnumMember(preset)) throw std::out_of_range("preset");
    const int index = static_cast<int>(preset);
    // StretchStretch has index 12, and 12 / 4 would be row 3, past the end of kRows.
    if (preset == Preset::StretchStretch) {
        SetSpans(rect, kStretch, kStretch);
    } else {
        // MiddleRight is 6: column 6 % 4 = 2 is high and row 6 / 4 = 1 is middle, so both anchors
        // are (1, 0.5).
        SetSpans(rect, kColumns[index % 4], kRows[index / 4]);
    }
    // The pivot goes midway between the new anchors, so an axis stretched from 0 to 1 gets 0.5.
    // This has to follow SetSpans.
    if (changePivot) rect.SetPivot((rect.AnchorMin() + rect.AnchorMax()) / 2.f);
}

void CustomLayoutBoxExtensions::SetAnchor(Node& source, AnchorPresets align, float offsetX, float offsetY) {
    using enum AnchorPresets;
    // Set ahead of the switch, so the offset applies to BottomStretch as well.
    source.SetAnchoredPosition({offsetX, offsetY});
    if (!IsEnumMember(align)) throw std::out_of_range("align");
    switch (align) {
        case BottomStretch: return;
        case VertStretchLeft: return SetSpans(source, kLow, kStretch);
        case VertStretchRight: return SetSpans(source, kHigh, kStretch);
        case VertStretchCenter: return SetSpans(source, kMiddle, kStretch);
        case HorStretchTop: return SetSpans(source, kStretch, kHigh);
        case HorStretchMiddle: return SetSpans(source, kStretch, kMiddle);
        case HorStretchBottom: return SetSpans(source, kStretch, kLow);
        case StretchAll: return SetSpans(source, kStretch, kStretch);
        // Only the first nine presets get here, three to a row. BottomCenter is 7: column 1 is the
        // middle, row 2 is low.
        default: return SetSpans(source, kColumns[static_cast<int>(align) % 3], kRows[static_cast<int>(align) / 3]);
    }
}

void CustomLayoutBoxExtensions::SetPivot(Node& source, PivotPresets preset) {
    const int index = static_cast<int>(preset);
    // Each of the first three columns, like each row, has equal ends, so min alone gives the
    // point. An unknown preset changes nothing.
    if (IsEnumMember(preset)) source.SetPivot({kColumns[index % 3].min, kRows[index / 3].min});
}

void CustomLayoutBoxExtensions::SetOffset(Node& rt, const Offsets& offsets) {
    const Vec2 min = rt.OffsetMin();
    const Vec2 max = rt.OffsetMax();
    // Right and top count inwards while the node's upper offsets count outwards, hence the minus:
    // right = 10 stores -10. A side that is not given is negated twice and keeps its value.
    rt.SetOffsets({offsets.left.value_or(min.x), offsets.bottom.value_or(min.y)},
                  {-offsets.right.value_or(-max.x), -offsets.top.value_or(-max.y)});
}

Rect LayoutBoxExtensions::GetWorldRect(const Node& element) {
    const Vec2 size = element.Size() * element.WorldScale();
    // The pivot is a fraction of the size: at position 100 with width 40 and pivot 0.5, the box
    // runs from 80 to 120.
    const Vec2 corner = element.AnchoredPosition() - element.Pivot() * size;
    return {corner, corner + size};
}

std::pair<bool, bool> LayoutBoxExtensions::RectContainsAnotherPro(const Node& inner, const Node& outer) {
    const Rect in = GetWorldRect(inner);
    const Rect out = GetWorldRect(outer);
    // Edges that touch count as contained, so a box contains itself.
    return {in.min.x >= out.min.x && in.max.x <= out.max.x, in.min.y >= out.min.y && in.max.y <= out.max.y};
}

bool LayoutBoxExtensions::RectContainsAnother(const Node& inner, const Node& outer) {
    return RectContainsAnotherPro(inner, outer) == std::pair(true, true);
}

TransformData TransformUtils::GetTransformData(const Node& transform) {
    return {transform.Position(),   transform.Rotation(),      transform.LocalPosition(),
            transform.LocalScale(), transform.LocalRotation(), transform.Parent()};
}

void TransformUtils::SetTransformData(Node& transform, const TransformData& data) {
    transform.SetLocalPosition(data.LocalPosition);
    transform.SetLocalRotation(data.LocalRotation);
    transform.SetLocalScale(data.LocalScale);
    if (transform.Parent() != data.Parent.Get()) transform.SetParent(data.Parent.Get(), true);
}

}  // namespace Tidewater
