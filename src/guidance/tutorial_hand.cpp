#include "guidance/tutorial_hand.h"

#include <tuple>

#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(TutorialHandController);

namespace {

// Between a label's text and the edge of the ripple of a press.
constexpr float kLabelGap = 4;
// Between the fingertip and the button's edge.
constexpr float kButtonInset = 6;
// Screen pixels of a text under the finger, either way, that count as only touching it.
constexpr float kCoverSlack = 2;
// The drawn hand within its picture (Icons/Hand), as shares of the picture from its top left: the box's corners by the
// fingertip are empty.
constexpr Vec2 kFingerOutline[] = {{0.33f, 0.09f}, {0.5f, 0.09f},  {0.91f, 0.57f}, {0.91f, 0.78f},
                                   {0.83f, 0.97f}, {0.37f, 0.97f}, {0.13f, 0.56f}, {0.17f, 0.45f}};

float DistanceToRect(Vec2 point, const Rect& rect) {
    return glm::length(glm::max(glm::max(rect.min - point, point - rect.max), Vec2(0)));
}

}  // namespace

void TutorialHandController::Awake() {
    _hand = &Require("Finger");
    _handImages = _hand->Children();
    for (Node* frame : _handImages) {
        if (Node* ripple = frame->Find("Ripple")) _ripples.push_back({ripple, ripple->LocalScale().x});
    }
}

void TutorialHandController::LateUpdate() {
    if (!_targetToFollow) return;
    _hand->SetActive(_targetToFollow->IsActiveInHierarchy());
    if (!_hand->IsActiveSelf()) return _gesture.reset();
    TurnIntoView(std::nullopt);
    const Vec2 position = ScreenPosition(GetNode());
    _gesture = {position, position};
    FitRipple(*_targetToFollow, position);
}

// On a button with too little room beside its label for the whole ripple of a press, as a long word leaves, the ripple
// shrinks to the room there is, so that it never rings the text.
void TutorialHandController::FitRipple(const Node& target, Vec2 tip) {
    SetRippleShare(1);
    const Label* label = target.GetComponentInChildren<Label>();
    if (!label || !label->IsActiveAndEnabled() || label->PlainText().empty()) return;
    const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
    const float local = label->LocalBounds().Height();
    const float scale = local > 0 ? text.Height() / local : 1;
    const float room = std::max(0.f, DistanceToRect(tip, text) - kLabelGap * scale);
    const float reach = PressReach();
    if (reach > room) SetRippleShare(room / reach);
}

void TutorialHandController::SetRippleShare(float share) {
    for (const auto& [ripple, scale] : _ripples) ripple->SetLocalScale(scale * share);
}

// A button at a corner of the screen, pointed at from the side the finger lies on, would have the finger reach past
// the screen's edge, and one beside a count or a name would have it lie over that text. Then the finger is turned by
// the first of the angle's mirror images, across the upright, across the level, or both, that keeps it on the screen
// and off every text in view, its tip where the label leaves it or else at another corner or edge of the button that
// keeps a press off the label; failing that, the one that leaves the least of it outside, then, where the angle asked
// for lays the finger on a card it points at, one that keeps it on the card, then the one that covers the least text.
// A turn that is clear is kept while it stays clear, so that a countdown's changing width does not swing it about.
void TutorialHandController::TurnIntoView(std::optional<Vec2> fixedTip) {
    // No tip: where the label leaves it.
    const auto place = [&](float angle, std::optional<Vec2> tip) {
        _hand->SetLocalRotation(angle);
        SetScreenPosition(GetNode(), fixedTip ? *fixedTip : tip ? *tip : TapPoint(*_targetToFollow));
    };
    const std::vector<Rect> texts = fixedTip ? std::vector<Rect>{} : TextsInView();
    const std::optional<Rect> card = fixedTip ? std::nullopt : std::optional(ScreenRect(*_targetToFollow));
    std::vector<std::optional<Vec2>> tips{std::nullopt};
    if (!fixedTip) std::ranges::copy(OtherTips(*_targetToFollow), std::back_inserter(tips));
    bool keepsOnCard = false;
    const auto cost = [&] {
        const Rect finger = FingerRect();
        float covered = 0;
        for (const Rect& text : texts) {
            if (finger.Overlaps(text)) covered += Cover(text);
        }
        const bool offCard = keepsOnCard && !card->Contains(finger.Center());
        return std::tuple(Overflow(finger), offCard ? 1.f : 0.f, covered);
    };
    const float shown = _hand->LocalRotation();
    if (card) {
        place(_angle, std::nullopt);
        keepsOnCard = card->Contains(FingerRect().Center());
    }
    std::vector<float> angles{_angle, -_angle, 180 - _angle, 180 + _angle};
    if (const auto at = std::ranges::find(angles, shown); at != angles.end()) std::rotate(angles.begin(), at, at + 1);
    float best = _angle;
    std::optional<Vec2> bestTip;
    constexpr float kWorst = std::numeric_limits<float>::max();
    std::tuple bestCost(kWorst, kWorst, kWorst);
    for (const float angle : angles) {
        for (const std::optional<Vec2>& tip : tips) {
            place(angle, tip);
            const auto here = cost();
            if (here < bestCost) {
                best = angle;
                bestTip = tip;
                bestCost = here;
            }
            if (here == std::tuple(0.f, 0.f, 0.f)) return;
        }
    }
    place(best, bestTip);
}

