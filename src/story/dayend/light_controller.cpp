#include "story/dayend/light_controller.h"

#include "core/commands/flow.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/tween/tweens.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

constexpr float kFadeSeconds = 5;
constexpr float kCloseUpSize = 3;
// The round window with its glow, which the evening's shot holds whole above those who stand by the house.
constexpr float kWindowHalfSize = 1.2f;
// How tall one standing on the doorstep is, whom the evening's shot holds whole too.
constexpr float kStandingHeight = 2.4f;
// The share of the screen's height, from its foot, that the story's border darkens most: those on the doorstep stand
// above it rather than with their feet in the dark.
constexpr float kBorderShare = 0.08f;

}  // namespace

CommandPtr MetaGlobalLight::GetCommand(bool state, float duration) {
    const float from = GetStateResult(!state);
    return Consecutive({
        Action(Bind([this, from] { SetBrightness(from); })),
        Tween(Tweens::Value(from, GetStateResult(state), duration, Bind(&MetaGlobalLight::SetBrightness))
                  .SetEase(Ease::InOutSine)),
    });
}

void MetaGlobalLight::SetBrightness(float value) {
    Renderer::SetWorldLight({value, value, value, 1});
}

void LightController::Init(ICameraController& camera, Animator& mainWindowLight, Rect doorstep) {
    _cameraController = &camera;
    _mainWindowLightAnimation = &mainWindowLight;
    _doorstep = doorstep;
}

CommandPtr LightController::GetDayChangeCommand(bool isActive) {
    const Vec3 window = _mainWindowLightAnimation->GetNode().Position();
    const CommandPtr switchWindow = Action(Bind([this, isActive] {
        _mainWindowLightAnimation->SetActive(true);
        _mainWindowLightAnimation->SetEnabled(true);
        _mainWindowLightAnimation->SetTrigger(isActive ? "Hide" : "Show");
    }));
    if (isActive) return Parallel({ChangeGlobalLight(true, kFadeSeconds), switchWindow});

    // However close the camera was, the shot reaches down to the doorstep, so that those who have come home are seen.
    const Rect doorstep =
        _doorstep.Width() > 0 ? Rect{_doorstep.min, _doorstep.max + Vec2(0, kStandingHeight)} : Rect{};
    return Consecutive({
        Parallel(
            {ChangeGlobalLight(false, kFadeSeconds),
             Consecutive({_cameraController->DOMoveKeepingWhole(window, 0.5f, kBorderShare, kWindowHalfSize, doorstep),
                          Delay(2.5f), switchWindow})}),
        _cameraController->ZoomToPoint(window, kCloseUpSize),
    });
}

REGISTER_COMPONENT(MetaGlobalLight);
REGISTER_COMPONENT(LightController);

}  // namespace Tidewater
