/*
 * Moves a node along a configured path with particles and a trail for a set time, and reports
 * active litter that enters a trigger collider. StartAnimation raises a flag that lets Update move
 * the node, and a delayed finish resets the effect before it runs the caller's callback.
 */
#include "hud/effects/house_cleaning.h"

#include "core/commands/flow.h"
#include "platform/render/particles.h"
#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"

namespace Tidewater {

REGISTER_COMPONENT(TrashItem);
REGISTER_COMPONENT(TrashDecorItem);
REGISTER_COMPONENT(TrashItemsContainer);
REGISTER_COMPONENT(DirtDetector);
REGISTER_COMPONENT(CleanFinalEffectTarget);

void TrashDecorItem::Init(Sprite trashSprite, Fn<void(bool)> isActiveStateChanged) {
    _trashSprite = std::move(trashSprite);
    _isActiveStateChanged = std::move(isActiveStateChanged);
}

// The callback hears of each call, even one that leaves the state as it was.
void TrashDecorItem::SetIsActivate(bool isActivate) {
    _isActivate = isActivate;
    _isActiveStateChanged(isActivate);
}

void DirtDetector::OnTriggerEnter(Collider& other) {
    auto* trash = other.GetNode().GetComponent<TrashItemBase>();
    if (trash && trash->IsActiveSelf()) _onTriggerEnterAction(*trash);
}

void CleanFinalEffectTarget::Load(const Json& properties) {
    if (std::vector<Vec2> points; ReadProperty(properties, "path", points)) _pathCreator = MotionPath(points);
    ReadProperty(properties, "endOfPath", _endOfPathInstruction);
    ReadProperty(properties, "speed", _initSpeed);
    ReadProperty(properties, "seconds", _stopDelay);
    ReadProperty(properties, "acceleration", _speedMultiplier);
}

void CleanFinalEffectTarget::Awake() {
    _particleSystems = GetNode().GetComponentsInChildren<ParticleSystem>();
    _trailRenderer = &Require<Trail>();
    // Reset uses both the particle list and the trail, so they must be fetched first.
    Reset();
}

void CleanFinalEffectTarget::Reset() {
    _speed = _initSpeed;
    _distanceTravelled = 0;
    for (ParticleSystem* particles : _particleSystems) {
        particles->Stop();
        particles->Clear();
    }
    _isAnimated = false;
    _trailRenderer->Clear();
    _trailRenderer->SetEnabled(false);
}

void CleanFinalEffectTarget::StartAnimation(Callback callback) {
    // Puts speed and distance back, so that a new run starts at the beginning of the path.
    Reset();
    for (ParticleSystem* particles : _particleSystems) particles->Play();
    _isAnimated = true;
    _trailRenderer->SetEnabled(true);
    const auto finish = Bind([this, callback] {
        Reset();
        callback();
    });
    StartFlow(Delayed(Action(finish), _stopDelay, 1));
}

void CleanFinalEffectTarget::Update() {
    // Without a usable path the node stays put, but the particles still play and the callback
    // still comes.
    if (!_isAnimated || _pathCreator.Length() <= 0) return;
    // With the defaults, 45 grows by 10 a second to 63 after 1.8 seconds, which covers about 97
    // units.
    _speed += Time::Delta() * _speedMultiplier;
    _distanceTravelled += _speed * Time::Delta();
    GetNode().SetLocalPosition(_pathCreator.PointAt(_distanceTravelled, _endOfPathInstruction));
    GetNode().SetLocalRotation(_pathCreator.RotationAt(_distanceTravelled, _endOfPathInstruction));
}

}  // namespace Tidewater
