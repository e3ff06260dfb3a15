/*
 * Puts two smoke effects near the lower corners of a sprite, lifts the sprite and lets it fall
 * back while it straightens. The drop is one sequence held in _sequence, and the returned command
 * lets a flow wait for it.
 */
#include "hud/effects/decor_animation.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

namespace {
constexpr float kDropHeight = 2;
}  // namespace

REGISTER_COMPONENT(DecorAnimation);

void DecorAnimation::Awake() {
    _leftSmokeParticleSystem = &Require<ParticleSystem>("LeftSmoke");
    _rightSmokeParticleSystem = &Require<ParticleSystem>("RightSmoke");
}

CommandPtr DecorAnimation::StartAnimation(SpriteRenderer& spriteRenderer) {
    if (!_spriteRenderer) _spriteRenderer = spriteRenderer;
    // For a sprite of 4 by 2 this is (1.5, -0.9), so the smoke sits at x = -1.5 and x = 1.5.
    const Vec2 corner = _spriteRenderer->Size() * 0.5f * Vec2(0.75f, -0.9f);
    for (auto [smoke, side] : {std::pair{_leftSmokeParticleSystem, -1.f}, {_rightSmokeParticleSystem, 1.f}}) {
        Node& node = smoke->GetNode();
        node.SetLocalPosition(Vec3(corner.x * side, corner.y, 0));
        node.SetLocalScale(node.LocalScale() * corner.x);
    }

    _sequence.Kill();
    Node& sprite = _spriteRenderer->GetNode();
    // Read before the lift, because the fall has to end at this height.
    const Vec3 rest = sprite.LocalPosition();
    sprite.SetLocalPosition(rest + Vec3(0, kDropHeight, 0));
    sprite.SetLocalRotation(5);
    // The fall and the turn both end at 0.3 seconds; the right smoke starts at 0.2, shortly before
    // the landing, and the left one on it.
    _sequence =
        Sequence(*this)
            .Insert(0, Tweens::LocalMoveY(sprite, rest.y, 0.3f))
            .Insert(0.1f, Tweens::Rotate(sprite, 0, 0.2f))
            .InsertCallback(0.3f, _leftSmokeParticleSystem->Bind(&ParticleSystem::Play))
            .InsertCallback(0.2f, _rightSmokeParticleSystem->Bind(&ParticleSystem::Play))
            .InsertCallback(0.2f, Unowned([] { ConsoleOutDebugLogUtil("DecorAnimation").Log("Smoke Complete"); }));
    return Tween(_sequence);
}

}  // namespace Tidewater