// The corners and the middles of the edges of a button, as far in as a tip may go, that leave the ripple of a press
// clear of its label.
std::vector<Vec2> TutorialHandController::OtherTips(const Node& target) const {
    const Rect button = ScreenRect(target);
    const Label* label = target.GetComponentInChildren<Label>();
    const bool hasText = label && label->IsActiveAndEnabled() && !label->PlainText().empty();
    const Rect text = hasText ? WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds()) : Rect{};
    const float local = hasText ? label->LocalBounds().Height() : 0;
    const float scale = local > 0 ? text.Height() / local : 1;
    const Vec2 inset = glm::min(Vec2(kButtonInset * scale), button.Size() / 4.f);
    const Rect room{button.min + inset, button.max - inset};
    const float clearance = PressReach() + kLabelGap * scale;
    std::vector<Vec2> tips;
    for (const Vec2 share :
         {Vec2(1, 0.5f), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 1), Vec2(0, 0.5f), Vec2(0, 0), Vec2(0.5f, 0), Vec2(1, 0)}) {
        const Vec2 point = room.min + share * room.Size();
        if (!hasText || DistanceToRect(point, text) >= clearance) tips.push_back(point);
    }
    return tips;
}

// Every text shown on the screen but the hand's own, in screen pixels.
std::vector<Rect> TutorialHandController::TextsInView() const {
    std::vector<Rect> texts;
    for (const Node* root : Scene::Roots()) {
        for (const Label* label : root->GetComponentsInChildren<Label>()) {
            const Node& node = label->GetNode();
            if (!label->IsActiveAndEnabled() || label->PlainText().empty() || node.IsInside(GetNode())) continue;
            texts.push_back(WorldToScreenFor(node).Apply(label->WorldBounds()));
        }
    }
    return texts;
}

// The drawn finger's outline on the screen at rest; while it flies in or grows, as it will lie once it is there.
std::vector<Vec2> TutorialHandController::FingerOutline() const {
    const Vec3 position = _hand->LocalPosition();
    const Vec2 scale = _hand->LocalScale();
    _hand->SetLocalPosition(_restPosition);
    _hand->SetLocalScale(1);
    const Image* image = _handImages.front()->GetComponentInChildren<Image>();
    const Node& picture = image ? image->GetNode() : *_handImages.front();
    const Rect box = picture.LocalRect();
    const Affine toScreen = WorldToScreenFor(picture) * picture.LocalToWorld();
    std::vector<Vec2> outline;
    for (const Vec2 share : kFingerOutline)
        outline.push_back(toScreen.Apply(box.min + Vec2(share.x, 1 - share.y) * box.Size()));
    _hand->SetLocalPosition(position);
    _hand->SetLocalScale(scale);
    return outline;
}

