// Everything that is seen is a Drawable. In the world they are sorted by order
// (higher is nearer), then by z (smaller is nearer), then by their place in the
// tree. On a canvas only the tree counts.
#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace Platform {

class Graphic;
class Painter;

// The components that the renderer looks for, so that one cast finds them all.
class RenderComponent : public Component {
public:
    enum class Role : uint8_t { Drawable, SortingGroup, Canvas, CanvasGroup, RectMask };
    virtual Role GetRole() const = 0;
    RenderComponent* AsRenderComponent() final { return this; }
};

class Drawable : public RenderComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Drained of colour, as something locked or unaffordable is.
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }

    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    // Whether the world light falls on it. Nothing on a canvas is lit.
    bool IsLit() const { return _lit; }
    void SetLit(bool lit) { _lit = lit; }

    // The colour is the drawable's to apply: pass GetColor() on.
    virtual void Paint(Painter& painter) = 0;
    // In the node's units; empty when unknown.
    virtual Rect LocalBounds() const { return {}; }
    Rect WorldBounds() const { return GetNode().LocalToWorld().Apply(LocalBounds()); }
    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    // Reads "color", "alpha", "grey", "order" and "lit". An override calls this
    // first.
    void Load(const Json& properties) override;

private:
    Role GetRole() const final { return Role::Drawable; }

    Color _color;
    int _order = 0;
    bool _grey = false;
    bool _lit = true;
};

// Its subtree is sorted by itself, and takes one place, by this order and this
// node's z, among the rest.
class SortingGroup final : public RenderComponent {
public:
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    void Load(const Json& properties) override;
    Role GetRole() const override { return Role::SortingGroup; }

    int _order = 0;
};

}  // namespace Platform
