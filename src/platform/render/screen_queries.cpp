// Questions about what is on the screen: what a touch meets, and what can be seen.
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"

namespace Platform {
namespace {

// Below this combined alpha a drawable gets no text or sprite name, so it is listed only if it is
// also a raycast target. An item at 0.1 holding a drawable at 0.05 comes to 0.005 and counts as
// unseen.
constexpr float kFaintestVisible = 0.01f;

Graphic* AsRaycastTarget(const DrawItem& item) {
    Graphic* graphic = item.drawable->AsGraphic();
    return graphic && item.blocksRaycasts && graphic->IsRaycastTarget() ? graphic : nullptr;
}

// True when the two axes are parallel or one is zero, as with a node scaled to nothing. Such a
// transform has no inverse, so this is asked before a touch is brought into the node's units.
bool IsFlattened(const Affine& transform) {
    return transform.x.x * transform.y.y == transform.x.y * transform.y.x;
}

void Describe(const Drawable& drawable, VisibleItem& visible) {
    if (const auto* label = dynamic_cast<const Label*>(&drawable)) {
        visible.text = label->PlainText();
    } else if (const auto* image = dynamic_cast<const Image*>(&drawable)) {
        visible.sprite = image->GetSprite().Name();
    } else if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(&drawable)) {
        visible.sprite = renderer->GetSprite().Name();
    }
}

}  // namespace

std::vector<Graphic*> RaycastUiAll(Vec2 screen) {
    // The main view leads from the world to the screen, so its inverse gives the spot in the world
    // under the touch. Items that are not on a screen canvas have their clip and transform in
    // world units and are tested there.
    const Vec2 world = Camera::MainView().Inverse().Apply(screen);
    std::vector<Graphic*> hits;
    for (const DrawItem& item : BuildTouchList()) {
        Graphic* graphic = AsRaycastTarget(item);
        const Vec2 point = item.onScreen ? screen : world;
        // An empty clip hides its item from touches altogether.
        if (!graphic || (item.clip && (item.clip->IsEmpty() || !item.clip->Contains(point)))) continue;
        const Affine& transform = graphic->GetNode().LocalToWorld();
        if (!IsFlattened(transform) && graphic->IsHitAt(transform.Inverse().Apply(point))) hits.push_back(graphic);
    }
    // Turned round so that the item drawn last comes first, which is the one RaycastUi returns.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* RaycastUi(Vec2 screen) {
    const std::vector<Graphic*> hits = RaycastUiAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<VisibleItem> ListVisible(const Node* within) {
    const Affine worldView = Camera::MainView();
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    std::vector<VisibleItem> items;
    for (const DrawItem& item : BuildDrawList(within)) {
        // Items on the screen are already in pixels, so their bounds and clip need no view.
        const Affine view = item.onScreen ? Affine() : worldView;
        VisibleItem visible{item.drawable, view.Apply(item.drawable->WorldBounds()).Intersection(screen)};
        if (item.clip) visible.rect = visible.rect.Intersection(view.Apply(*item.clip));
        if (visible.rect.IsEmpty()) continue;
        visible.raycastTarget = AsRaycastTarget(item) != nullptr;
        if (item.alpha * item.drawable->Alpha() >= kFaintestVisible) Describe(*item.drawable, visible);
        if (visible.raycastTarget || !visible.text.empty() || !visible.sprite.empty())
            items.push_back(std::move(visible));
    }
    return items;
}

}  // namespace Platform
