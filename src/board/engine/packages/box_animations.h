// Self-running effects of the board: a closed box that idles and opens, the particles of a tap on a box, a coin that
// hops now and then, and an effect that hides itself.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace Platform {
class Figure;
class ParticleSystem;
}  // namespace Platform

namespace Tidewater {

// Where a closed box comes from, which gives it its look.
NAMED_ENUM(PackageSource, Default, Shop, Gift, GiftFromMarket, GoldBox)

class BoxSimpleAnimation final : public Component {
public:
    void IdleAnimation(PackageSource state, float speed);
    // Calls the action at the end, and returns the length in seconds at speed 1.
    float OpenAnimation(PackageSource state, Callback action, float speed);
    void OpenAnimationCallback() { _action(); }

private:
    void Awake() override;
    void Show(PackageSource state, float speed);
    Routine Idle();

    Figure* _puppetAnimation = nullptr;
    ParticleSystem* _particlesConfetti = nullptr;
    std::string _openAnimationName = "open_classic";
    WaitHandle _idleAnimationLogic;
    Callback _action;
};

// Restarts every particle system under its node.
class BoxTapParticle final : public Component {
public:
    void PlayParticles();
};

// Takes turns among the BoxTapParticles under its node, so that a quick tap does not cut the last one's short.
class BoxTapParticlePool final : public Component {
public:
    void Init() { _numOfTap = 0; }
    void PlayBoxParticleAnimation();

private:
    size_t _numOfTap = 0;
};

class GainCoinAnimation final : public Component {
public:
    void SetCoinText(std::string coinCountText);
    // The action is called at every hop.
    void StartAnimation(Callback animationStartAction);
    void StopAnimation();
    // Stays true once it has been started.
    bool IsPlaying() const { return _idleAnimationLogic.has_value(); }

private:
    Routine Idle();

    std::optional<WaitHandle> _idleAnimationLogic;
    Callback _animationStartAction;
};

class UnitsMergeAnimation final : public Component {
public:
    // Shows the node for two seconds.
    void StartAnimation();
};

}  // namespace Tidewater
