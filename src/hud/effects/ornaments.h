// Small animations that decorate a screen, and mostly run by themselves.
#pragma once

#include <optional>

#include "core/prelude.h"
#include "platform/input/collider.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class Animator;
class Figure;
class Image;
}  // namespace Platform

namespace Tidewater {

// A beam that flickers and swings while it is shown. Unless it is "unstoppable", each swing is slower than the last.
class SpotlightAnimation final : public Component {
    void Load(const Json& properties) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Flicker();
    void Swing();

    Vec2 _minMaxRotation{-15, 15};
    float _rotateAnimationDelay = 1;
    bool _isUnstoppable = false;
    Image* _image = nullptr;
    TweenHandle _lightAnimation;
    TweenHandle _rotateAnimation;
};

// The kitchen's icon: one flourish and two rests, over and over while it is shown.
class UnlockKitchenButtonAnimation final : public Component {
public:
    void Play(bool isActive);

private:
    void Awake() override;
    void OnDisable() override;

    Figure* _skeletonGraphic = nullptr;
};

// Marks the colliders of a wheel's segments.
class WheelOfFortuneFrame final : public Component {};

// Flicks aside as each segment of the wheel passes.
class WheelOfFortuneArrow final : public Component, public ITriggerListener {
public:
    void OnTriggerExit(Collider& other) override;

private:
    struct ColliderInfo {
        Ref<Collider> collider;
        Vec2 position;
    };

    TweenHandle _sequence;
    std::optional<ColliderInfo> _lastColliderInfo;
};

// The shutters over a window that has yet to be unlocked.
class WindowUnlockAnimation final : public Component {
public:
    void IdleAnimation() { SetActive(true); }
    // The action runs once the shutters have opened.
    void UnlockAnimation(Callback action);
    void UnlockAnimationCallback();

private:
    void Awake() override;

    Animator* _animator = nullptr;
    Callback _action;
};

}  // namespace Tidewater
