/*
 * Slides the HUD's panels off the screen while its count is raised, and reports where they draw on
 * the screen. Load reads which panels belong to which side, Awake finds their nodes and Init
 * records their resting places; slides and measurements depend on all three, in that order. The
 * inherited Block and Unblock set the state and then ask GetVisibilityCommand for the slide. The
 * methods that measure panels at rest take what is drawn now and add RestingShift, so that a slide
 * under way does not distort the answer, while DrawsOver judges the panels as they stand.
 */
#include "ui/blockers/hud_visibility_manager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/commands/flow.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "ui/widgets/safe_area.h"
#include "ui/widgets/timer_pill.h"

namespace Tidewater {
namespace {

constexpr float kSlideSeconds = 0.3f;
// Fainter than this, a picture or a text does not show.
constexpr float kFaintestShown = 0.01f;

// A label counts by its text, an image or a sprite renderer by the name of its sprite; other
// drawables do not count.
bool ShowsPictureOrText(const Drawable& drawable) {
    if (const auto* label = dynamic_cast<const Platform::Label*>(&drawable)) return !label->PlainText().empty();
    if (const auto* image = dynamic_cast<const Platform::Image*>(&drawable)) return !image->GetSprite().Name().empty();
    if (const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(&drawable))
        return !sprite->GetSprite().Name().empty();
    return false;
}

// The span across the screen of all that the node and its children draw now: a countdown or a badge may reach past
// the box of the panel it stands in.
std::optional<std::pair<float, float>> DrawnSpanX(const Node& node) {
    std::optional<std::pair<float, float>> span;
    for (const Drawable* drawable : node.GetComponentsInChildren<Drawable>()) {
        // Alpha is not looked at here, unlike in DrawnBox: a faded drawable still adds to the
        // distance a side panel slides.
        if (!drawable->IsActiveAndEnabled()) continue;
        const Rect drawn = WorldToScreenFor(drawable->GetNode()).Apply(drawable->WorldBounds());
        if (drawn.IsEmpty()) continue;
        if (!span) span.emplace(drawn.min.x, drawn.max.x);
        span->first = std::min(span->first, drawn.min.x);
        span->second = std::max(span->second, drawn.max.x);
    }
    return span;
}

// The box on the screen of all that the node and its children draw now.
std::optional<Rect> DrawnBox(const Node& node) {
    std::optional<Rect> box;
    for (const Drawable* drawable : node.GetComponentsInChildren<Drawable>()) {
        if (!drawable->IsActiveAndEnabled() || drawable->Alpha() <= 0) continue;
        const Rect drawn = WorldToScreenFor(drawable->GetNode()).Apply(drawable->WorldBounds());
        if (drawn.IsEmpty()) continue;
        box = box ? Rect{glm::min(box->min, drawn.min), glm::max(box->max, drawn.max)} : drawn;
    }
    return box;
}

}  // namespace

REGISTER_COMPONENT(HudVisibilityManager);

void HudVisibilityManager::Load(const Json& properties) {
    // The keys are the side names in lower case, such as "top", and a missing key means no panels
    // on that side. A name must be unique across all sides, so that a panel has one side and one
    // slide.
    for (const HudPanelType side : EnumValues<HudPanelType>()) {
        for (const auto& name : PropertyOr(properties, ToLower(EnumName(side)), std::vector<std::string>())) {
            if (std::ranges::count(_panels, name, &Panel::name) > 0) throw JsonError(name + " is listed twice");
            _panels.push_back({side, name});
        }
    }
}

void HudVisibilityManager::Awake() {
    for (Panel& panel : _panels) panel.node = &Require(panel.name);
    // Looks below this node first, then above it; with neither, HiddenPosition adds no deviation.
    _safeArea = GetNode().GetComponentInChildren<SafeArea>();
    if (!_safeArea) _safeArea = GetNode().GetComponentInParent<SafeArea>();
}

void HudVisibilityManager::Init(IBlocker& blocker) {
    _blocker = blocker;
    // Must run while the panels stand in place, because later slides and resting measures are
    // reckoned from these positions.
    for (Panel& panel : _panels) panel.restingPosition = panel.node->AnchoredPosition();
}

void HudVisibilityManager::ChangePanelsVisibilityByType(const std::vector<HudPanelType>& panelTypes, bool state) {
    for (const HudPanelType panelType : panelTypes) {
        // Types listed before a bad one have already been applied when this throws.
        if (!IsEnumMember(panelType)) throw std::out_of_range("panelType");
        for (const Panel& panel : _panels) {
            if (panel.side == panelType) panel.node->SetActive(state);
        }
    }
}

CommandPtr HudVisibilityManager::GetVisibilityCommand(const std::string& source) {
    const Sequence slide(*this);
    for (const Panel& panel : _panels) {
        // Block or Unblock has already set IsBlocked, so the target is settled as the command is
        // made.
        const Vec2 to = IsBlocked().Value() ? HiddenPosition(panel) : panel.restingPosition;
        const bool isVertical = panel.side == HudPanelType::Top || panel.side == HudPanelType::Bottom;
        // One axis per panel is enough: a top or bottom panel keeps its x, and the y that
        // HiddenPosition gives for a side panel is not used. All tweens are inserted at 0, so the
        // panels move together.
        slide.Insert(0, isVertical ? Tweens::AnchoredMoveY(*panel.node, to.y, kSlideSeconds)
                                   : Tweens::AnchoredMoveX(*panel.node, to.x, kSlideSeconds));
    }
    // Holds the blocker given to Init for the length of the slide, then releases it under the same
    // source.
    return Consecutive({_blocker->Increase(source), Tween(slide), _blocker->Decrease(source)});
}

Rect HudVisibilityManager::ClearArea() const {
    // Starts as the whole screen, from which the panels cut their sides. On a 1000 by 2000 screen,
    // a top panel drawing down to y 1800 and a bottom one reaching up to 300 leave y 300 to 1800.
    Rect clear{Vec2(0), Vec2(Screen::Size())};
    for (const Panel& panel : _panels) {
        const Node* parent = panel.node->Parent();
        // RestingShift needs a parent, so a panel without one is passed over.
        if (!panel.node->IsActiveInHierarchy() || !parent) continue;
        std::optional<Rect> drawn = DrawnBox(*panel.node);
        if (!drawn) continue;
        // A panel that is sliding, or hidden, is taken where it rests.
        const Vec2 shift = RestingShift(panel);
        drawn = Rect{drawn->min + shift, drawn->max + shift};
        switch (panel.side) {
            case HudPanelType::Top: clear.max.y = std::min(clear.max.y, drawn->min.y); break;
            case HudPanelType::Bottom: clear.min.y = std::max(clear.min.y, drawn->max.y); break;
            case HudPanelType::Left: clear.min.x = std::max(clear.min.x, drawn->max.x); break;
            case HudPanelType::Right: clear.max.x = std::min(clear.max.x, drawn->min.x); break;
        }
    }
    return clear;
}

bool HudVisibilityManager::IsAtRest() const {
    return std::ranges::all_of(_panels, [](const Panel& panel) {
        const Vec2 away = glm::abs(panel.node->AnchoredPosition() - panel.restingPosition);
        // An inactive panel counts as resting. An active one must be less than half a unit of
        // anchored position away on both axes: 0.4 passes, 0.5 does not.
        return !panel.node->IsActiveInHierarchy() || glm::all(glm::lessThan(away, Vec2(0.5f)));
    });
}

// Gives the way back to rest in screen pixels. Converting two screen points one pixel apart yields
// the parent's units per pixel; at 0.5, a panel 100 units above its rest gives (0 - 100) / 0.5, a
// shift of -200. The caller must have checked that the parent exists. Treating x and y apart
// relies on a parent that is not rotated.
Vec2 HudVisibilityManager::RestingShift(const Panel& panel) const {
    const Node& parent = *panel.node->Parent();
    const Vec2 origin = ScreenToLocal(parent, Vec2(0));
    const Vec2 perPixel = ScreenToLocal(parent, Vec2(1)) - origin;
    return (panel.restingPosition - panel.node->AnchoredPosition()) / perPixel;
}

std::optional<Rect> HudVisibilityManager::RestingDrawnBox(HudPanelType side) const {
    std::optional<Rect> box;
    for (const Panel& panel : _panels) {
        if (panel.side != side || !panel.node->IsActiveInHierarchy() || !panel.node->Parent()) continue;
        const std::optional<Rect> drawn = DrawnBox(*panel.node);
        if (!drawn) continue;
        const Vec2 shift = RestingShift(panel);
        // Shifted before joining, since the panels of one side may be at different distances from
        // rest.
        const Rect resting{drawn->min + shift, drawn->max + shift};
        box = box ? Rect{glm::min(box->min, resting.min), glm::max(box->max, resting.max)} : resting;
    }
    return box;
}

Rect HudVisibilityManager::RestingScreenRect(const Node& node) const {
    const Rect rect = ScreenRect(node);
    for (const Panel& panel : _panels) {
        if (!panel.node->Parent()) continue;
        // Starts at the node itself, so a panel's own node matches too. A node outside the panels
        // keeps its present rectangle.
        for (const Node* above = &node; above; above = above->Parent()) {
            if (above != panel.node) continue;
            const Vec2 shift = RestingShift(panel);
            return {rect.min + shift, rect.max + shift};
        }
    }
    return rect;
}

bool HudVisibilityManager::DrawsOver(const Rect& screen) const {
    for (const Panel& panel : _panels) {
        if (!panel.node->IsActiveInHierarchy()) continue;
        for (const VisibleItem& item : ListVisible(panel.node)) {
            if ((!item.sprite.empty() || !item.text.empty()) && item.rect.Overlaps(screen)) return true;
        }
    }
    return false;
}

std::vector<Rect> HudVisibilityManager::RestingPictures() const {
    std::vector<Rect> pictures;
    const Affine worldView = Platform::Camera::MainView();
    for (const Panel& panel : _panels) {
        if (!panel.node->IsActiveInHierarchy() || !panel.node->Parent()) continue;
        const Vec2 shift = RestingShift(panel);
        for (const Platform::DrawItem& item : Platform::BuildDrawList(panel.node)) {
            // The two alphas multiply: 0.1 times 0.05 is 0.005, below the limit, and the item is
            // left out.
            if (item.alpha * item.drawable->Alpha() < kFaintestShown || !ShowsPictureOrText(*item.drawable)) continue;
            const Affine view = item.onScreen ? Affine() : worldView;
            Rect drawn = view.Apply(item.drawable->WorldBounds());
            // The clip goes through the same view as the bounds, so both are in screen pixels when
            // they are cut. A picture clipped away entirely ends up empty and is dropped.
            if (item.clip) drawn = drawn.Intersection(view.Apply(*item.clip));
            if (!drawn.IsEmpty()) pictures.push_back({drawn.min + shift, drawn.max + shift});
        }
        // A countdown shows from its first tick: a button that has just come in stands with its pill bare meanwhile,
        // and a view framed then would rest with the time over what it framed a moment later.
        for (const TimerPill* pill : panel.node->GetComponentsInChildren<TimerPill>()) {
            // Pills already shown are left to the draw list; a bare one is counted by the box of
            // its node.
            if (!pill->GetNode().IsActiveInHierarchy() || pill->IsShown()) continue;
            const Rect drawn = ScreenRect(pill->GetNode());
            if (!drawn.IsEmpty()) pictures.push_back({drawn.min + shift, drawn.max + shift});
        }
    }
    return pictures;
}

Vec2 HudVisibilityManager::HiddenPosition(const Panel& panel) const {
    const Vec2 size = panel.node->Size();
    // The panels of the top, or of the bottom, go as far as the tallest of them, so that they slide as one and none
    // passes over another on the way.
    const auto tallest = [this](HudPanelType side) {
        float height = 0;
        for (const Panel& other : _panels) {
            if (other.side == side) height = std::max(height, other.node->Size().y);
        }
        return height;
    };
    // Two top panels 120 and 200 high, with a deviation of 40, both go up by 240. Inactive panels
    // count towards the tallest as well.
    if (panel.side == HudPanelType::Top) {
        return {panel.restingPosition.x,
                panel.restingPosition.y + tallest(panel.side) + (_safeArea ? _safeArea->GetTopDeviation() : 0)};
    }
    if (panel.side == HudPanelType::Bottom) {
        return {panel.restingPosition.x,
                panel.restingPosition.y - tallest(panel.side) - (_safeArea ? _safeArea->GetBottomDeviation() : 0)};
    }
    // A side panel may stand inside a column narrower than the screen, as on a 3:4 tablet: it goes past the screen's
    // edge, not only its own width, or it would stay in sight.
    const Node* parent = panel.node->Parent();
    if (!parent) return {panel.side == HudPanelType::Right ? size.x : -size.x, 0};
    // How far the panel is from rest now. A second Increase asks for this position while the panel
    // may already be away, so what is measured now has to be brought back to rest first.
    const float shift = panel.node->AnchoredPosition().x - panel.restingPosition.x;
    const float scale = panel.node->LocalScale().x;
    const Rect box = panel.node->LocalRect();
    const float left = panel.node->LocalPosition().x + box.min.x * scale - shift;
    const float right = panel.node->LocalPosition().x + box.max.x * scale - shift;
    const float edgeY = static_cast<float>(Screen::Height()) / 2;
    const float screenWidth = static_cast<float>(Screen::Width());
    // How far, in the parent's units, what the panel draws has to go from where it rests to leave the screen.
    const auto toLocal = [&](float screenDistance) {
        // Subtracting two converted points removes the parent's own offset and leaves a pure
        // length.
        return ScreenToLocal(*parent, {screenDistance, edgeY}).x - ScreenToLocal(*parent, {0, edgeY}).x;
    };
    const std::optional<std::pair<float, float>> drawn = DrawnSpanX(*panel.node);
    if (panel.side == HudPanelType::Right) {
        const float screenRight = ScreenToLocal(*parent, {screenWidth, edgeY}).x;
        // Adding shift cancels a slide under way. A panel that at rest draws from 150 units inside
        // the right edge gives 150 + 0; slid out by 150, it gives 0 + 150, the same target.
        const float drawnDistance = drawn ? toLocal(screenWidth - drawn->first) + shift : 0;
        // The farthest need wins: with a width of 100, a box reaching 120 inside the edge and
        // drawings reaching 150, the panel goes 150 to the right.
        return {panel.restingPosition.x + std::max({size.x, screenRight - left, drawnDistance}), 0};
    }
    const float screenLeft = ScreenToLocal(*parent, {0, edgeY}).x;
    // A panel slid out to the left has a negative shift, so it is subtracted: at -150, with its
    // drawings just at the edge, this gives 0 + 150.
    const float drawnDistance = drawn ? toLocal(drawn->second) - shift : 0;
    return {panel.restingPosition.x - std::max({size.x, right - screenLeft, drawnDistance}), 0};
}

}  // namespace Tidewater
