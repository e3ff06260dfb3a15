/*
 * Draws a sprite into its node's layout box, whole, stretched, cropped, sliced or tiled, and
 * optionally just a share of it, cut from one side or swept round the centre. Loading sets the
 * sprite, mode and fill. On each paint the mode is resolved first, then the rectangle the picture
 * covers, then the part of it that is filled. Layout sees the same resolved mode through the
 * preferred size.
 */
#include "platform/render/image.h"

#include "platform/render/painter.h"
#include "platform/render/sprite_json.h"
#include "platform/scene/choice.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

// Draws the part of a picture, lying over `whole`, that falls inside `part`.
void DrawPart(Painter& painter, const Sprite& sprite, const Rect& whole, const Rect& part, Color color) {
    // Texture coordinates are fractions of `whole`, so a smaller `part` crops the picture rather
    // than squeezing it: with `whole` 200 wide from 0, a corner at 100 gets 0.5.
    const auto corner = [&](Vec2 point) { return PaintVertex{point, (point - whole.min) / whole.Size(), color}; };
    const PaintVertex corners[]{corner(part.min), corner({part.max.x, part.min.y}), corner(part.max),
                                corner({part.min.x, part.max.y})};
    painter.DrawPolygon(sprite, corners, whole.Size());
}

}  // namespace

void Image::Load(const Json& properties) {
    Graphic::Load(properties);
    // A colour without a sprite gives a plain filled box.
    if (!ReadProperty(properties, "sprite", _sprite) && properties.Find("color")) _sprite = Sprite::Solid();
    ReadChoice(properties, "mode", _mode,
               {{"auto", ImageMode::Auto},
                {"simple", ImageMode::Simple},
                {"fit", ImageMode::Fit},
                {"cover", ImageMode::Cover},
                {"sliced", ImageMode::Sliced},
                {"tiled", ImageMode::Tiled}});
    ReadChoice(properties, "fill", _fill,
               {{"left", ImageFill::Left},
                {"right", ImageFill::Right},
                {"bottom", ImageFill::Bottom},
                {"top", ImageFill::Top},
                {"ring", ImageFill::Ring}});
    SetFillAmount(PropertyOr(properties, "amount", 1.f));
    ReadProperty(properties, "patternScale", _patternScale);
    ReadProperty(properties, "additive", _additive);
}

void Image::SetSprite(Sprite sprite) {
    // Compared before the old sprite is overwritten; a swap at equal size spares a new layout.
    if (sprite.Size() != _sprite.Size()) Scene::InvalidateLayout();
    _sprite = std::move(sprite);
}

Vec2 Image::PreferredSize() const {
    if (EffectiveMode() != ImageMode::Sliced) return _sprite.Size();
    const Borders borders = _sprite.GetBorders();
    // A sliced picture asks for no more than its borders: 20 and 30 at a scale of 0.5 make 25.
    return Vec2(borders.left + borders.right, borders.top + borders.bottom) * _patternScale;
}

ImageMode Image::EffectiveMode() const {
    if (_mode != ImageMode::Auto) return _mode;
    return _sprite.HasBorders() ? ImageMode::Sliced : ImageMode::Fit;
}

Rect Image::FilledPart(Rect rect) const {
    // The side opposite the named one is trimmed: 200 wide, filled 0.25 from the left, loses 150
    // at `max.x`. A ring passes through unchanged.
    const Vec2 missing = rect.Size() * (1 - _fillAmount);
    if (_fill == ImageFill::Left) rect.max.x -= missing.x;
    if (_fill == ImageFill::Right) rect.min.x += missing.x;
    if (_fill == ImageFill::Bottom) rect.max.y -= missing.y;
    if (_fill == ImageFill::Top) rect.min.y += missing.y;
    return rect;
}

float Image::BorderScale(Vec2 size) const {
    // A strip with ends but no top or bottom (a button, a bar) scales its ends with its height, so they stay round.
    const Borders borders = _sprite.GetBorders();
    return borders.top == 0 && borders.bottom == 0 ? size.y / _sprite.Size().y : _patternScale;
}

void Image::PaintRing(Painter& painter, const Rect& rect) const {
    constexpr int kOctants = 8;
    const auto vertex = [&](Vec2 offset) {
        return PaintVertex{rect.Center() + offset * rect.Size(), offset + 0.5f, GetColor()};
    };
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        // Dividing by twice the larger component puts the point on the edge of a square from -0.5
        // to 0.5; an eighth of a turn lands on its corner (0.5, 0.5).
        return vertex(direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // Corners fall between octants, so each triangle's outer side runs straight along the edge. An
    // amount of 0.3 gives three triangles, the last ending at 0.3 instead of 0.375.
    for (float octant = 0; octant < _fillAmount * kOctants; ++octant) {
        const PaintVertex corners[]{vertex(Vec2(0)), onEdge(octant / kOctants),
                                    onEdge(std::min(_fillAmount, (octant + 1) / kOctants))};
        painter.DrawPolygon(_sprite, corners, rect.Size());
    }
}

void Image::Paint(Painter& painter) {
    const Rect box = GetNode().LocalRect();
    if (!_sprite || box.IsEmpty() || _fillAmount <= 0 || Alpha() <= 0) return;
    painter.SetAdditive(_additive);
    const ImageMode mode = EffectiveMode();
    const Vec2 scale = box.Size() / _sprite.Size();
    Rect picture = box;
    if (mode == ImageMode::Fit) picture = Rect::Around(box.Center(), _sprite.Size() * std::min(scale.x, scale.y));
    if (mode == ImageMode::Cover) picture = Rect::Around(box.Center(), _sprite.Size() * std::max(scale.x, scale.y));

    // Tested before the mode, so a sliced or tiled picture with a ring is stretched over the box.
    if (_fill == ImageFill::Ring) {
        PaintRing(painter, picture);
    } else if (mode == ImageMode::Sliced) {
        // The scale comes from the full box, so the ends keep their size as the amount changes.
        painter.DrawSliced(_sprite, FilledPart(box), GetColor(), BorderScale(box.Size()));
    } else if (mode == ImageMode::Tiled) {
        painter.DrawTiled(_sprite, FilledPart(box), GetColor(), _patternScale);
    } else {
        // A covering picture overhangs the box, so it is cropped first and the amount applies to
        // what remains visible.
        DrawPart(painter, _sprite, picture, FilledPart(picture.Intersection(box)), GetColor());
    }
}

REGISTER_COMPONENT(Image);

}  // namespace Platform
