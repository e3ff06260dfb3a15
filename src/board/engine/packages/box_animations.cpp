/*
 * Runs the board's small effects on figures, particles and timers. A closed box repeats its idle
 * animation in a routine until it is shown anew or its node goes inactive, and opening it plays
 * one animation and hands back its length. The coin hops in a loop that only a cancel ends, and
 * the tap particles take turns through a wrapping index.
 */
#include "board/engine/packages/box_animations.h"

#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/particles.h"
#include "platform/runtime/random.h"
#include "platform/text/label.h"

namespace Tidewater {
namespace {

const char* SkinOf(PackageSource source) {
    switch (source) {
        case PackageSource::Shop: return "regular_box2";
        case PackageSource::Gift: return "gift2";
        case PackageSource::GiftFromMarket: return "gift3";
        case PackageSource::GoldBox: return "regular_box3";
        default: return "regular_box";
    }
}

}  // namespace

REGISTER_COMPONENT(BoxSimpleAnimation);
REGISTER_COMPONENT(BoxTapParticle);
REGISTER_COMPONENT(BoxTapParticlePool);
REGISTER_COMPONENT(GainCoinAnimation);
REGISTER_COMPONENT(UnitsMergeAnimation);

void BoxSimpleAnimation::Awake() {
    _puppetAnimation = &Require<Figure>();
    _particlesConfetti = &Require<ParticleSystem>("Confetti");
}

// Both ways of showing a box pass through here. The idle routine is cancelled first, or it would
// start "idle" again in the middle of an opening.
void BoxSimpleAnimation::Show(PackageSource state, float speed) {
    _idleAnimationLogic.Cancel();
    _puppetAnimation->Stop();
    // Every named source but Default opens as a gift, Shop and GoldBox included. A value outside
    // the enum keeps the name set before.
    if (IsEnumMember(state)) _openAnimationName = state == PackageSource::Default ? "open_classic" : "open_gift";
    if (!_puppetAnimation->HasSkin(SkinOf(state))) throw std::invalid_argument("Invalid Skin Name");
    _puppetAnimation->SetSkin(SkinOf(state));
    _puppetAnimation->SetSpeed(speed);
    SetActive(true);
}

void BoxSimpleAnimation::IdleAnimation(PackageSource state, float speed) {
    Show(state, speed);
    // Started after Show has activated the node, since the loop ends as soon as it finds the node
    // inactive.
    _idleAnimationLogic = StartRoutine(*this, Idle());
    _particlesConfetti->Stop();
}

Routine BoxSimpleAnimation::Idle() {
    while (GetNode().IsActiveInHierarchy()) {
        _puppetAnimation->Play("idle");
        // The random wait lets boxes that were shown together drift out of step.
        co_await WaitSeconds{Random::Cosmetic().Range(0.5f, 3.f)};
    }
}

float BoxSimpleAnimation::OpenAnimation(PackageSource state, Callback action, float speed) {
    Show(state, speed);
    _action = std::move(action);
    _puppetAnimation->Play(_openAnimationName, false, _action);
    if (state == PackageSource::Gift || state == PackageSource::GiftFromMarket) _particlesConfetti->Restart();
    return _puppetAnimation->Duration(_openAnimationName);
}

void BoxTapParticle::PlayParticles() {
    for (ParticleSystem* particles : GetNode().GetComponentsInChildren<ParticleSystem>()) particles->Restart();
}

void BoxTapParticlePool::PlayBoxParticleAnimation() {
    const auto entries = GetNode().GetComponentsInChildren<BoxTapParticle>();
    // With three entries the turns run 0, 1, 2, 0. With none, at() throws before the remainder
    // below could divide by zero.
    entries.at(_numOfTap)->PlayParticles();
    _numOfTap = (_numOfTap + 1) % entries.size();
}

void GainCoinAnimation::SetCoinText(std::string coinCountText) {
    Require<Label>("CoinText").SetText(std::move(coinCountText));
}

void GainCoinAnimation::StartAnimation(Callback animationStartAction) {
    _animationStartAction = std::move(animationStartAction);
    SetActive(true);
    // Under an inactive parent no loop is started, so a later call has to start it.
    if (!GetNode().IsActiveInHierarchy()) return;
    // Without this a second start would leave two loops running, and the coin would hop for both.
    if (_idleAnimationLogic) _idleAnimationLogic->Cancel();
    _idleAnimationLogic = StartRoutine(*this, Idle());
}

void GainCoinAnimation::StopAnimation() {
    if (_idleAnimationLogic) _idleAnimationLogic->Cancel();
    SetActive(false);
}

Routine GainCoinAnimation::Idle() {
    while (true) {
        // The wait comes first, so the first hop is two to five seconds after the start.
        co_await WaitSeconds{Random::Cosmetic().Range(2.f, 5.f)};
        auto& coin = Require<Figure>("Coin");
        coin.Stop();
        coin.Play("CoinAnim");
        Require<Animator>().SetTrigger("StartAnimation");
        _animationStartAction();
    }
}

void UnitsMergeAnimation::StartAnimation() {
    SetActive(true);
    if (GetNode().IsActiveInHierarchy()) Schedule::After(2, Bind([this] { SetActive(false); }));
}

}  // namespace Tidewater
