// Experience that flies to the HUD's ring as a streak of stars, and the sparkles where it lands.
#pragma once

#include "core/object_pool.h"
#include "core/prelude.h"
#include "platform/tween/ease.h"

namespace Platform {
class Camera;
class ParticleSystem;
}  // namespace Platform

namespace Tidewater {

class HudManager;
class IPopupBaseManager;

class FlyingWhales final : public Component {
public:
    // In the world. Each axis follows a curve of its own.
    void FlyTo(Vec2 from, Vec2 to, float flyTime, Callback onComplete);
    ParticleSystem& Fx() const;

private:
    void Load(const Json& properties) override;

    Curve _xPos;
    Curve _yPos;
};

class ProgressStarFx final : public Component {
public:
    void Play(Callback onComplete);
};

class FlyingWhalesPool final : public ObjectPool<FlyingWhales> {
public:
    FlyingWhalesPool() : ObjectPool("Effects/FlyingWhales") {}
};

// With the template "Effects/HouseSparkles" it is the house's pool.
class ProgressStarsPool final : public ObjectPool<ProgressStarFx> {
public:
    ProgressStarsPool() : ObjectPool("Effects/ProgressStars") {}
};

class FlyingWhalesAnimationController final : public Object {
public:
    struct Services {
        Ref<HudManager> hud;
        Node& flowAnimationCanvas;
        FlyingWhalesPool& flyingWhalesPool;
        const Camera& camera;
        ProgressStarsPool& progressStarsPool;
        ProgressStarsPool& houseParticlePool;
        const IPopupBaseManager& popups;
    };

    explicit FlyingWhalesAnimationController(Services services) : _services(std::move(services)) {}

    // From a point of the world to one of the screen, behind the HUD's blocker.
    void PlayFlyingWhalesAnimation(Vec2 from, Vec2 targetPosition);
    // These two are in the world.
    void PlayProgressStars(Vec2 targetPosition);
    Vec2 GetProgressIconPosition() const;

private:
    void OnArrived(Ref<FlyingWhales> whales);

    Services _services;
};

}  // namespace Tidewater
