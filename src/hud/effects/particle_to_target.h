// A burst of particles that first spreads and then homes in on a target.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "ui/widgets/flow_animation_receiver.h"

namespace Platform {
class ParticleSystem;
}  // namespace Platform

namespace Tidewater {

class ParticleToTarget final : public Component, public IFlowAnimation {
public:
    // The burst is at most the template's. With a picture, it is sized and counted by that picture's area instead.
    CommandPtr StartAnimation(Node* target, float delay, const Sprite& visualItemImage, int burstCount);
    CommandPtr GetFlightCommand(Node& target, float delay, int particleCount) override {
        return StartAnimation(&target, delay, {}, particleCount);
    }

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void LateUpdate() override;

    ParticleSystem* _particleSystem = nullptr;
    Ref<Node> _target;
    // The pull in each frame, over the seconds since it began.
    Curve _curve;
    bool _move = false;
    float _initialDelay = 2;
    float _curveTime = 0;
};

}  // namespace Tidewater
