/*
 * Keeps an experience ring in step with the progress and level of a visual manager: Init
 * subscribes to both values and draws them once, and Dispose ends the subscriptions. The sparkles
 * start when the fill reaches 1, but a falling fill does not stop them; that is left to a level
 * change or to Dispose. Awake must have found the child nodes before Init runs.
 */
#include "economy/levels/progress_bar_item.h"

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "economy/levels/progress_visual_manager.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(ProgressBarItem);

void ProgressBarItem::Awake() {
    _progressBarImage = &Require<Image>("Fill");
    _xpIcon = &Require<Image>("Icon");
    _innerButton = &Require<Button>("XpButton");
    _progressParticles = &Require("Particles");
}

void ProgressBarItem::Init(const IProgressVisualManager& progressVisualManager, Callback onPressed) {
    // Drops the subscriptions of an earlier Init first, or the ring would go on following the old
    // manager as well.
    Dispose();
    _progressVisualManager = progressVisualManager;
    progressVisualManager.Progress().Subscribe(Bind(&ProgressBarItem::UpdateFill));
    progressVisualManager.Level().Subscribe(Bind(&ProgressBarItem::UpdateLevel));
    UpdateFill();
    UpdateLevel();
    _innerButton->SetOnClick(std::move(onPressed));
}

void ProgressBarItem::Dispose() {
    // Without a manager there is nothing to release, so a second call, or one before Init, does
    // nothing.
    if (!_progressVisualManager) return;
    _progressVisualManager->Progress().UnsubscribeAll(*this);
    _progressVisualManager->Level().UnsubscribeAll(*this);
    _progressVisualManager = nullptr;
    StopFullAnimation();
}

void ProgressBarItem::UpdateFill() {
    _progressBarImage->SetFillAmount(_progressVisualManager->Progress().Value());
    if (_progressBarImage->FillAmount() >= 1) _progressParticles->SetActive(true);
}

void ProgressBarItem::UpdateLevel() {
    Require<Label>("Label").SetText(ToString(_progressVisualManager->Level().Value() + 1));
    // The level rises before the ring empties, and a surplus may leave it full.
    const Condition isFull = Bind([this] { return _progressBarImage->FillAmount() >= 1; });
    if (!isFull()) return StopFullAnimation();
    StartFlow(Consecutive({WaitWhile(isFull, 0.1f), Action(Bind(&ProgressBarItem::StopFullAnimation))}, 1));
}

void ProgressBarItem::StopFullAnimation() {
    _progressParticles->SetActive(false);
    GetNode().SetLocalScale(1);
}

void ProgressBarItem::StartFillAnimation() {
    // A pulse still running is killed, so that two do not pull at the icon's scale at once when
    // experience arrives faster than the 0.15 seconds one takes.
    if (_xpFillSequence && _xpFillSequence->IsRunning()) _xpFillSequence->Kill();
    Node& icon = _xpIcon->GetNode();
    _xpFillSequence = TweenCommand::Create(Sequence(*this)
                                               .Append(Tweens::Scale(icon, 1.2f, 0.1f).SetEase(Ease::OutBack))
                                               .Append(Tweens::Scale(icon, 1, 0.05f).SetEase(Ease::Linear)));
    _xpFillSequence->StartCommand();
}

}  // namespace Tidewater
