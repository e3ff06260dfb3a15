/*
 * Turns drawing calls in a node's own units into coloured, textured corners in the target's
 * pixels. Each call first drops what lies outside the visible area, then asks the picture cache
 * for a region at the scale the target needs, and passes the corners to Emit. Emit cuts them by
 * the mask, if one is set, and EmitUnmasked applies transform, tint and grey before the device
 * gets them. In a pass that only uploads, the cache is still asked, but Emit stops there.
 */
#include "platform/render/painter.h"

#include <array>

#include "platform/render/picture_cache.h"
#include "platform/render/soft_mask.h"

namespace Platform {
namespace {

// Eight, and the four that a cell of a mask may add.
constexpr size_t kMostCorners = 12;
// With more visible tiles than this, DrawTiled stretches one picture over the whole box instead.
constexpr float kMostTiles = 4096;
constexpr Rect kWholeSprite{Vec2(0), Vec2(1)};

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f);
}

}  // namespace

// An empty rectangle, such as one of zero width, counts as invisible.
bool Painter::IsVisible(const Rect& rect) const {
    const Rect bounds = _state.toTarget.Apply(rect);
    return !bounds.IsEmpty() && bounds.Overlaps(_state.visible);
}

// Lengths of the transformed axes, so turning or mirroring does not change them: an axis of (3, 4)
// gives 5 pixels a unit.
Vec2 Painter::PixelsPerUnit() const {
    return {glm::length(_state.toTarget.x), glm::length(_state.toTarget.y)};
}

TextureRegion Painter::RegionOf(const Sprite& sprite, Vec2 size) {
    // A mirrored size may be negative, hence the abs.
    const Vec2 scale = glm::abs(size) * PixelsPerUnit() / sprite.Size();
    // A sprite of 100 by 100 drawn 400 by 50 pixels large has scales 4 and 0.5, and is asked for
    // at min(4, 1) = 1.
    const float most = std::max(scale.x, scale.y), least = std::min(scale.x, scale.y);
    // Something stretched far along one axis has no detail to show along it.
    // What an animation is growing can show a frame or two later, rather than hold the frame up.
    return _pictures.Get(sprite, std::min(most, least * 2) * _state.pictureEnlargement, _state.grey,
                         _state.pictureEnlargement > 1);
}

void Painter::SetMask(SoftMask& mask) {
    // Keeps the matrix below invertible when the area has no width or height.
    constexpr float kLeastSide = 0.001f;
    const Rect area = mask.LocalArea();
    _mask = &mask;
    // Takes target pixels to the mask's unit square, as the node lies at this call. Emit joins it
    // with the transform of the moment, so what is drawn through a further transform still meets
    // the mask in the same place.
    _targetToMask = (_state.toTarget * Affine::From(area.min, 0, glm::max(area.Size(), kLeastSide))).Inverse();
}

void Painter::Emit(const TextureRegion& region, std::span<const PaintVertex> corners) {
    // The caller has fetched its region by now, which is all that an upload pass needs.
    if (_state.onlyUpload || !_gpu) return;
    if (!_mask) return EmitUnmasked(region, corners);
    for (const auto& piece : _mask->Apply(corners, _targetToMask * _state.toTarget)) EmitUnmasked(region, piece);
}

void Painter::EmitUnmasked(const TextureRegion& region, std::span<const PaintVertex> corners) {
    std::array<GpuVertex, kMostCorners> vertices;
    const size_t count = std::min(corners.size(), kMostCorners);
    for (size_t i = 0; i < count; ++i) {
        const PaintVertex& corner = corners[i];
        const Vec2 point = _state.toTarget.Apply(corner.position);
        Color color = corner.color * _state.tint;
        // The weights add up to 1, so white stays white, while pure red becomes 0.3 in all three
        // channels.
        if (_state.grey) color.r = color.g = color.b = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
        const float alpha = Clamp01(color.a);
        // With premultiplied colours, light that covers nothing is added: no change of blending splits the batch.
        const Pixel pixel{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                          ToByte(_additive ? 0 : alpha)};
        // The uv counts up from the bottom and the region down from its top, so v is turned over:
        // uv.y = 0 lands on top + height.
        vertices[i] = {point.x, point.y, pixel, region.left + corner.uv.x * region.width,
                       region.top + (1 - corner.uv.y) * region.height};
    }
    _gpu->Add(region.texture, {vertices.data(), count});
}

