/*
 * Places a sprite about its node's origin and paints it plain, sliced or tiled. UnflippedRect is
 * the base for bounds, hit tests and painting, and Mirror turns it over when the sprite is
 * flipped. Size and tiling, together with the sprite's borders, choose the way it is painted.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/painter.h"
#include "platform/render/sprite_json.h"

namespace Platform {
namespace {

Affine Mirror(bool flipX) {
    return {{flipX ? -1 : 1, 0}, {0, 1}, {0, 0}};
}

}  // namespace

void SpriteRenderer::Load(const Json& properties) {
    Drawable::Load(properties);
    ReadProperty(properties, "sprite", _sprite);
    ReadProperty(properties, "pivot", _pivot);
    ReadProperty(properties, "size", _size);
    ReadProperty(properties, "flipX", _flipX);
    ReadProperty(properties, "tiled", _tiled);
    ReadProperty(properties, "additive", _additive);
}

Rect SpriteRenderer::LocalBounds() const {
    return Mirror(_flipX).Apply(UnflippedRect());
}

Rect SpriteRenderer::OpaqueLocalBounds() const {
    if (_tiled || (_size && _sprite.HasBorders())) return LocalBounds();
    const Rect rect = UnflippedRect();
    const Rect opaque = _sprite.OpaqueBounds();
    // The opaque part comes as fractions of the picture: 0.25 to 0.5 of a span from -1 to 1 is
    // -0.5 to 0.
    return Mirror(_flipX).Apply(Rect{rect.min + opaque.min * rect.Size(), rect.min + opaque.max * rect.Size()});
}

bool SpriteRenderer::IsOpaqueAt(Vec2 worldPoint) const {
    if (!WorldBounds().Contains(worldPoint)) return false;
    const Rect rect = UnflippedRect();
    return _sprite.IsOpaqueAt((Mirror(_flipX).Apply(GetNode().InverseTransformPoint(worldPoint)) - rect.min) /
                              rect.Size());
}

void SpriteRenderer::Paint(Painter& painter) {
    painter.SetAdditive(_additive);
    if (_tiled) {
        painter.DrawTiled(_sprite, LocalBounds(), GetColor(), 1 / kPixelsPerUnit);
    } else if (_size && _sprite.HasBorders()) {
        painter.DrawSliced(_sprite, LocalBounds(), GetColor(), 1 / kPixelsPerUnit);
    } else {
        painter.Draw(_sprite, UnflippedRect(), Mirror(_flipX), GetColor());
    }
}

REGISTER_COMPONENT(SpriteRenderer);

}  // namespace Platform
