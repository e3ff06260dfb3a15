/*
 * Runs two pooled effects: a streak that flies to the HUD's progress bar, and sparkles played at a
 * given point. A flight raises the HUD's blocker, and OnArrived starts the bar's fill, returns the
 * streak and lowers the blocker under the same source name. Positions are worked out in the world,
 * with the camera converting to and from the screen.
 */
#include "hud/effects/flying_whales.h"

#include <cmath>

#include "core/commands/flow.h"
#include "economy/levels/progress_bar_item.h"
#include "hud/screen/hud_manager.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "ui/popups/popups.h"

namespace Tidewater {

namespace {
constexpr float kFlySpeed = 250;
constexpr float kStarSeconds = 2.5f;
constexpr const char* kBlockerSource = "PlayFlyingWhalesAnimation";
}  // namespace

REGISTER_COMPONENT(FlyingWhales);
REGISTER_COMPONENT(ProgressStarFx);
REGISTER_COMPONENT(FlyingWhalesPool);
REGISTER_COMPONENT(ProgressStarsPool);

void FlyingWhales::Load(const Json& properties) {
    ReadProperty(properties, "XPos", _xPos);
    ReadProperty(properties, "YPos", _yPos);
}

ParticleSystem& FlyingWhales::Fx() const {
    return Require<ParticleSystem>();
}

void FlyingWhales::FlyTo(Vec2 from, Vec2 to, float flyTime, Callback onComplete) {
    GetNode().SetPosition(from);
    Fx().Restart();
    // The vertical move runs on its own beside the horizontal one. Both last flyTime, so the end
    // of the horizontal move stands for the arrival of both.
    Tweens::MoveY(GetNode(), to.y, flyTime).SetEase(_yPos);
    StartFlow(
        Consecutive({Tween(Tweens::MoveX(GetNode(), to.x, flyTime).SetEase(_xPos)), Action(std::move(onComplete))}));
}

void ProgressStarFx::Play(Callback onComplete) {
    Require<ParticleSystem>().Restart();
    // The particles stop before the callback, since the callback may hand this object back to its
    // pool.
    const auto finish = BindToLife([this, onComplete] {
        Require<ParticleSystem>().Stop();
        onComplete();
    });
    StartFlow(Delayed(Action(finish), kStarSeconds));
}

void FlyingWhalesAnimationController::PlayFlyingWhalesAnimation(Vec2 from, Vec2 targetPosition) {
    if (!_services.hud) return;
    StartFlow(_services.hud->Blocker().Increase(kBlockerSource));
    FlyingWhales& whales = _services.flyingWhalesPool.Get();
    const Vec2 to = _services.camera.ScreenToWorld(targetPosition);
    // The duration follows from the distance: from (0, 0) to (300, 400) is 500 units, which takes
    // 2 seconds at a speed of 250.
    whales.FlyTo(from, to, std::hypot(to.x - from.x, to.y - from.y) / kFlySpeed,
                 Bind([this, whales = Ref(whales)] { OnArrived(whales); }));
}

void FlyingWhalesAnimationController::OnArrived(Ref<FlyingWhales> whales) {
    // The HUD is checked again, as it may have gone during the flight.
    if (_services.hud) _services.hud->ProgressBarItem().StartFillAnimation();
    StartFlow(Consecutive({
        OneFrame(),
        Action(Bind([this, whales] {
            // The streak may be destroyed in the frame's wait, and then there is nothing to
            // return.
            if (!whales) return;
            whales->Fx().Stop();
            _services.flyingWhalesPool.ReturnObject(*whales);
        })),
        _services.hud ? _services.hud->Blocker().Decrease(kBlockerSource) : nullptr,
    }));
}

void FlyingWhalesAnimationController::PlayProgressStars(Vec2 targetPosition) {
    if (_services.popups.IsAnyPopupShown()) return;
    // Heights are compared without their fractions, so 3.2 and 3.4 count as the same. A match
    // picks the icon's pool, and another height the house's.
    const bool isAtIcon = static_cast<int>(targetPosition.y) == static_cast<int>(GetProgressIconPosition().y);
    ProgressStarsPool& pool = isAtIcon ? _services.progressStarsPool : _services.houseParticlePool;
    ProgressStarFx& star = pool.Get();
    star.GetNode().SetParent(&_services.flowAnimationCanvas);
    SetScreenPosition(star.GetNode(), _services.camera.WorldToScreen(targetPosition));
    // The star goes back under the node of the pool it came from before it is returned, which
    // undoes the move to the canvas.
    star.Play(pool.Bind([&pool, &star] {
        star.GetNode().SetParent(&pool.GetNode());
        pool.ReturnObject(star);
    }));
}

// Converts the centre of the icon's screen rectangle to the world, the space in which
// PlayProgressStars receives its target.
Vec2 FlyingWhalesAnimationController::GetProgressIconPosition() const {
    return _services.camera.ScreenToWorld(ScreenRect(_services.hud->ProgressBarItem().XpIcon().GetNode()).Center());
}

}  // namespace Tidewater
