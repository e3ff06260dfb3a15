/*
 * Eases a bar's fill towards its target in Update and places the tip in LateUpdate, so the tip
 * follows the fill of the same frame.
 */
#include "board/engine/views/decreasing_progress_image.h"

#include "platform/runtime/clock.h"

namespace Tidewater {

REGISTER_COMPONENT(DecreasingProgressImage);
REGISTER_COMPONENT(DecreasingProgressImageTipController);

void DecreasingProgressImage::UpdateState(float ratio, bool isImmediate) {
    _targetFillRatio = ratio;
    if (isImmediate) SetFillRatio(ratio);
    SetActive(ratio > 0);
}

void DecreasingProgressImage::Update() {
    // Each frame closes a share of the gap: 0.1 s turns a gap of 0.5 into 0.45. The clamp stops a
    // long frame from overshooting.
    SetFillRatio(Lerp(FillRatio(), _targetFillRatio, Clamp01(Time::Delta())));
}

void DecreasingProgressImageTipController::Awake() {
    _tip = &Require("Fill/Tip");
    _progressImage = &Require<DecreasingProgressImage>();
}

void DecreasingProgressImageTipController::LateUpdate() {
    const Rect bar = _progressImage->FillingImage().GetNode().LocalRect();
    _tip->SetLocalPosition(Vec2(bar.min.x + bar.Width() * _progressImage->FillRatio(), bar.Center().y));
}

}  // namespace Tidewater
