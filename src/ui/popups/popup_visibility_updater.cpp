#include "ui/popups/popup_visibility_updater.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

// How far a window's close button reaches out beyond its box, with a little room to spare.
constexpr float kOverhang = 32;

// A window of its own size, wider than a narrow screen, opens smaller, so that none of it is cut off; a window that
// stretches with the screen keeps its size.
float FittedScale(const Node& content) {
    const Node* parent = content.Parent();
    if (!parent || content.AnchorMin() != content.AnchorMax()) return 1;
    // A parent not laid out yet tells nothing.
    const float width = parent->Size().x;
    if (width <= 0) return 1;
    return std::min(width / std::max(content.Size().x + 2 * kOverhang, 1.f), 1.f);
}

CommandPtr Animate(Callback setStart, const TweenHandle& tween, std::string name) {
    return Consecutive({Action(std::move(setStart)), Tween(tween.SetEase(Ease::InOutSine), 0, std::move(name))});
}

}  // namespace

REGISTER_COMPONENT(EmptyPopupVisibilityUpdater);
REGISTER_COMPONENT(AlphaPopupVisibilityUpdater);
REGISTER_COMPONENT(ScalePopupVisibilityUpdater);
REGISTER_COMPONENT(SlidingPopupVisibilityUpdater);

void PopupVisibilityUpdater::Load(const Json& properties) {
    ReadProperty(properties, "duration", _duration);
    ReadProperty(properties, "closeDurationRatio", _closeDurationRatio);
}

CanvasGroup& PopupVisibilityUpdater::Group() const {
    auto* group = GetNode().GetComponent<CanvasGroup>();
    return group ? *group : GetNode().AddComponent<CanvasGroup>();
}

CommandPtr EmptyPopupVisibilityUpdater::Open(Popup&) {
    return Tween(Sequence(*this), 0, "Open");
}

CommandPtr EmptyPopupVisibilityUpdater::Close(Popup&) {
    return Tween(Sequence(*this), 0, "Close");
}

CommandPtr AlphaPopupVisibilityUpdater::Fade(float from, float to, float duration, std::string name) {
    return Animate(Bind([this, from] { Group().SetAlpha(from); }), Tweens::Fade(Group(), to, duration),
                   std::move(name));
}

CommandPtr ScalePopupVisibilityUpdater::Scale(Popup& popup, float from, float to, float duration, std::string name) {
    Node* content = &popup.PopupContent();
    const float fitted = FittedScale(*content);
    const auto setStart = Bind([this, content, from, fitted] {
        content->SetLocalScale(from * fitted);
        Group().SetAlpha(from);
    });
    const Sequence both(*this);
    both.Append(Tweens::Scale(*content, to * fitted, duration)).Join(Tweens::Fade(Group(), to, GetOpenDuration()));
    return Animate(setStart, both, std::move(name));
}

void SlidingPopupVisibilityUpdater::Load(const Json& properties) {
    PopupVisibilityUpdater::Load(properties);
    ReadProperty(properties, "openPosition", _openPosition);
    ReadProperty(properties, "closedPosition", _closedPosition);
}

CommandPtr SlidingPopupVisibilityUpdater::Open(Popup& popup) {
    return Slide(popup, _closedPosition, _openPosition, GetOpenDuration(), "Open");
}

CommandPtr SlidingPopupVisibilityUpdater::Close(Popup& popup) {
    return Slide(popup, _openPosition, _closedPosition, GetCloseDuration(), "Close");
}

CommandPtr SlidingPopupVisibilityUpdater::Slide(Popup& popup, Vec2 from, Vec2 to, float duration, std::string name) {
    Node* content = &popup.PopupContent();
    return Animate(Bind([content, from] { content->SetAnchoredPosition(from); }),
                   Tweens::AnchoredMove(*content, to, duration), std::move(name));
}

}  // namespace Tidewater
