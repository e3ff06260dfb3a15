// Commands that act at once, or wait for something other than time.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"

namespace Tidewater {

// A skipped action still runs.
class ActionCommand : public Command {
public:
    explicit ActionCommand(Callback action = {}) : _action(std::move(action)) {}

private:
    void Started() override;

    Callback _action;
};

// Completes right after its action too: flows do not wait for the ad or sign-in that the action begins.
class ManualCommand final : public ActionCommand {
public:
    using ActionCommand::ActionCommand;
    void ForceComplete() { Complete(); }
};

// Runs its action and waits for its owner to complete it, or for the action's owner to die.
class DummyCommand final : public Command {
public:
    explicit DummyCommand(Callback action = {}) : _action(std::move(action)) {}
    using Command::Complete;

private:
    void Started() override;

    Callback _action;
};

// Hands `begin` a callback, and completes when that is called or the target is gone.
class CallbackAwaiterCommand final : public Command {
public:
    CallbackAwaiterCommand(const Object& target, Fn<void(Callback)> begin);

private:
    void Started() override;

    Ref<const Object> _target;
    Fn<void(Callback)> _begin;
};

// Starts the wrapped command once both its own start and StartWrappedCommand have happened.
class ManualStarterCommand final : public Command {
public:
    explicit ManualStarterCommand(CommandPtr command) : _command(std::move(command)) {}
    void StartWrappedCommand();

private:
    void Started() override;

    CommandPtr _command;
    bool _canStartWrappedCommand = false;
};

// Waits for a command that somebody else starts, and that has not completed yet.
class AutoStartCommandCompleteAwaiter final : public Command {
public:
    explicit AutoStartCommandCompleteAwaiter(CommandFactory commandGetter) : _commandGetter(std::move(commandGetter)) {}

private:
    void Started() override;

    CommandFactory _commandGetter;
    CommandPtr _command;
};

// Completes at the first click after its start, at a skip, or when the button is gone.
class ButtonTapAwaiterCommand final : public Command {
public:
    ButtonTapAwaiterCommand(const Object& targetButton, const ISafeAction<>& onClick)
        : _targetButton(targetButton), _onClick(onClick) {}
    template <class Button>
    explicit ButtonTapAwaiterCommand(Button& targetButton)
        : ButtonTapAwaiterCommand(targetButton, targetButton.OnClick) {}

    bool TrySkip(int skipLevel, bool isForce = false) override;

private:
    void Started() override;
    void OnClick();

    Ref<const Object> _targetButton;
    const ISafeAction<>& _onClick;
};

// Completes when the value is the given one, at the start or after a change, or when the value's owner is gone.
template <class T>
class UpdatingValueChangeAwaiterCommand final : public Command {
public:
    UpdatingValueChangeAwaiterCommand(const Object& owner, const IUpdatingValue<T>& updatingValue, T completionValue)
        : _owner(owner), _updatingValue(updatingValue), _completionValue(std::move(completionValue)) {}

private:
    void Started() override {
        if (!_owner) return Complete();
        CompleteWhenGone(*_owner);
        _updatingValue.Subscribe(Bind(&UpdatingValueChangeAwaiterCommand::Check));
        Check();
    }

    void Check() {
        if (!_owner || !(_updatingValue.Value() == _completionValue)) return;
        _updatingValue.UnsubscribeAll(*this);
        CompleteIfRunning();
    }

    Ref<const Object> _owner;
    const IUpdatingValue<T>& _updatingValue;
    T _completionValue;
};

}  // namespace Tidewater
