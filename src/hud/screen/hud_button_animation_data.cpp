/*
 * Loops a wiggle around the scale and rotation that the node had when this object was made. Play
 * and Kill both go through Reset, so the node returns to that pose.
 */
#include "hud/screen/hud_button_animation_data.h"

#include "core/commands/flow.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

HudButtonAnimationData::HudButtonAnimationData(Node& buttonRect)
    : _buttonRect(buttonRect), _starterScale(buttonRect.LocalScale()), _starterRotation(buttonRect.Rotation()) {}

void HudButtonAnimationData::Play() {
    // Comes before the angle is read, or a restart halfway through a wiggle would take a tilted
    // angle as the resting one.
    Kill();
    if (!_buttonRect) return;
    Node& button = *_buttonRect;
    const float angle = button.LocalRotation();
    // One loop lasts 0.1 + 0.056 + 0.1 + 0.05 + 0.05 + 1 = 1.356 seconds, the last second at rest.
    _seq = Sequence(button)
               .Append(Tweens::Scale(button, _starterScale * 0.9f, 0.1f))
               .Join(Tweens::Rotate(button, angle + 10, 0.06f))
               .Append(Tweens::Scale(button, _starterScale * 1.02f, 0.056f))
               .Append(Tweens::Rotate(button, angle - 2, 0.1f))
               .Append(Tweens::Scale(button, _starterScale, 0.05f))
               .Append(Tweens::Rotate(button, angle, 0.05f))
               .AppendInterval(1)
               .SetLoops(kEndlessLoops)
               .SetEase(Ease::InOutQuad);
    StartFlow(Tween(_seq));
}

void HudButtonAnimationData::Kill() {
    _seq.Kill();
    Reset();
}

void HudButtonAnimationData::Reset() {
    if (!_buttonRect) return;
    _buttonRect->SetLocalScale(_starterScale);
    _buttonRect->SetRotation(_starterRotation);
}

}  // namespace Tidewater