Rect TutorialHandController::FingerRect() const {
    const std::vector<Vec2> outline = FingerOutline();
    Rect finger{outline.front(), outline.front()};
    for (const Vec2 point : outline) finger = {glm::min(finger.min, point), glm::max(finger.max, point)};
    return finger;
}

// The outline is convex: it and the box are apart when, along the box's axes or across one of the outline's edges,
// their shadows do not meet.
float TutorialHandController::Cover(const Rect& box) const {
    const Rect inner{box.min + kCoverSlack, box.max - kCoverSlack};
    if (inner.IsEmpty()) return 0;
    const std::vector<Vec2> outline = FingerOutline();
    const Vec2 corners[] = {inner.min, {inner.max.x, inner.min.y}, inner.max, {inner.min.x, inner.max.y}};
    std::vector<Vec2> axes{{1, 0}, {0, 1}};
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        axes.emplace_back(-edge.y, edge.x);
    }
    for (const Vec2 axis : axes) {
        const auto shadow = [&](const auto& points) {
            float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
            for (const Vec2 point : points) {
                low = std::min(low, glm::dot(point, axis));
                high = std::max(high, glm::dot(point, axis));
            }
            return std::pair(low, high);
        };
        const auto [fingerLow, fingerHigh] = shadow(outline);
        const auto [boxLow, boxHigh] = shadow(corners);
        if (fingerHigh <= boxLow || boxHigh <= fingerLow) return 0;
    }
    const Vec2 shared = glm::max(FingerRect().Intersection(box).Size(), Vec2(0));
    return shared.x * shared.y;
}

// How far past the screen's edges the finger reaches, added up over the four edges.
float TutorialHandController::Overflow(const Rect& finger) {
    const Vec2 screen(Screen::Size());
    const Vec2 before = glm::max(Vec2(0) - finger.min, Vec2(0));
    const Vec2 past = glm::max(finger.max - screen, Vec2(0));
    return before.x + before.y + past.x + past.y;
}

// The finger lies along its own direction from the tip: aimed at a button's middle, it would hide the button's label.
// So the tip stops past the end of the label's text, on the side the finger lies on and inside the button, far enough
// that the ripple of a press leaves the text clear. On a button with too little room beside its label, the tip goes to
// the corner or edge on the finger's side that lies farthest from the text.
Vec2 TutorialHandController::TapPoint(const Node& target) const {
    const Rect button = ScreenRect(target);
    const Label* label = target.GetComponentInChildren<Label>();
    if (!label || !label->IsActiveAndEnabled() || label->PlainText().empty()) return button.Center();
    const Rect text = WorldToScreenFor(label->GetNode()).Apply(label->WorldBounds());
    // The margins are in the canvas's units.
    const float local = label->LocalBounds().Height();
    const float scale = local > 0 ? text.Height() / local : 1;
    // Unturned, the finger lies below its tip; screen y points up.
    const float angle = _hand->LocalRotation() * kRadiansPerDegree;
    const Vec2 along(std::sin(angle), -std::cos(angle));
    const Vec2 half = text.Size() / 2.f;
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(along[axis]) > 1e-3f) reach = std::min(reach, half[axis] / std::abs(along[axis]));
    }
    const Vec2 inset = glm::min(Vec2(kButtonInset * scale), button.Size() / 4.f);
    const Rect room{button.min + inset, button.max - inset};
    const float clearance = PressReach() + kLabelGap * scale;
    // A label off the button's middle, as a card's title at its top, leaves the middle to tap where the finger lying
    // from there points away from it: the finger then stays on the card instead of reaching over its neighbours.
    const Vec2 middle = button.Center();
    if (DistanceToRect(middle, text) >= clearance && glm::dot(text.Center() - middle, along) < 0) return middle;
    const Vec2 wanted = glm::clamp(text.Center() + along * (reach + clearance), room.min, room.max);
    if (DistanceToRect(wanted, text) >= clearance) return wanted;
    Vec2 best = wanted;
    float farthest = DistanceToRect(wanted, text);
    for (const Vec2 share :
         {Vec2(1, 0), Vec2(1, 0.5f), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, 1), Vec2(0, 0.5f), Vec2(0, 0), Vec2(0.5f, 0)}) {
        const Vec2 point = room.min + share * room.Size();
        const float distance = DistanceToRect(point, text);
        if (glm::dot(point - text.Center(), along) > 0 && distance > farthest + 0.5f) {
            best = point;
            farthest = distance;
        }
    }
    return best;
}

