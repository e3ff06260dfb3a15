// A sweep of sparkles along a path, and the litter that it clears as it passes: the template "Effects/CleanSweep".
#pragma once

#include "core/prelude.h"
#include "platform/input/collider.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/path.h"

namespace Platform {
class ParticleSystem;
class Trail;
}  // namespace Platform

namespace Tidewater {

class TrashItemBase : public Component {
public:
    virtual bool IsActive() const { return IsActiveSelf(); }
    virtual void Activate() { SetActive(true); }
    virtual void Deactivate() { SetActive(false); }
};

class TrashItem final : public TrashItemBase {};

// Dirt on a decor, which its owner draws.
class TrashDecorItem final : public TrashItemBase {
public:
    void Init(Sprite trashSprite, Fn<void(bool)> isActiveStateChanged);
    bool IsActivate() const { return _isActivate; }
    void SetIsActivate(bool isActivate);

    bool IsActive() const override { return _isActivate && _trashSprite; }
    void Activate() override { SetIsActivate(true); }
    void Deactivate() override { SetIsActivate(false); }

private:
    bool _isActivate = false;
    Sprite _trashSprite;
    Fn<void(bool)> _isActiveStateChanged;
};

class TrashItemsContainer final : public Component {
public:
    std::vector<TrashItem*> TrashItems() const { return GetNode().GetComponentsInChildren<TrashItem>(); }
};

// Reports the litter that its collider meets.
class DirtDetector final : public Component, public ITriggerListener {
public:
    void Init(Fn<void(TrashItemBase&)> onTriggerEnterAction) {
        _onTriggerEnterAction = std::move(onTriggerEnterAction);
    }
    void OnTriggerEnter(Collider& other) override;

private:
    Fn<void(TrashItemBase&)> _onTriggerEnterAction;
};

// Runs ever faster along its "path", which is in its parent's units.
class CleanFinalEffectTarget final : public Component {
public:
    float Duration() const { return _stopDelay; }
    void Reset();
    void StartAnimation(Callback callback);

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void Update() override;

    MotionPath _pathCreator;
    EndOfPath _endOfPathInstruction = EndOfPath::Stop;
    float _initSpeed = 45;
    float _stopDelay = 1.8f;
    float _speedMultiplier = 10;
    std::vector<ParticleSystem*> _particleSystems;
    Trail* _trailRenderer = nullptr;
    float _speed = 5;
    float _distanceTravelled = 0;
    bool _isAnimated = false;
};

}  // namespace Tidewater
