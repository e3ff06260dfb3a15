/*
 * Shows a text for a set time and then animates the box away. SetData must come before Show: it
 * marks the box as busy, and without that mark CompleteDialog, which the time-out calls, neither
 * hides the box nor calls back. Each look supplies its own animation, and the adaptive one also
 * sizes itself to the text and aims its pointer every frame while busy.
 */
#include "story/dialog/balloon_dialog_boxes.h"

#include <algorithm>
#include <cmath>

#include "core/util/geometry.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/layout.h"
#include "ui/text/text_typer.h"

namespace Tidewater {
namespace {

constexpr const char* kTriangles[] = {"PointerRim", "PointerFill"};

}  // namespace

REGISTER_COMPONENT(BalloonDialogFixedBox);
REGISTER_COMPONENT(BalloonDialogAdaptiveBox);

void BalloonDialogBaseBox::Init() {
    SetActive(true);
    Dispose();
}

void BalloonDialogBaseBox::Dispose() {
    _timeout.Cancel();
    _isOnProcess = false;
    // Forced, because _isVisible starts out false and an unforced call would then return before
    // touching the node. Completing the tween jumps to its hidden end.
    ChangeVisibility(false, true);
    _visibilityTween.Complete();
}

TextTyper& BalloonDialogBaseBox::GetTextTyper() const {
    return Require<TextTyper>("Text");
}

void BalloonDialogBaseBox::SetData(std::string text, Node& lookTarget) {
    _timeout.Cancel();
    _isOnProcess = true;
    _lookTarget = lookTarget;
    Require<Label>("Text").SetText(std::move(text));
}

void BalloonDialogBaseBox::Show(Callback callback, float timeout) {
    ChangeVisibility(true, true);
    _timeout = Schedule::After(timeout, Bind([this, callback] { CompleteDialog(callback); }));
}

void BalloonDialogBaseBox::CompleteDialog(Callback callback) {
    _timeout.Cancel();
    // The mark is cleared before hiding starts, so that Update cannot show the box again
    // meanwhile. A second call finds it cleared and drops its callback.
    if (std::exchange(_isOnProcess, false)) ChangeVisibility(false, true, std::move(callback));
}

void BalloonDialogBaseBox::ChangeVisibility(bool isVisible, bool isForce, Callback callback) {
    // The adaptive box asks every frame, and without this return each request would restart the
    // tween.
    if (!isForce && _isVisible == isVisible) return;
    _isVisible = isVisible;
    _visibilityTween.Kill();
    _visibilityTween = AnimateVisibility(isVisible).OnComplete(std::move(callback));
}

TweenHandle BalloonDialogFixedBox::AnimateVisibility(bool isVisible) {
    // Starts from the opposite end, so a forced hide shrinks from full size even if the box was
    // still growing.
    GetNode().SetLocalScale(isVisible ? 0 : 1);
    return Tweens::Scale(GetNode(), isVisible ? 1 : 0, 0.2f);
}

void BalloonDialogAdaptiveBox::SetData(std::string text, Node& lookTarget) {
    constexpr float kWidthPerCharacter = 36;
    BalloonDialogBaseBox::SetData(std::move(text), lookTarget);
    Label& label = Require<Label>("Text");
    // 5 characters make 180, raised to 300; 12 make 432; 25 make 900, cut to 700.
    const float width = std::clamp(static_cast<float>(label.CharacterCount()) * kWidthPerCharacter, 300.f, 700.f);
    // The template's margins around the text stay as they are.
    GetNode().SetSize({width - label.GetNode().SizeDelta().x, GetNode().Size().y});
}

TweenHandle BalloonDialogAdaptiveBox::AnimateVisibility(bool isVisible) {
    constexpr float kPointerSeconds = 0.15f;
    const float alpha = isVisible ? 1 : 0;
    const Sequence fade(*this);
    fade.Append(Tweens::Fade(Require<CanvasGroup>(), alpha, 2 * kPointerSeconds).SetEase(Ease::InOutSine));
    for (const char* name : kTriangles) {
        // The pointer fades in during the second half of the box's 0.3 s and fades out during the
        // first, so it comes late and leaves early.
        fade.Insert(isVisible ? kPointerSeconds : 0,
                    Tweens::Fade(Require<CanvasGroup>(name), alpha, kPointerSeconds).SetEase(Ease::InOutSine));
    }
    return fade;
}

void BalloonDialogAdaptiveBox::Update() {
    if (!_lookTarget || !IsOnProcess()) return;
    Node& pointer = Require(kTriangles[0]);
    const Vec2 from = pointer.AnchoredPosition();
    const Vec2 target = GetNode().InverseTransformPoint(_lookTarget->Position()) - GetNode().LocalRect().Center();

    // The remainder stays within 180 degrees either way, so from 170 to -170 the pointer turns by
    // 20 rather than by -340.
    const float turn = std::remainder(AngleUtil::GetAngle(from, target) - pointer.LocalRotation(), 360.f);
    const float rotation = pointer.LocalRotation() + turn * Clamp01(Time::Delta() * 10);
    const Vec2 zone = GetNode().Size();
    const Vec2 halfRange = (zone - Vec2(pointer.Size().y, pointer.Size().x)) / 2.f;
    // The inner clamp limits one frame's slide to half the range, and the outer one keeps the
    // pointer on the box. With a half range of 230, a pointer at -230 and a target at 400, it goes
    // to 0 and then to 230.
    const Vec2 position = glm::clamp(glm::clamp(target, from - halfRange, from + halfRange), -halfRange, halfRange);
    for (const char* name : kTriangles) {
        Require(name).SetAnchoredPosition(position);
        Require(name).SetLocalRotation(rotation);
    }
    // A box 500 wide hides while its target is 1500 or more from the pointer, and shows again when
    // it comes nearer; the time-out runs on regardless.
    ChangeVisibility(std::hypot(target.x - from.x, target.y - from.y) < 3 * zone.x, false);
}

}  // namespace Tidewater
