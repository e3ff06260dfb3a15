/*
 * Fades a popup's backdrop in and out, together with an optional second canvas group. Show and
 * Hide both go through Fade, whose running command also tells the popup whether its closers may
 * act yet.
 */
#include "ui/popups/popup_blocker.h"

#include "core/commands/flow.h"
#include "core/commands/tween_command.h"
#include "platform/render/canvas.h"
#include "platform/scene/properties.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(CustomPopupBlocker);

void CustomPopupBlocker::Load(const Json& properties) {
    ReadProperty(properties, "openAlpha", _openAlpha);
    ReadProperty(properties, "closeAlpha", _closeAlpha);
    ReadProperty(properties, "eventGroup", _eventGroupName);
}

void CustomPopupBlocker::Awake() {
    _canvasGroup = &Require<CanvasGroup>();
    // The event group is looked up from the parent, so it can lie outside this node.
    if (!_eventGroupName.empty()) _eventCanvasGroup = &GetNode().Parent()->Require<CanvasGroup>(_eventGroupName);
}

bool CustomPopupBlocker::IsOnProcess() const {
    return _fade && _fade->IsRunning();
}

void CustomPopupBlocker::Show(float duration) {
    SetActive(true);
    Fade(true, duration);
}

void CustomPopupBlocker::Hide(float duration) {
    Fade(false, duration);
    // Fade has just replaced the command, so the callback belongs to this hiding; the node stays
    // active until the fade completes.
    _fade->SetCompleteCallback(Bind([this] { SetActive(false); }));
}

void CustomPopupBlocker::Fade(bool isShowing, float duration) {
    // Two fades would drive the same alpha, so the running one is stopped first.
    if (IsOnProcess()) {
        _fade->CancelCommand();
        _fade->Kill();
    }
    // Starts from a fixed end, not from the current alpha: a Show in the middle of a Hide begins
    // again at the closed alpha.
    const float from = isShowing ? _closeAlpha : _openAlpha;
    const Sequence fade(*this);
    _canvasGroup->SetAlpha(from);
    fade.Append(Tweens::Fade(*_canvasGroup, isShowing ? _openAlpha : _closeAlpha, duration));
    if (_eventCanvasGroup) {
        _eventCanvasGroup->SetAlpha(from);
        fade.Join(Tweens::Fade(*_eventCanvasGroup, isShowing ? 1 : _closeAlpha, duration));
    }
    _fade = TweenCommand::Create(fade.SetEase(Ease::InOutSine), 0, isShowing ? "Show" : "Hide");
    _fade->StartCommand();
}

void CustomPopupBlocker::SetBackgroundCloseAction(Callback action) {
    // Replaces the earlier listener, so binding at every opening does not stack up actions.
    Require<Button>().SetOnClick(std::move(action));
}

}  // namespace Tidewater
