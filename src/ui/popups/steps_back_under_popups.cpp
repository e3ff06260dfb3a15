#include "ui/popups/steps_back_under_popups.h"

#include "platform/render/canvas.h"
#include "platform/tween/tweens.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

// As a popup steps back under a modal: over the time a popup takes to open.
constexpr float kStepSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(StepsBackUnderPopups);

void StepsBackUnderPopups::Awake() {
    if (!GetNode().GetComponent<CanvasGroup>()) GetNode().AddComponent<CanvasGroup>();
}

// Each showing starts in sight: what stood over it the last time has gone.
void StepsBackUnderPopups::OnEnable() {
    _fade.Kill();
    _isBack = false;
    GetNode().Require<CanvasGroup>().SetAlpha(1);
}

void StepsBackUnderPopups::LateUpdate() {
    const std::vector<Popup*> popups = Popup::Instances();
    const bool isCovered = std::ranges::any_of(popups, [](const Popup* popup) { return popup->IsShowing(); });
    if (isCovered == _isBack) return;
    _isBack = isCovered;
    _fade.Kill();
    _fade = Tweens::Fade(GetNode().Require<CanvasGroup>(), isCovered ? 0 : 1, kStepSeconds);
}

}  // namespace Tidewater
