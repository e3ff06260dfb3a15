// Drops a decor into its place between two puffs of smoke: the template "Effects/DecorDrop".
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform

namespace Tidewater {

class DecorAnimation final : public Component {
public:
    // The first sprite that it is given is the one it keeps.
    CommandPtr StartAnimation(SpriteRenderer& spriteRenderer);

private:
    void Awake() override;

    Ref<SpriteRenderer> _spriteRenderer;
    ParticleSystem* _leftSmokeParticleSystem = nullptr;
    ParticleSystem* _rightSmokeParticleSystem = nullptr;
    TweenHandle _sequence;
};

}  // namespace Tidewater