void Painter::Emit(const TextureRegion& region, const Rect& rect, const Rect& uv, Color color) {
    const PaintVertex corners[]{{rect.min, uv.min, color},
                                {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                                {rect.max, uv.max, color},
                                {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
    Emit(region, corners);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color) {
    if (sprite && color.a > 0 && IsVisible(rect)) Emit(RegionOf(sprite, rect.Size()), rect, kWholeSprite, color);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Affine& transform, Color color) {
    // Swapped in for the whole call, so that the visibility test and the choice of picture size
    // see the transform too.
    const Affine outer = std::exchange(_state.toTarget, _state.toTarget * transform);
    Draw(sprite, rect, color);
    _state.toTarget = outer;
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite || color.a <= 0 || rect.IsEmpty() || !IsVisible(rect)) return;
    const Borders borders = sprite.GetBorders();
    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
    // Borders of 20 and 20 in a box 30 wide leave room for 0.75 of them. The smallest scale is
    // used on both axes, so corners keep their shape. The lower limit avoids dividing by zero
    // without borders.
    const Vec2 room = rect.Size() / glm::max(low + high, 0.001f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 at[]{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uv[]{Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
    // Asked for at the scale of the borders, not of the box, since only the middle parts stretch.
    const TextureRegion region = RegionOf(sprite, sprite.Size() * borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            if (cell.IsEmpty()) continue;
            Emit(region, cell, {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}}, color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float tileScale) {
    if (!sprite || color.a <= 0 || tileScale <= 0 || !IsVisible(rect)) return;
    const Vec2 tile = sprite.Size() * tileScale;
    // Only tiles in view are drawn, but they are counted from rect.min, so the pattern stays put
    // when the view moves.
    const Rect seen = rect.Intersection(_state.toTarget.Inverse().Apply(_state.visible));
    const Vec2 first = glm::floor((seen.min - rect.min) / tile), last = glm::ceil((seen.max - rect.min) / tile);
    if ((last.x - first.x) * (last.y - first.y) > kMostTiles) return Draw(sprite, rect, color);
    const TextureRegion region = RegionOf(sprite, tile);
    for (float row = first.y; row < last.y; ++row) {
        for (float column = first.x; column < last.x; ++column) {
            const Vec2 index(column, row);
            // The last tiles are cut at the box, and their uv with them: in a box 2.5 tiles wide
            // the third cell is half a tile and ends at uv 0.5.
            const Rect cell{rect.min + tile * index, glm::min(rect.min + tile * (index + 1.f), rect.max)};
            Emit(region, cell, {Vec2(0), cell.Size() / tile}, color);
        }
    }
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const PaintVertex> corners, Vec2 spriteSize) {
    if (!sprite || corners.size() < 3) return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const PaintVertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    if (IsVisible(bounds)) Emit(RegionOf(sprite, spriteSize), corners);
}

void Painter::DrawGlyph(FontWeight weight, char32_t character, float size, float outline, Vec2 pen, Color color) {
    // The glyph's real box is known only once it is drawn, so a generous square around the pen is
    // tested.
    if (color.a <= 0 || !IsVisible(Rect::Around(pen, Vec2(size * 3)))) return;
    const Vec2 density = PixelsPerUnit();
    const auto& glyph =
        _pictures.Get(weight, character, size * std::max(density.x, density.y) * _state.pictureEnlargement,
                      outline / size, _state.pictureEnlargement > 1);
    Emit(glyph.region, {pen + glyph.rect.min * size, pen + glyph.rect.max * size}, kWholeSprite, color);
}

}  // namespace Platform
