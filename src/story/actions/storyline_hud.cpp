#include "story/actions/storyline_hud.h"

#include <algorithm>
#include <cmath>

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
    _top = &_border->Require("Top");
    _bottom = &_border->Require("Bottom");
    _bandHeight = _top->Size().y;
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

CommandPtr StorylineHud::SetBordersImageView(bool isShow) {
    _isBorderActive = isShow;
    return TweenCommand::Create(Tweens::To(Bind(&StorylineHud::BorderZoom), Bind(&StorylineHud::SetBorderZoom),
                                           isShow ? kShownZoom : kHiddenZoom, isShow ? kShowSeconds : kHideSeconds),
                                0, "SetBordersImageView");
}

// The border's bands lie along the screen's top and bottom, each its full height at zoom 1, and narrow towards their
// edge as the zoom spreads the gradient, to nothing at zoom 3. The zoom's tween eases out, so what remains of its way
// shrinks as the square of the time left: a band as wide as the square root of that recedes at a steady pace over the
// whole of a slow exit, and comes in quickly on a show.
float StorylineHud::BorderBandHeight(float zoom) const {
    const float remaining = std::clamp((kHiddenZoom - zoom) / (kHiddenZoom - kShownZoom), 0.f, 1.f);
    return _bandHeight * std::sqrt(remaining);
}

void StorylineHud::SetBorderZoom(float zoom) {
    _borderZoom = zoom;
    const float height = BorderBandHeight(zoom);
    _top->SetOffsets(Vec2(0, -height), Vec2(0, 0));
    _bottom->SetOffsets(Vec2(0, 0), Vec2(0, height));
    _border->SetActive(height > 0);
}

}  // namespace Tidewater
