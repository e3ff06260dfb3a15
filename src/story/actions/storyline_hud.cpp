#include "story/actions/storyline_hud.h"

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "platform/render/canvas.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {
namespace {

constexpr float kShownZoom = 1;
constexpr float kHiddenZoom = 3;
constexpr float kShowSeconds = 0.75f;
constexpr float kHideSeconds = 3;
// Above the HUD's input blocker, so that the skip button can be reached, and under the chats.
constexpr int kCanvasOrder = 170;

}  // namespace

REGISTER_COMPONENT(StorylineSkipButton);
REGISTER_COMPONENT(StorylineHud);

void StorylineSkipButton::Init() {
    Require<CanvasGroup>().SetAlpha(1);
    Require<Button>().SetOnClick(Bind(&StorylineSkipButton::OnButtonClicked));
    _isInitialized = true;
}

void StorylineSkipButton::Dispose() {
    _isInitialized = false;
    _buttonAnimationSequence.Kill();
}

void StorylineSkipButton::OnButtonClicked() {
    if (_isInitialized) _skipAction();
}

void StorylineSkipButton::PlayButtonFadeAnimation(bool isFade) {
    _buttonAnimationSequence.Kill();
    _buttonAnimationSequence = Tweens::Fade(Require<CanvasGroup>(), isFade ? 0.5f : 1, 0.5f);
}

void StorylineSkipButton::SetInteractable(bool interactable) {
    Require<Button>().SetInteractable(interactable);
}

void StorylineHud::Awake() {
    _skipButton = &Require<StorylineSkipButton>("StorySkipButton");
    _border = &Require("Border");
}

void StorylineHud::Init() {
    _skipButton->Init();
    SetSkipButtonState(false);
    SetBorderZoom(kHiddenZoom);
}

void StorylineHud::SetSkipButtonState(bool state) {
    _skipButton->SetActive(state);
    Require<Canvas>().SetOrder(kCanvasOrder + (state ? 1 : 0));
}

// A story does not wait for the border's last slow exit, so a border asked for next may find it still leaving: the
// newer motion stops the older one where it stands, and the border goes where it was last asked to.
CommandPtr StorylineHud::SetBordersImageView(bool isShow) {
    _isBorderActive = isShow;
    const auto motion =
        TweenCommand::Create(Tweens::To(Bind(&StorylineHud::BorderZoom), Bind(&StorylineHud::SetBorderZoom),
                                        isShow ? kShownZoom : kHiddenZoom, isShow ? kShowSeconds : kHideSeconds),
                             0, "SetBordersImageView");
    return Consecutive({
        Action(Bind([this, motion = std::weak_ptr(motion)] {
            if (const auto previous = std::exchange(_borderMotion, motion).lock()) previous->Kill();
        })),
        motion,
    });
}

// The border's bands lie along the screen's top and bottom, and leave it as they spread apart.
void StorylineHud::SetBorderZoom(float zoom) {
    constexpr float kStretchPerZoom = 0.25f;
    _borderZoom = zoom;
    _border->SetLocalScale(Vec2(1, 1 + (zoom - kShownZoom) * kStretchPerZoom));
    _border->SetActive(zoom < kHiddenZoom);
}

}  // namespace Tidewater
