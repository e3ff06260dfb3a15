/*
 * Runs small decorative animations built from tweens, figure clips and animator triggers. The
 * spotlight and the kitchen icon loop by having each round's completion start the next, and the
 * disable handlers break those loops. The wheel's arrow reacts to colliders leaving its trigger,
 * and the window hides itself once its opening has completed.
 */
#include "hud/effects/ornaments.h"

#include "core/commands/flow.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/random.h"
#include "platform/runtime/screen.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

REGISTER_COMPONENT(SpotlightAnimation);
REGISTER_COMPONENT(UnlockKitchenButtonAnimation);
REGISTER_COMPONENT(WheelOfFortuneFrame);
REGISTER_COMPONENT(WheelOfFortuneArrow);
REGISTER_COMPONENT(WindowUnlockAnimation);

void SpotlightAnimation::Load(const Json& properties) {
    ReadProperty(properties, "angles", _minMaxRotation);
    ReadProperty(properties, "seconds", _rotateAnimationDelay);
    ReadProperty(properties, "unstoppable", _isUnstoppable);
}

void SpotlightAnimation::Awake() {
    _image = &Require<Image>();
}

void SpotlightAnimation::OnEnable() {
    Flicker();
    Swing();
}

void SpotlightAnimation::OnDisable() {
    _lightAnimation.Kill();
    _rotateAnimation.Kill();
}

// Each round is built anew on completion, so the pause before the next dip to 0.8 is drawn afresh.
void SpotlightAnimation::Flicker() {
    _lightAnimation.Kill();
    _lightAnimation = Sequence(*this)
                          .AppendInterval(static_cast<float>(Random::Cosmetic().Range(0, 5)))
                          .Append(Tweens::Fade(*_image, 0.8f, 0.15f))
                          .Append(Tweens::Fade(*_image, 1, 0.15f))
                          .OnComplete(Bind(&SpotlightAnimation::Flicker));
}

void SpotlightAnimation::Swing() {
    _rotateAnimation.Kill();
    _rotateAnimation =
        Sequence(*this)
            .Append(Tweens::Rotate(GetNode(), _minMaxRotation.x, _rotateAnimationDelay * 0.4f))
            .Append(Tweens::Rotate(GetNode(), _minMaxRotation.y, _isUnstoppable ? 0.4f : _rotateAnimationDelay * 0.8f))
            .OnComplete(Bind(&SpotlightAnimation::Swing));
    // Takes effect from the next round, as this one is already built. The growth ends at 2, where
    // the legs take 0.8 and 1.6 seconds, and hiding the beam does not undo it.
    if (!_isUnstoppable) _rotateAnimationDelay = std::min(_rotateAnimationDelay + 0.1f, 2.f);
}

void UnlockKitchenButtonAnimation::Awake() {
    _skeletonGraphic = &Require<Figure>();
}

void UnlockKitchenButtonAnimation::Play(bool isActive) {
    SetActive(isActive);
    if (!isActive) return;
    _skeletonGraphic->Stop();
    _skeletonGraphic->Play("kitchen_icon_animation");
    _skeletonGraphic->Queue("idle");
    // The last clip's end starts the cycle again, passing on whether the icon is still active.
    _skeletonGraphic->Queue("idle", false, Bind([this] { Play(IsActiveSelf()); }));
}

void UnlockKitchenButtonAnimation::OnDisable() {
    _skeletonGraphic->Stop();
}

void WheelOfFortuneArrow::OnTriggerExit(Collider& other) {
    if (!other.GetNode().GetComponent<WheelOfFortuneFrame>()) return;
    const Vec2 position = other.GetNode().Position();
    if (_lastColliderInfo && _lastColliderInfo->collider == &other) {
        const Vec2 moved = position - _lastColliderInfo->position;
        // The limit is on the squared distance, so the same collider must have moved at least
        // 0.00001 units since its last counted exit to flick the arrow again.
        if (moved.x * moved.x + moved.y * moved.y < 1e-10f) return;
    }
    _lastColliderInfo = ColliderInfo{other, position};

    const bool isLeft = ScreenPosition(other.GetNode()).x < Screen::Width() / 2.f;
    // Segments can pass faster than the 0.15 seconds of a flick, so the old one is dropped and the
    // new one starts from the current angle.
    _sequence.Kill();
    _sequence = Sequence(*this)
                    .Append(Tweens::Rotate(GetNode(), isLeft ? -60.f : 60.f, 0.1f))
                    .Append(Tweens::Rotate(GetNode(), 0, 0.05f));
}

void WindowUnlockAnimation::Awake() {
    _animator = &Require<Animator>();
    _animator->OnComplete().Subscribe(Bind(&WindowUnlockAnimation::UnlockAnimationCallback));
}

void WindowUnlockAnimation::UnlockAnimation(Callback action) {
    _action = std::move(action);
    SetActive(true);
    _animator->SetTrigger("open");
}

void WindowUnlockAnimation::UnlockAnimationCallback() {
    // Runs before the node is hidden, so the action still finds the window active.
    _action();
    SetActive(false);
}

}  // namespace Tidewater
