// A sprite in the world.
#pragma once

#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace Platform {

class SpriteRenderer final : public Drawable {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetSprite(std::string_view name) { _sprite = Sprite::Named(name); }

    // The point of the picture that lies on the node, from (0, 0) at its bottom
    // left to (1, 1).
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    // Mirrors it about the pivot.
    void SetFlipX(bool flip) { _flipX = flip; }
    bool IsFlippedX() const { return _flipX; }

    // In world units: the sprite's own size until one is given. A sprite with
    // borders is then sliced.
    Vec2 Size() const { return _size.value_or(_sprite.WorldSize()); }
    void SetSize(std::optional<Vec2> size) { _size = size; }

    bool IsOpaqueAt(Vec2 worldPoint) const;

    void Paint(Painter& painter) override;
    Rect LocalBounds() const override;
    // Of the part of the picture that is opaque, in the node's units; a sliced or tiled sprite is opaque throughout.
    Rect OpaqueLocalBounds() const;

private:
    void Load(const Json& properties) override;
    Rect UnflippedRect() const { return {-Size() * _pivot, Size() * (1.f - _pivot)}; }

    Sprite _sprite;
    Vec2 _pivot{0.5f};
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _tiled = false;
    bool _additive = false;
};

}  // namespace Platform
