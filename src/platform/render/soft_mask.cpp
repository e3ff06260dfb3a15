/*
 * Fades a polygon by the alpha of a picture, worked out at the corners of a grid of cells. Masks
 * put themselves in a list held by the Runtime while they are enabled, and Of looks a node's mask
 * up there. Apply cuts the polygon into rows and each row into cells, then multiplies the alpha of
 * each corner by what AlphaAt reads. AlphaAt keeps a bitmap of the mask picture and makes it anew
 * when AlphaMask has changed.
 */
#include "platform/render/soft_mask.h"

#include "platform/render/canvas.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

constexpr int kCells = 48;
constexpr float kSampledSide = 128;

using Polygon = std::vector<PaintVertex>;

struct EnabledMasks : std::vector<Ref<SoftMask>> {};

PaintVertex Between(const PaintVertex& from, const PaintVertex& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

// Takes off the polygon, and returns, what lies before a grid line.
Polygon CutBefore(Polygon& polygon, const Affine& toArea, int axis, float line) {
    Polygon before, after;
    // Walks the edges, the last one leading back to the first corner. Where an edge crosses the
    // line, the same new corner goes to both parts, so they meet without a gap.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PaintVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float start = toArea.Apply(from.position)[axis] - line, end = toArea.Apply(to.position)[axis] - line;
        (start < 0 ? before : after).push_back(from);
        if ((start < 0) == (end < 0)) continue;
        // The ends lie on different sides, so the divisor is never zero. From -1 to 3 the crossing
        // is at -1 / -4, a quarter of the way.
        before.push_back(Between(from, to, start / (start - end)));
        after.push_back(before.back());
    }
    polygon = std::move(after);
    return before;
}

std::vector<Polygon> CutIntoStrips(Polygon polygon, const Affine& toArea, int axis) {
    std::vector<Polygon> strips;
    for (int line = 0; line <= kCells && !polygon.empty(); ++line) {
        Polygon strip = CutBefore(polygon, toArea, axis, static_cast<float>(line) / kCells);
        if (!strip.empty()) strips.push_back(std::move(strip));
    }
    if (!polygon.empty()) strips.push_back(std::move(polygon));
    return strips;
}

}  // namespace

SoftMask* SoftMask::Of(const Node& node) {
    for (const Ref<SoftMask>& mask : Runtime::Get<EnabledMasks>()) {
        if (mask && &mask->GetNode() == &node && mask->MaskArea) return mask.Get();
    }
    return nullptr;
}

void SoftMask::OnEnable() {
    Runtime::Get<EnabledMasks>().emplace_back(this);
}

void SoftMask::OnDisable() {
    // Entries whose mask is gone are cleared out along with this one.
    std::erase_if(Runtime::Get<EnabledMasks>(), [this](const Ref<SoftMask>& mask) { return !mask || mask == this; });
}

Rect SoftMask::LocalArea() const {
    // The area may lie on another canvas or in the world, so the two meet in screen pixels: the
    // product leads from the node's units to the screen, and its inverse brings the area back.
    return (WorldToScreenFor(GetNode()) * GetNode().LocalToWorld()).Inverse().Apply(ScreenRect(*MaskArea));
}

std::vector<Polygon> SoftMask::Apply(std::span<const PaintVertex> polygon, const Affine& toArea) {
    std::vector<Polygon> cells;
    for (Polygon& row : CutIntoStrips({polygon.begin(), polygon.end()}, toArea, 1)) {
        for (Polygon& cell : CutIntoStrips(std::move(row), toArea, 0)) {
            Vec2 centre(0);
            for (const PaintVertex& corner : cell) centre += toArea.Apply(corner.position) / float(cell.size());
            // The area's edges are grid lines, so a cell lies wholly inside or outside. Its centre
            // tells which, while a corner may lie on the edge itself.
            if (!DontClipMaskScalingRect && !Rect{Vec2(0), Vec2(1)}.Contains(centre)) continue;
            for (PaintVertex& corner : cell) corner.color.a *= AlphaAt(toArea.Apply(corner.position));
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

float SoftMask::AlphaAt(Vec2 point) {
    if (_sampled != AlphaMask) {
        _sampled = AlphaMask;
        // The longer side of a drawing comes to 128 pixels. The 1 keeps the empty sprite, whose
        // size is zero, from dividing by zero.
        _samples = AlphaMask.Rasterise(kSampledSide / std::max({AlphaMask.Size().x, AlphaMask.Size().y, 1.f}));
    }
    float alpha = 1;
    if (!_samples.IsEmpty()) {
        // Points outside the area read the nearest edge. A coordinate of exactly 1 would land one
        // past the last pixel, hence the min.
        const int x = std::min(static_cast<int>(Clamp01(point.x) * _samples.width), _samples.width - 1);
        const int y = std::min(static_cast<int>(Clamp01(1 - point.y) * _samples.height), _samples.height - 1);
        alpha = _samples.At(x, y).a / 255.f;
    }
    // What is left above CutOff is stretched to the full range: with 0.2, an alpha of 0.6 gives
    // 0.4 / 0.8 = 0.5. As the first case takes all up to CutOff, a CutOff of 1 never reaches the
    // division.
    alpha = alpha <= CutOff ? 0 : HardBlend ? 1 : (alpha - CutOff) / (1 - CutOff);
    return FlipAlphaMask ? 1 - alpha : alpha;
}

}  // namespace Platform
