/*
 * Runs one tap step: after a delay the hand points at the target button, and the step ends once
 * enough taps are counted. Taps reach OnClick from the target itself or, in blocker mode, from a
 * copy laid over the dark layer. With a copy, CompleteTutorial also clicks the real button and
 * ends the step only after hiding the layer.
 */
#include "guidance/button_tap_step.h"

#include "core/commands/flow.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_button_item.h"
#include "guidance/tutorial_hand.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/widgets/button.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {

ButtonTapTutorialStep::ButtonTapTutorialStep(ButtonTapTutorialData data, TutorialContainer& container, bool canSkip)
    : TutorialStepCommand(container.Hand()),
      _data(std::move(data)),
      _container(container),
      _remainingTaps(_data.TapCount),
      _canSkip(canSkip) {}

void ButtonTapTutorialStep::StartTutorial() {
    if (!_data.Button) return CompleteTutorial();
    CompleteWhenGone(*_data.Button);
    if (_data.IsBlocker) {
        ShowBlocker();
        CopyButton();
    }
    ListenToTarget();
    (_buttonCopy ? _buttonCopy : _data.Button)->SetEnabled(false);
    // The button to tap has just been disabled and PointAtButton enables it again, so a tap before
    // the hand appears does not count.
    StartFlow(Consecutive({Delay(_data.Delay), Action(Listening().Bind([this] { PointAtButton(); }))},
                          _data.IsBlocker && _canSkip ? 1 : 0));
}

void ButtonTapTutorialStep::ShowBlocker() {
    const Callback requestHint = Listening().Bind([this] {
        if (_container && _data.TutorialHintBannerData)
            _container->TutorialBlocker().ShowHint(*_data.TutorialHintBannerData);
    });
    // Without the animation only the hint is asked for; with it, the hint waits until the
    // blocker's showing is over.
    if (!_data.ShowBlockerAnimation) return requestHint();
    const Node& hole = _data.BlockerHoleTemplate ? _data.BlockerHoleTemplate->GetNode() : _data.Button->GetNode();
    StartFlow(Consecutive({_container->TutorialBlocker().Show(hole), Action(requestHint)}));
}

void ButtonTapTutorialStep::CopyButton() {
    _buttonCopy = TutorialButtonItem::Cover(_data.Button->GetNode(), _container->GetNode());
    _buttonCopy->SetOnClick(Listening().Bind([this] { OnClick(); }));
}

void ButtonTapTutorialStep::ListenToTarget() {
    // After the button's own listeners, which must find the step still running, and which their owner may replace.
    _data.Button->OnClickObserved().Subscribe(
        Listening().Bind([this] { _data.Button->OnClick.SetOneTimeAction(Listening().Bind([this] { OnClick(); })); }));
}

void ButtonTapTutorialStep::PointAtButton() {
    if (!_data.Button || !_container) return;
    const Node& target = _data.Button->GetNode();
    TutorialHandController& hand = ShowHand();
    hand.StartTap(ScreenRect(target).Center(), _data.YShiftRatio, _data.Angle, _data.StartFromCenter);
    // The button may still be sliding in, and the camera may move under a star.
    hand.SetUpFollowTarget(target);
    (_buttonCopy ? _buttonCopy : _data.Button)->SetEnabled(true);
}

void ButtonTapTutorialStep::OnClick() {
    // With a TapCount of 3 the taps find 3, 2 and 1, and the third completes the step.
    if (_remainingTaps-- == 1) CompleteTutorial();
}

void ButtonTapTutorialStep::CompleteTutorial() {
    // Set before anything else, so that a second call, for instance from a listener of the click
    // passed on below, neither clicks nor hides again.
    if (std::exchange(_isCompleting, true)) return;
    Dispose();
    // A step that ends before the hand has appeared would otherwise leave the target disabled.
    if (_data.Button) _data.Button->SetEnabled(true);
    if (!_buttonCopy) return TutorialStepCommand::CompleteTutorial();
    // At once: the dark layer's fade-out is no reason to keep tapping, nor to hold the hand.
    ReleaseHand();
    // However many taps the copy counted, the real button gets this one click.
    if (_data.Button) _data.Button->Click();
    StartFlow(_container ? _container->TutorialBlocker().Hide(_data.HideImmediately) : nullptr, Bind([this] {
                  if (_buttonCopy) _buttonCopy->GetNode().Destroy();
                  CompleteIfRunning();
              }));
}

}  // namespace Tidewater
