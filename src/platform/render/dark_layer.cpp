/*
 * Paints a shade over a node's box with a soft-edged opening, and takes touches everywhere but in
 * that opening. The target's box is turned from screen pixels into the layer's own units at each
 * paint and hit test, so the opening keeps up with a moving target. The blurred picture around it
 * depends on the shape alone: it is made by the first paint that needs it and kept until SetHole
 * brings another shape.
 */
#include "platform/render/dark_layer.h"

#include "platform/render/bitmap.h"
#include "platform/render/canvas.h"
#include "platform/render/painter.h"
#include "platform/scene/properties.h"

namespace Platform {
namespace {

// In pixels of the hole's picture.
constexpr float kLongestSide = 160;
constexpr int kBlurRadius = 5;
// Four passes blur twice each way, so the fade spreads 2 * 5 = 10 pixels; the other 2 keep the
// picture's rim fully opaque where it meets the solid strips.
constexpr int kMargin = 2 * kBlurRadius + 2;

// Blurs the alpha along the rows and turns the bitmap on its diagonal, so that two calls blur both ways.
Bitmap BlurAndTranspose(const Bitmap& source) {
    Bitmap result(source.height, source.width, {255, 255, 255, 255});
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            int sum = 0;
            for (int near = x - kBlurRadius; near <= x + kBlurRadius; ++near) {
                // Beyond the edge counts as opaque, or the rim would fade and show a seam.
                sum += near < 0 || near >= source.width ? 255 : source.At(near, y).a;
            }
            result.At(y, x).a = static_cast<uint8_t>(sum / (2 * kBlurRadius + 1));
        }
    }
    return result;
}

// Opaque all round, and clear where the shape is.
Sprite MakeSurround(const Sprite& shape) {
    const Bitmap picture = shape.Rasterise(std::min(1.f, kLongestSide / std::max(shape.Size().x, shape.Size().y)));
    Bitmap surround(picture.width + 2 * kMargin, picture.height + 2 * kMargin, {255, 255, 255, 255});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) surround.At(x + kMargin, y + kMargin).a = 255 - picture.At(x, y).a;
    }
    for (int pass = 0; pass < 4; ++pass) surround = BlurAndTranspose(surround);
    // A shape that stretches by its borders is split down the middle here, which suits every rounded box.
    const float side = surround.width / 2.f - 1, end = surround.height / 2.f - 1;
    return Sprite::FromBitmap(std::move(surround), {}, shape.HasBorders() ? Borders{side, end, side, end} : Borders{});
}

}  // namespace

void DarkLayer::Load(const Json& properties) {
    SetColor(ThemeColor("shade"));
    Graphic::Load(properties);
}

void DarkLayer::SetHole(const Node& target, const Sprite& shape) {
    _target = target;
    const Sprite wanted = shape ? shape : Sprite::Named("UI/Rounded");
    // A new target with the same shape keeps the picture.
    if (std::exchange(_shape, wanted) != wanted) _surround = {};
}

std::optional<Rect> DarkLayer::HoleOnScreen() const {
    if (!_target) return std::nullopt;
    const Rect hole = ScreenRect(*_target);
    return hole.IsEmpty() ? std::nullopt : std::optional(hole);
}

std::optional<Rect> DarkLayer::LocalHole() const {
    const auto hole = HoleOnScreen();
    if (!hole) return std::nullopt;
    return (WorldToScreenFor(GetNode()) * GetNode().LocalToWorld()).Inverse().Apply(*hole);
}

bool DarkLayer::IsHitAt(Vec2 localPoint) const {
    // The whole rectangle lets touches through, whatever outline is drawn.
    const auto hole = LocalHole();
    return Graphic::IsHitAt(localPoint) && !(hole && hole->Contains(localPoint));
}

void DarkLayer::Paint(Painter& painter) {
    const Rect box = GetNode().LocalRect();
    const Sprite solid = Sprite::Solid();
    const auto hole = LocalHole();
    if (!hole || !_shape) return painter.DrawSliced(solid, box, GetColor());

    if (!_surround) _surround = MakeSurround(_shape);
    // The fade lies outside the target, which stays fully lit.
    const Vec2 margin = _surround.HasBorders() ? Vec2(2 * kMargin) : hole->Size() * (2.f * kMargin) / _surround.Size();
    const Rect soft{hole->min - margin, hole->max + margin};
    painter.DrawSliced(_surround, soft, GetColor());
    // The strips share no area, since shade painted twice would be darker: two run the full width
    // of the box and two fill the sides between them. Intersecting keeps them inside the box when
    // the hole is near its edge.
    for (const Rect& side : {Rect{box.min, {box.max.x, soft.min.y}}, Rect{{box.min.x, soft.max.y}, box.max},
                             Rect{{box.min.x, soft.min.y}, {soft.min.x, soft.max.y}},
                             Rect{{soft.max.x, soft.min.y}, {box.max.x, soft.max.y}}}) {
        painter.DrawSliced(solid, side.Intersection(box), GetColor());
    }
}

REGISTER_COMPONENT(DarkLayer);

}  // namespace Platform
