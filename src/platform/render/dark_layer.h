// Dims its whole box and catches every touch, except in one soft-edged hole
// that follows a node.
#pragma once

#include <optional>

#include "platform/render/graphic.h"
#include "platform/render/sprite.h"

namespace Platform {

class DarkLayer final : public Graphic {
public:
    // The target may be on any canvas or in the world. The hole has the outline
    // of `shape`, by default a rounded box.
    void SetHole(const Node& target, const Sprite& shape = {});
    void ClearHole() { _target = nullptr; }
    // In screen pixels; nothing when there is no hole or its node has gone.
    std::optional<Rect> HoleOnScreen() const;

    bool IsHitAt(Vec2 localPoint) const override;
    void Paint(Painter& painter) override;

private:
    void Load(const Json& properties) override;
    std::optional<Rect> LocalHole() const;

    Ref<const Node> _target;
    Sprite _shape;
    Sprite _surround;  // The shape's blurred negative, made when first drawn.
};

}  // namespace Platform