float TutorialHandController::PressReach() const {
    float reach = 0;
    for (const Node* frame : _handImages) {
        if (const Node* ripple = frame->Find("Ripple"))
            reach = std::max(reach, ripple->Size().x * ripple->LocalScale().x / 2);
    }
    return reach * Canvas::ScaleFactor();
}

void TutorialHandController::ResetHand() {
    _appearingTween.Kill();
    _handTween.Kill();
    _hand->SetLocalPosition(Vec2(0));
    _hand->SetLocalRotation(0);
    _hand->SetLocalScale(1);
    _angle = 0;
    _restPosition = Vec2(0);
    _hand->SetActive(false);
    ShowHandImage(*_handImages.front());
    SetRippleShare(1);
    _targetToFollow = nullptr;
    _gesture.reset();
}

void TutorialHandController::ShowHandImage(const Node& image) {
    for (Node* frame : _handImages) frame->SetActive(frame == &image);
}

void TutorialHandController::StartTap(Vec2 position, float yShiftRatio, float angle, bool startFromCenter) {
    ResetHand();
    _gesture = {position, position};
    SetScreenPosition(GetNode(), position);
    _hand->SetActive(true);
    _angle = angle;
    _restPosition = Vec2(0, -Shift(yShiftRatio));
    _hand->SetLocalPosition(_restPosition);
    TurnIntoView(position);
    _appearingTween = GetHandAppearingAnimation(startFromCenter).OnComplete(Bind([this] {
        _handTween = CreateHandTapTween().AppendInterval(1.05f).SetLoops(kEndlessLoops);
    }));
}

void TutorialHandController::PointTo(Vec2 from, Vec2 to, float duration, float yShiftRatio) {
    ResetHand();
    _gesture = {from, to};
    const Vec2 shift(0, Shift(yShiftRatio));
    SetScreenPosition(GetNode(), from);
    _hand->SetLocalPosition(-shift);
    _hand->SetActive(true);
    _hand->SetLocalRotation(from.x >= to.x ? 10 : -10);
    _appearingTween = GetHandAppearingAnimation(false);

    const Sequence drag(*this);
    drag.AppendCallback(Bind([this, shift] { _hand->SetLocalPosition(-shift); }));
    AppendFrames(drag, true, _handImages.size());
    drag.Append(Tweens::LocalMove(*_hand, ScreenToLocal(GetNode(), to) - shift, duration));
    AppendFrames(drag, false, _handImages.size());
    _handTween = drag.AppendInterval(0.2f).SetLoops(kEndlessLoops);
}

void TutorialHandController::AppendFrames(const Sequence& sequence, bool isPress, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Node* frame = _handImages[isPress ? i : _handImages.size() - 1 - i];
        sequence.AppendCallback(Bind([this, frame] { ShowHandImage(*frame); })).AppendInterval(0.02f);
    }
}

Sequence TutorialHandController::CreateHandTapTween() {
    const size_t all = _handImages.size();
    const Sequence tap(*this);
    AppendFrames(tap, true, all);
    AppendFrames(tap.AppendInterval(0.1f), false, all / 2);
    AppendFrames(tap.AppendInterval(0.05f), true, all);
    AppendFrames(tap.AppendInterval(0.1f), false, all);
    return tap;
}

Sequence TutorialHandController::GetHandAppearingAnimation(bool startFromCenter) {
    _hand->SetLocalScale(0);
    const Sequence appearing = Sequence(*this).Append(Tweens::Scale(*_hand, 1, 0.5f).SetEase(Ease::OutBack));
    if (!startFromCenter) return appearing;
    SetScreenPosition(*_hand, Vec2(Screen::Size()) / 2.f);
    return appearing.Join(Tweens::LocalMove(*_hand, Vec2(0), 0.75f));
}

}  // namespace Tidewater
