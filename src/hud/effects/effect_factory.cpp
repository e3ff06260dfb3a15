/*
 * Takes an effect from the pool, plays it over a target and gives it back after a fixed three
 * seconds, whatever the length of its particles.
 */
#include "hud/effects/effect_factory.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/particles.h"

namespace Tidewater {

namespace {
constexpr float kEffectSeconds = 3;
}  // namespace

REGISTER_COMPONENT(EffectItem);
REGISTER_COMPONENT(EffectFactory);

void EffectItem::Awake() {
    _particleSystemEffects = GetNode().GetComponentsInChildren<ParticleSystem>();
}

void EffectItem::Init(const Node& target, Callback onFinished) {
    // Placing it by screen position means that the effect and its target need not share a parent.
    SetScreenPosition(GetNode(), ScreenPosition(target));
    for (ParticleSystem* particles : _particleSystemEffects) particles->Restart();
    StartFlow(Delayed(Action(std::move(onFinished)), kEffectSeconds, 1));
}

EffectItem& EffectFactory::GetUnit(const Node& targetTransform) {
    EffectItem& item = Get();
    // The callback holds a Ref, so an item destroyed in the meantime arrives as null and
    // ReturnUnit skips it.
    item.Init(targetTransform, Bind([this, item = Ref(item)] { ReturnUnit(item); }));
    return item;
}

void EffectFactory::ReturnUnit(Ref<EffectItem> item) {
    if (item) ReturnObject(*item);
}

}  // namespace Tidewater
