// Canvases, and the components that change how a subtree is drawn and touched.
//
// A screen canvas fits its node to the screen, 1080 units wide and 1920 high
// at 9:16: a narrower screen keeps the width and gains height, a wider one
// keeps the height and gains width. The world position of anything on it is
// in screen pixels. Screen canvases are
// drawn over the world, by order. A world canvas is an ordinary node (give it a
// scale of 0.01) that takes its place among the sprites. A canvas inside
// another one is simply part of it, unless it overrides the sorting: then it
// leaves its parent's place, and its masks, for the place of its own order.
#pragma once

#include "platform/render/drawable.h"

namespace Platform {

class Canvas final : public RenderComponent {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    Canvas() = default;
    explicit Canvas(int order) : _order(order), _overridesSorting(true) {}

    // Screen pixels for one unit of a screen canvas.
    static float ScaleFactor();

    // Only the outermost canvas decides this.
    bool IsWorld() const { return _world; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides) { _overridesSorting = overrides; }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void OnEnable() override { Fit(); }
    void LateUpdate() override;
    Role GetRole() const override { return Role::Canvas; }
    void Fit();

    int _order = 0;
    bool _world = false;
    bool _overridesSorting = false;
    bool _fitted = false;
    const Node* _fittedParent = nullptr;
};

// Fades, greys or deadens a whole subtree, on a canvas or in the world.
class CanvasGroup final : public RenderComponent {
public:
    // False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }
    // When false, touches still stop here but no control answers them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // When false, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    void Load(const Json& properties) override;
    Role GetRole() const override { return Role::CanvasGroup; }

    float _alpha = 1;
    bool _grey = false;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// What lies under this node is seen and touched only inside the node's box.
class RectMask final : public RenderComponent {
    Role GetRole() const override { return Role::RectMask; }
};

// Between any node and the screen, whether it is on a screen canvas or in the
// world.

bool IsOnScreenCanvas(const Node& node);
// From the space that the node's world position is in.
Affine WorldToScreenFor(const Node& node);
Vec2 ScreenPosition(const Node& node);
void SetScreenPosition(Node& node, Vec2 screen);
// Of the node's box or, when it has none, of what it draws.
Rect ScreenRect(const Node& node);
Vec2 ScreenToLocal(const Node& node, Vec2 screen);

}  // namespace Platform
