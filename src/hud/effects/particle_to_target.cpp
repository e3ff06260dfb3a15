/*
 * Plays a burst of particles, lets it spread for a delay, then draws each particle towards a
 * target. StartAnimation sets up the burst and returns the command that times the phases; that
 * command raises and lowers the flag under which LateUpdate does the pulling.
 */
#include "hud/effects/particle_to_target.h"

#include <cmath>

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/particles.h"
#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"

namespace Tidewater {

REGISTER_COMPONENT(ParticleToTarget);

void ParticleToTarget::Load(const Json& properties) {
    ReadProperty(properties, "curve", _curve);
}

void ParticleToTarget::Awake() {
    _particleSystem = &Require<ParticleSystem>();
}

CommandPtr ParticleToTarget::StartAnimation(Node* target, float delay, const Sprite& visualItemImage, int burstCount) {
    _initialDelay = delay;
    // With no target at all, the particles home in on this effect's own node.
    if (!_target) _target = target ? target : &GetNode();
    _particleSystem->Stop();
    ParticleSettings& settings = _particleSystem->Settings();
    settings.burst = std::min(settings.burst, burstCount);
    if (visualItemImage) {
        const Vec2 size = visualItemImage.WorldSize();
        // A picture of 4 by 5 units gives a factor of 2: the node doubles in scale, the particle
        // size is halved to offset that, and the burst becomes 50, whatever burstCount was.
        const float factor = size.x * size.y / 10;
        GetNode().SetLocalScale(factor);
        settings.size /= factor;
        settings.burst = static_cast<int>(factor * 25);
    }
    return Consecutive({
        Action(Bind([this] { _particleSystem->Play(); })),
        Delay(delay),
        Action(Bind([this] { _move = true; })),
        Delay(_particleSystem->Duration()),
        Action(Bind([this] {
            _particleSystem->Stop();
            _move = false;
        })),
    });
}

void ParticleToTarget::LateUpdate() {
    if (!_move || !_target || !_particleSystem->HasParticles()) return;
    // The target may be drawn in another space, so its screen position is turned back into this
    // node's world units.
    const Vec2 target = WorldToScreenFor(GetNode()).Inverse().Apply(ScreenPosition(*_target));
    const Vec2 way = target - Vec2(GetNode().Position());
    const float pull = std::hypot(way.x, way.y) * _curve.Evaluate(_curveTime);
    for (Particle& particle : _particleSystem->Particles()) {
        // Particles near their end are left alone. With a lifetime of 5 and a delay of 0.3, that
        // is the last 0.2 seconds, and the pull is divided by 4.2.
        if (particle.remaining <= particle.lifetime * 0.1f - _initialDelay) continue;
        const float step = pull / (particle.lifetime * 0.9f - _initialDelay);
        _particleSystem->SetWorldPosition(particle,
                                          MoveTowards(_particleSystem->WorldPosition(particle), target, step));
    }
    // Only frames that got past the checks above count towards the curve.
    _curveTime += Time::Delta();
}

}  // namespace Tidewater
