/*
 * Animates the pictures that fly to a target when something is collected. A pooled item is
 * initialised on loan, given its look, and then asked for a flight command, which ends by
 * switching the item off and handing it back. The flights are tween sequences whose steps are
 * mostly fractions of one duration, so a change to one fraction can open a gap or an overlap with
 * the next step.
 */
#include "economy/rewards/collectable_items.h"

#include <array>

#include "board/engine/views/haptic_feedback.h"
#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(CollectableAnimationItem);
REGISTER_COMPONENT(CollectableAnimationUiItem);
REGISTER_COMPONENT(CollectableAnimationWithPuppetItem);

// Undoes what the last flight left behind, since flights end with the item shrunk or turned. It
// must run before any flight, because Dispose calls the callback stored here.
void CollectableAnimationBaseItem::Init(Fn<void(CollectableAnimationBaseItem&)> returnUnit) {
    _returnUnit = std::move(returnUnit);
    GetNode().SetLocalScale(1);
    GetNode().SetLocalRotation(0);
    SetActive(true);
}

void CollectableAnimationBaseItem::Dispose() {
    // Switched off before it is returned, so that the pool gets back an item that is no longer
    // active.
    SetActive(false);
    _returnUnit(*this);
}

// Appends the return to the pool, so the item must not be used once the resulting command has
// finished.
CommandPtr CollectableAnimationBaseItem::ThenDispose(CommandPtr flight) {
    return Consecutive({std::move(flight), Action(BindToLife(&CollectableAnimationBaseItem::Dispose))});
}

// With a duration of 1 the item moves from 0 to 1, shrinks to half from 0.55 to 1, and vanishes
// from 1.05 to 1.35, when the callback runs. The extra command starts at 0.85, just before the
// landing. The whole therefore outlasts the given duration by about a third.
CommandPtr CollectableAnimationBaseItem::GetAnimation(Vec2 targetPosition, float duration, CommandPtr onScaleComplete,
                                                      Callback callback) {
    Node& node = GetNode();
    const TweenHandle flight = Sequence(*this)
                                   .Insert(0, Tweens::Move(node, targetPosition, duration).SetEase(Ease::InBack))
                                   .Insert(0.55f * duration, Tweens::Scale(node, 0.5f, 0.45f * duration))
                                   .Insert(1.05f * duration, Tweens::Scale(node, 0.f, 0.3f * duration))
                                   .OnComplete(std::move(callback));
    return Parallel(
        {ThenDispose(Tween(flight)), onScaleComplete ? Delayed(onScaleComplete, 0.85f * duration) : nullptr}, 1);
}

// The default is an empty command that leaves its arguments unused, the callback included.
CommandPtr CollectableAnimationBaseItem::GetSelfCollectingAnimationAnimation(Vec2, float, Callback) {
    return Action();
}

void CollectableAnimationItem::SetSprite(Sprite sprite) {
    Require<SpriteRenderer>("Picture").SetSprite(std::move(sprite));
}

// With a duration of 1 the item slides to a local x of 2 by 0.2, waits, and flies to the target
// from 0.4 to 0.8. The callback belongs to that move and so runs at 0.8, while the four full turns
// last until 1 and hold back the return to the pool. The extra command is ignored.
CommandPtr CollectableAnimationItem::GetAnimation(Vec2 targetPosition, float duration, CommandPtr, Callback callback) {
    Node& node = GetNode();
    return ThenDispose(Tween(Sequence(*this)
                                 .Insert(0, Tweens::LocalMoveX(node, 2, 0.2f * duration))
                                 .Insert(0, Tweens::RotateBy(node, 1440, duration))
                                 .Insert(0.4f * duration, Tweens::Move(node, targetPosition, 0.4f * duration)
                                                              .SetEase(Ease::InBack)
                                                              .OnComplete(std::move(callback)))));
}

CommandPtr CollectableAnimationItem::GetSelfCollectingAnimationAnimation(Vec2 targetPosition, float duration,
                                                                         Callback callback) {
    constexpr float kPop = 0.15f;
    constexpr float kRise = 2.3f;
    Node& node = GetNode();
    // These marks chain the steps. With a duration of 1 the item has risen at 0.65, departs at
    // 0.95, arrives at 1.45 and has vanished at 1.65, when the callback runs. The opening pop of
    // 0.15 does not scale with the duration.
    const float risen = kPop + 0.5f * duration;
    const float departure = risen + 0.3f * duration;
    const float arrival = departure + 0.5f * duration;
    const TweenHandle flight =
        Sequence(*this)
            .Insert(0, Tweens::Scale(node, 0.7f, kPop))
            .Insert(kPop,
                    Tweens::LocalMoveY(node, node.LocalPosition().y + kRise, 0.5f * duration).SetEase(Ease::OutQuart))
            .Insert(risen - 0.2f * duration, Tweens::Scale(node, 0.6f, 0.2f * duration))
            .Insert(risen, Tweens::Scale(node, 0.7f, 0.2f * duration))
            .Insert(departure, Tweens::Move(node, targetPosition, 0.5f * duration))
            .Insert(arrival - 0.15f * duration, Tweens::Scale(node, 0.6f, 0.15f * duration))
            .Insert(arrival, Tweens::Scale(node, 0.f, 0.2f * duration))
            .OnComplete(std::move(callback));
    const Callback praise = BindToLife([this, duration] {
        GetNode().GetComponentInChildren<HapticFeedbackUtil>()->ShowHapticFeedback(HapticFeedbackType::OnItemGenerating,
                                                                                   0.75f * duration, true);
    });
    return Consecutive({Action(praise), ThenDispose(Tween(flight))});
}

void CollectableAnimationUiItem::SetSprite(Sprite sprite) {
    Require<Image>().SetSprite(std::move(sprite));
}

void CollectableAnimationWithPuppetItem::SetPuppetAnimation(const std::string& figureName) {
    Figure& figure = Require<Figure>("Figure");
    figure.SetFigure(figureName);
    figure.Play("rotation", true);
}

Vec2 CollectableAnimationWithPuppetItem::GetStartJumpingPosition(Vec2 startingPosition, int index) {
    static const std::array<Vec2, 6> kRing{{{0, 200}, {100, 100}, {100, -100}, {0, -200}, {-100, -100}, {-100, 100}}};
    // Six places around the start, in canvas units scaled to the screen. An index of 6 or more
    // wraps to the first place and a negative one is raised to it, so the lookup stays in range.
    return startingPosition + kRing[std::clamp(index, 0, 6) % 6] * Canvas::ScaleFactor();
}

// A higher index moves out more slowly and leaves later, which spreads a group into a stream. With
// a duration of 1, index 0 reaches its place at 0.2, departs at 0.4 and lands at 0.8; index 2 does
// so at 0.28, 0.72 and 1.12.
CommandPtr CollectableAnimationWithPuppetItem::Play(Vec2 startingPosition, Vec2 targetPosition, int index,
                                                    Callback callback, float duration) {
    Node& node = GetNode();
    node.SetPosition(startingPosition);
    node.SetLocalScale(0);
    const auto place = static_cast<float>(index);
    return ThenDispose(Tween(Sequence(*this)
                                 .Insert(0, Tweens::Move(node, GetStartJumpingPosition(startingPosition, index),
                                                         (place * 0.2f + duration) * 0.2f))
                                 .Insert(0, Tweens::Scale(node, 1.f, 0.2f * duration))
                                 .Insert((place * 0.4f + duration) * 0.4f,
                                         Tweens::Move(node, targetPosition, 0.4f * duration).SetEase(Ease::InBack))
                                 .OnComplete(std::move(callback))));
}

}  // namespace Tidewater
