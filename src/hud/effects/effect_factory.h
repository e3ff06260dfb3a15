// One-shot particle effects that go back to their pool by themselves.
#pragma once

#include "core/object_pool.h"

namespace Platform {
class ParticleSystem;
}  // namespace Platform

namespace Tidewater {

class EffectItem final : public Component {
public:
    // Plays where the target stands, and calls back when it has died down.
    void Init(const Node& target, Callback onFinished);

private:
    void Awake() override;

    std::vector<ParticleSystem*> _particleSystemEffects;
};

class EffectFactory final : public ObjectPool<EffectItem> {
public:
    EffectFactory() : ObjectPool("Effects/Burst") {}

    EffectItem& GetUnit(const Node& targetTransform);
    void ReturnUnit(Ref<EffectItem> item);
};

}  // namespace Tidewater
