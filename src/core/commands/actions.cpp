/*
 * Holds the start logic of commands that end through an action, a callback, a click or another
 * command. Where a target, button or wrapped command is missing, Started completes at once so that
 * the flow goes on. Late replies go through CompleteIfRunning, which ignores them once the command
 * is over.
 */
#include "core/commands/actions.h"

namespace Tidewater {

void ActionCommand::Started() {
    _action();
    Complete();
}

void DummyCommand::Started() {
    // An action that was never set leaves the command waiting for its owner; one that was set but
    // can no longer be called completes it.
    if (!_action.IsSet()) return;
    if (!_action) return Complete();
    CompleteWhenOrphaned(_action);
    _action();
}

CallbackAwaiterCommand::CallbackAwaiterCommand(const Object& target, Fn<void(Callback)> begin)
    : _target(target), _begin(std::move(begin)) {}

void CallbackAwaiterCommand::Started() {
    if (!_target || !_begin) return Complete();
    CompleteWhenGone(*_target);
    _begin(Bind([this] { CompleteIfRunning(); }));
}

void ManualStarterCommand::StartWrappedCommand() {
    // Remembered for a call that comes before the start: Started then makes it again.
    _canStartWrappedCommand = true;
    if (!IsRunning()) return;
    if (!_command) return Complete();
    _command->SetCompleteCallback(Bind([this] { CompleteIfRunning(); }));
    _command->StartCommand();
}

void ManualStarterCommand::Started() {
    if (_canStartWrappedCommand) StartWrappedCommand();
}

void AutoStartCommandCompleteAwaiter::Started() {
    _command = _commandGetter();
    if (!_command) return Complete();
    _command->SetCompleteCallback(Bind([this] { CompleteIfRunning(); }));
}

bool ButtonTapAwaiterCommand::TrySkip(int skipLevel, bool isForce) {
    if (!Command::TrySkip(skipLevel, isForce)) return false;
    Complete();
    return true;
}

void ButtonTapAwaiterCommand::Started() {
    if (!_targetButton) return Complete();
    CompleteWhenGone(*_targetButton);
    _onClick.Subscribe(Bind(&ButtonTapAwaiterCommand::OnClick));
}

void ButtonTapAwaiterCommand::OnClick() {
    // The event is held by reference and may be gone with the button.
    if (_targetButton) _onClick.UnsubscribeAll(*this);
    CompleteIfRunning();
}

}  // namespace Tidewater
