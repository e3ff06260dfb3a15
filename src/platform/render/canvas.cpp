/*
 * Fits screen canvases to the screen and converts between node and screen coordinates. Fit runs on
 * loading, on waking, on a resize and from LateUpdate, and treats a canvas as a world one, as
 * nested in another, or as a whole screen. The conversions depend on the outermost canvas above a
 * node: under a screen canvas, world units already are pixels, and anything else goes through the
 * main camera.
 */
#include "platform/render/canvas.h"

#include "platform/render/camera.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"

namespace Platform {

float Canvas::ScaleFactor() {
    // A screen narrower than 9:16 keeps the width and has more height; a wider one keeps the height.
    return std::min(Screen::Height() / kHeight, Screen::Width() / kWidth);
}

void Canvas::Load(const Json& properties) {
    ReadProperty(properties, "world", _world);
    // Reading "order" sets the default for overriding, so "overrideSorting" has to be read after
    // it to have the last word.
    _overridesSorting = ReadProperty(properties, "order", _order);
    ReadProperty(properties, "overrideSorting", _overridesSorting);
    // Already now, so that the views on it can measure themselves when they wake.
    Fit();
}

void Canvas::Awake() {
    Fit();
    if (!_world) Screen::OnResized().Subscribe(Bind(&Canvas::Fit));
}

void Canvas::LateUpdate() {
    // A world canvas is fitted to nothing, wherever it is put.
    if (_world) return StopLateUpdates();
    // A whole-screen canvas is fitted again every frame; a nested one only when its parent
    // changes.
    if (_fitted || GetNode().Parent() != _fittedParent) Fit();
}

void Canvas::Fit() {
    Node& node = GetNode();
    const Node* parent = _fittedParent = node.Parent();
    if (_world) return;
    // Only on the change from whole screen to nested, so that a layout given to it later is kept.
    if (parent && parent->GetComponentInParent<Canvas>()) {
        // A whole screen that has been put on another canvas fills its new parent.
        if (std::exchange(_fitted, false)) {
            node.SetLocalScale(1);
            node.Stretch();
        }
        return;
    }
    _fitted = true;
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetPivot(Vec2(0.5f));
    // Size times scale gives the screen again: 1080 by 2400 pixels at a factor of 1.5 make 720 by
    // 1600 units.
    node.SetSizeDelta(Vec2(Screen::Size()) / ScaleFactor());
    const Vec2 inherited = parent ? parent->WorldScale() : Vec2(1);
    // Divides out the parent's scale, so that the canvas ends at ScaleFactor in the world. Under a
    // parent scaled to 0 the old scale stays, as there is nothing to divide by.
    if (inherited.x != 0 && inherited.y != 0) node.SetLocalScale(ScaleFactor() / inherited);
    node.SetPosition(Vec2(Screen::Size()) / 2.f);
}

// One enabled group that is not interactable, on the node or anywhere above it, is enough to
// refuse.
bool CanvasGroup::AllowsInteraction(const Node& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->_interactable) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Load(const Json& properties) {
    ReadProperty(properties, "alpha", _alpha);
    ReadProperty(properties, "grey", _grey);
    ReadProperty(properties, "interactable", _interactable);
    ReadProperty(properties, "blocksRaycasts", _blocksRaycasts);
}

bool IsOnScreenCanvas(const Node& node) {
    const Canvas* outermost = nullptr;
    for (const Node* above = &node; above; above = above->Parent()) {
        // Goes on up to the root, so a world canvas nested in a screen canvas counts as on the
        // screen.
        if (const auto* canvas = above->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost && !outermost->IsWorld();
}

Affine WorldToScreenFor(const Node& node) {
    return IsOnScreenCanvas(node) ? Affine() : Camera::MainView();
}

Vec2 ScreenPosition(const Node& node) {
    return WorldToScreenFor(node).Apply(Vec2(node.Position()));
}

void SetScreenPosition(Node& node, Vec2 screen) {
    node.SetPosition(WorldToScreenFor(node).Inverse().Apply(screen));
}

Rect ScreenRect(const Node& node) {
    // A node without a box is measured by a drawable on or below it, if there is one.
    const Drawable* drawable = node.HasBox() ? nullptr : node.GetComponentInChildren<Drawable>();
    return WorldToScreenFor(node).Apply(drawable ? drawable->WorldBounds() : node.WorldRect());
}

Vec2 ScreenToLocal(const Node& node, Vec2 screen) {
    // The product takes local to world and then to the screen; its inverse goes the whole way
    // back.
    return (WorldToScreenFor(node) * node.LocalToWorld()).Inverse().Apply(screen);
}

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

}  // namespace Platform
