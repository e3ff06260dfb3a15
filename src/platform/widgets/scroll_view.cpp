/*
 * Moves a content node inside its viewport by setting its anchored position, which Range bounds
 * and Clamped enforces on the scrolled axes. A drag places the content at once; LateUpdate
 * measures its speed meanwhile and, after the release, leaves it to Glide, which spends that speed
 * and pulls any excess back. The same update compares positions between frames, so OnValueChanged
 * also reports moves made by the setters or the wheel. PositionCentering and the PositionShowing
 * methods only compute a target.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"
#include "platform/widgets/control.h"
#include "platform/widgets/layout.h"

namespace Platform {
namespace {

// The share of its speed that a glide keeps after a second.
constexpr float kDeceleration = 0.135f;
constexpr float kRestingSpeed = 4;
constexpr float kSpringRate = 14;
constexpr float kOverscrollBraking = 30;
constexpr float kVelocitySmoothing = 20;
constexpr float kWheelStep = 140;

// The further it is pulled, the less it gives; never more than the viewport's length.
float RubberBand(float pull, float length) {
    // A pull of 100 over a length of 1000 gives (1 - 1 / 1.055) * 1000, about 52, and a pull of
    // 1000 about 355.
    return length > 0 ? std::copysign((1 - 1 / (std::abs(pull) * 0.55f / length + 1)) * length, pull) : 0;
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Load(const Json& properties) {
    const bool horizontal = PropertyOr(properties, "horizontal", false);
    // Where "vertical" is not given, it is the opposite of "horizontal". Both parts are 0 or 1 and
    // serve later as blend weights that leave an axis out.
    _axes = Vec2(horizontal, PropertyOr(properties, "vertical", !horizontal));
    ReadProperty(properties, "content", _contentName);
    ReadProperty(properties, "inertia", _inertia);
    ReadProperty(properties, "elastic", _elastic);
    ReadProperty(properties, "bounded", _bounded);
    ReadProperty(properties, "mask", _masks);
}

void ScrollView::Awake() {
    _content = &Require(_contentName);
    CatchTouches(GetNode());
    if (_masks && !GetNode().GetComponent<RectMask>()) GetNode().AddComponent<RectMask>();
}

void ScrollView::OnDisable() {
    // A drag cut short here would otherwise keep LateUpdate from gliding once the view is enabled
    // again.
    _isDragging = false;
    StopMovement();
}

Rect ScrollView::Range() const {
    const Rect view = _content->Parent()->LocalRect();
    const Vec2 size = _content->Size() * _content->LocalScale();
    const Vec2 pivot = _content->Pivot();
    const Vec2 covered = glm::max(size, view.Size());
    const Vec2 anchor = Vec2(_content->LocalPosition()) - _content->AnchoredPosition();
    // At the highest position the content's lower left corner meets the view's, at the lowest its
    // upper right one does. Smaller content counts as large as the view, so both coincide. A view
    // from -200 to 200, content 1000 high with pivot 1 and an anchor at 200 give 600 and 0.
    const Vec2 highest = view.min + covered * pivot - anchor;
    return {highest - (covered - view.Size()), highest};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    if (!_bounded) return position;
    const Rect range = Range();
    return glm::mix(position, glm::clamp(position, range.min, range.max), _axes);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.max - _content->AnchoredPosition();
    // With nowhere to go, the content counts as at its left and top ends. In a range from 0 to
    // 600, a y of 150 gives 450 / 600 = 0.75.
    return {range.Width() > 0 ? travelled.x / range.Width() : 0, range.Height() > 0 ? travelled.y / range.Height() : 1};
}

void ScrollView::SetNormalized(int axis, float normalized) {
    RebuildLayout(GetNode());
    const Rect range = Range();
    Vec2 position = _content->AnchoredPosition();
    position[axis] = Lerp(range.max[axis], range.min[axis], normalized);
    _content->SetAnchoredPosition(position);
    _velocity[axis] = 0;
}

Vec2 ScrollView::PositionCentering(const Node& item) {
    RebuildLayout(GetNode());
    // Summed up from local places, so that it also works while a popup is still scaled to nothing.
    const Node* viewport = _content->Parent();
    Vec2 middle = item.LocalRect().Center();
    for (const Node* node = &item; node && node != viewport; node = node->Parent()) {
        middle = middle * node->LocalScale() + Vec2(node->LocalPosition());
    }
    return Clamped(_content->AnchoredPosition() + (viewport->LocalRect().Center() - middle) * _axes);
}

void ScrollView::ScrollTo(const Node& item) {
    StopMovement();
    _content->SetAnchoredPosition(PositionCentering(item));
}

Vec2 ScrollView::PositionShowingWhole(Vec2 position) {
    RebuildLayout(GetNode());
    position = Clamped(position);
    if (!IsVertical()) return position;
    const Node* viewport = _content->Parent();
    // Each item's box in the viewport, as it stands with the content at the position asked for.
    const auto inView = [&](const Node& node) { return InViewAt(node, position.y); };
    const Rect content = inView(*_content);
    std::vector<Rect> items;
    for (const Node* child : _content->Children()) {
        if (child->IsActiveSelf() && child->HasBox()) items.push_back(inView(*child));
    }
    std::ranges::sort(items, [](const Rect& a, const Rect& b) { return a.max.y > b.max.y; });
    const float top = viewport->LocalRect().max.y;
    const auto cut = std::ranges::find_if(
        items, [top](const Rect& item) { return item.max.y > top + 0.5f && item.min.y < top - 0.5f; });
    if (cut == items.end()) return position;
    const float gapAbove = cut == items.begin() ? content.max.y - cut->max.y : std::prev(cut)->min.y - cut->max.y;
    const Vec2 showing = Clamped(position - Vec2(0, cut->max.y + gapAbove - top));
    if (std::next(cut) == items.end()) return showing;
    const float gapBelow = cut->min.y - std::next(cut)->max.y;
    // Puts the next item's top right at the view's top. With that top at 200, a cut item from 170
    // to 270 and gaps of 10, hiding raises the content by 40, while showing lowers it by 80 to
    // leave the gap above the item.
    const Vec2 hiding = position + Vec2(0, top - cut->min.y + gapBelow);
    return Clamped(hiding) == hiding ? hiding : showing;
}

Vec2 ScrollView::PositionShowingBothWays(Vec2 position) {
    const Vec2 whole = PositionShowingWhole(position);
    if (!IsVertical()) return whole;
    const Rect view = _content->Parent()->LocalRect();
    const Rect content = InViewAt(*_content, whole.y);
    if (content.max.y < view.max.y + 0.5f || content.min.y > view.min.y - 0.5f) return whole;
    // With the first item in view whole at the top, what shows of the item cut at the bottom is what is left over.
    float left = 0;
    for (const Node* child : _content->Children()) {
        if (!child->IsActiveSelf() || !child->HasBox()) continue;
        const Rect item = InViewAt(*child, whole.y);
        if (item.max.y > view.min.y + 0.5f && item.min.y < view.min.y - 0.5f) left = item.max.y - view.min.y;
    }
    // If 60 of the bottom item shows, the content comes down by 30, which leaves 30 of it and
    // opens 30 at the top.
    return Clamped(whole - Vec2(0, left / 2));
}

Rect ScrollView::InViewAt(const Node& node, float contentY) const {
    const Node* viewport = _content->Parent();
    Rect rect = node.LocalRect();
    for (const Node* at = &node; at && at != viewport; at = at->Parent()) {
        rect = {rect.min * at->LocalScale() + Vec2(at->LocalPosition()),
                rect.max * at->LocalScale() + Vec2(at->LocalPosition())};
    }
    const Vec2 shift(0, contentY - _content->AnchoredPosition().y);
    return Rect{rect.min + shift, rect.max + shift};
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return _axes[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] != 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    _finger = event.finger;
    // Keeps the content from jumping to the finger when the drag begins.
    _grabOffset = _content->AnchoredPosition() - event.PointIn(*_content->Parent());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || event.finger != _finger) return;
    const Vec2 wanted = glm::mix(_content->AnchoredPosition(), event.PointIn(*_content->Parent()) + _grabOffset, _axes);
    Vec2 position = Clamped(wanted);
    for (int axis = 0; axis < 2 && _elastic; ++axis) {
        // The pull is measured afresh from where the finger would put the content, so it doesn't
        // build up from event to event.
        position[axis] += RubberBand(wanted[axis] - position[axis], GetNode().Size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.finger == _finger) _isDragging = false;
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    // A view that scrolls both ways takes the wheel as vertical, where a positive notch lowers y
    // towards the top end.
    const Vec2 direction = _axes.y != 0 ? Vec2(0, -1) : Vec2(_axes.x, 0);
    _content->SetAnchoredPosition(Clamped(_content->AnchoredPosition() + direction * notches * kWheelStep));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (!_isDragging) {
        Glide(seconds);
    } else if (_inertia) {
        const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // At 1/60 s the speed moves a third of the way to the new reading, and from 0.05 s on it
        // takes it whole. Without inertia no speed is gathered, so letting go only springs back.
        _velocity = Lerp(_velocity, speed, Clamp01(seconds * kVelocitySmoothing));
    }
    const Vec2 position = _content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
    const Vec2 inside = Clamped(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = position[axis] - inside[axis];
        _velocity[axis] *= excess == 0 ? std::pow(kDeceleration, seconds) : std::exp(-kOverscrollBraking * seconds);
        if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
        const bool springs = _elastic && std::abs(excess) > 0.5f;
        // An excess of 100 shrinks to about 79 in 1/60 s. Within 0.5 of the end, or without
        // elasticity, the content goes straight there. This runs at rest too, so content left out
        // of range by a change of size comes back.
        position[axis] = inside[axis] + (springs ? excess * std::exp(-kSpringRate * seconds) : 0);
    }
    _content->SetAnchoredPosition(position);
}

}  // namespace Platform
