/*
 * The base scroll view moves the content freely; MoveToNearestElementItem then picks an active
 * child, publishes it in NearestElement and brings it to the viewport's centre. It runs after a
 * drag, after a wheel turn and, as a jump, on the frame after waking. A new drag kills the glide,
 * so that the two do not both move the content.
 */
#include "ui/scrolling/fixed_item_scroll_view.h"

#include "platform/runtime/scheduler.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/layout.h"

namespace Tidewater {
namespace {

// Of the content's width and height together. It counts against the current item, so that a short drag moves on.
constexpr float kBias = 0.35f;
constexpr float kSnapSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(FixedItemScrollView);

void FixedItemScrollView::Awake() {
    ScrollView::Awake();
    Schedule::NextFrame(Bind([this] { MoveToNearestElementItem(true); }));
}

void FixedItemScrollView::OnDrag(const PointerEvent& event) {
    _autoMoveSequence.Kill();
    ScrollView::OnDrag(event);
}

void FixedItemScrollView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    MoveToNearestElementItem(false);
    OnDragEnd();
}

void FixedItemScrollView::OnWheel(float notches) {
    ScrollView::OnWheel(notches);
    MoveToNearestElementItem(false);
}

Vec2 FixedItemScrollView::OffsetFromCenter(const Node& item) const {
    return Vec2(Content().LocalPosition() + item.LocalPosition()) - Content().Parent()->LocalRect().Center();
}

void FixedItemScrollView::MoveToNearestElementItem(bool isForce) {
    RebuildLayout(GetNode());
    const float bias = (Content().SizeDelta().x + Content().SizeDelta().y) * kBias;
    Node* nearest = nullptr;
    float lowestScore = 0;
    for (Node* item : Content().Children()) {
        // With content 1000 by 200 the current item carries 420 extra: 100 units off centre it
        // scores 520, and loses to a neighbour 300 off.
        const float score = glm::length(OffsetFromCenter(*item)) + (NearestElement.Value() == item ? bias : 0);
        if (!item->IsActiveSelf() || (nearest && score > lowestScore)) continue;
        nearest = item;
        lowestScore = score;
    }
    // Without an active child the content and NearestElement stay as they are.
    if (!nearest) return;
    const Vec2 target = Content().AnchoredPosition() - OffsetFromCenter(*nearest);
    NearestElement.Set(nearest);
    _autoMoveSequence.Kill();
    StopMovement();
    if (isForce) return Content().SetAnchoredPosition(target);
    _autoMoveSequence = Tweens::AnchoredMove(Content(), target, kSnapSeconds).SetEase(Ease::Linear);
}

}  // namespace Tidewater
