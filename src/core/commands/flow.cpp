/*
 * Builds the commands that flows are written with. Apart from StartFlow, the functions only wrap
 * their arguments in a shared command and do not start it; work begins when a group or StartFlow
 * starts the result. OneFrame and the event form of WaitFor are made from other functions here.
 */
#include "core/commands/flow.h"

#include "core/commands/actions.h"
#include "core/commands/timed.h"
#include "core/commands/tween_command.h"

namespace Tidewater {

ConsecutivePtr Consecutive(const std::vector<CommandPtr>& steps, int skipLevel) {
    auto group = std::make_shared<ConsecutiveCommandGroup>(skipLevel);
    group->AddCommand(steps);
    return group;
}

ParallelPtr Parallel(const std::vector<CommandPtr>& steps, int skipLevel) {
    auto group = std::make_shared<ParallelCommandGroup>(skipLevel);
    for (const CommandPtr& step : steps) {
        // With {a, null, b} the group gets two commands; the null is not handed to AddCommand.
        if (step) group->AddCommand(step);
    }
    return group;
}

CommandPtr Action(Callback action) {
    return std::make_shared<ActionCommand>(std::move(action));
}

CommandPtr Lazy(CommandFactory factory) {
    return std::make_shared<CommandHolderCommand>(std::move(factory));
}

CommandPtr If(Condition condition, CommandFactory then, CommandFactory otherwise) {
    // Neither branch is built here: only the factories are handed on.
    return std::make_shared<ConditionalCommand>(std::move(condition), std::move(then), std::move(otherwise));
}

CommandPtr While(Condition condition, CommandFactory pass) {
    return std::make_shared<WhileCommand>(std::move(condition), std::move(pass));
}

CommandPtr DoWhile(Condition condition, CommandFactory pass) {
    return std::make_shared<DoWhileCommand>(std::move(condition), std::move(pass));
}

CommandPtr Delay(float seconds, int frames, int skipLevel) {
    return std::make_shared<DelayCommand>(seconds, frames, skipLevel);
}

CommandPtr OneFrame() {
    return Delay(0, 1);
}

CommandPtr Delayed(CommandPtr command, float seconds, int frames, int skipLevel) {
    return std::make_shared<DelayWrappedCommand>(std::move(command), seconds, frames, skipLevel);
}

CommandPtr EndOfFrame() {
    return std::make_shared<EndOfFrameCommand>();
}

CommandPtr AfterEndOfFrame(CommandPtr command) {
    return std::make_shared<EndOfFrameWrappedCommand>(std::move(command));
}

CommandPtr WaitWhile(Condition condition, float intervalSeconds) {
    return std::make_shared<ConditionDelayCommand>(std::move(condition), intervalSeconds);
}

CommandPtr Tween(const TweenHandle& tween, int skipLevel, std::string memberName, std::source_location origin) {
    // The default origin is taken where Tween is called, so passing it on names the flow's own
    // line and not this one.
    return std::make_shared<TweenCommand>(tween, skipLevel, std::move(memberName), origin);
}

CommandPtr Await(const AsyncTask& task, float timeoutSeconds) {
    return std::make_shared<TaskCommand>(task, timeoutSeconds);
}

CommandPtr WaitFor(const Object& target, Fn<void(Callback)> begin) {
    return std::make_shared<CallbackAwaiterCommand>(target, std::move(begin));
}

// The lambda keeps a reference to the event, so the event must live as long as the owner; once the
// owner is gone, it is no longer called.
CommandPtr WaitFor(const Object& owner, const ISafeAction<>& event) {
    // A persistent listener, which ends with the command: a one-time one would miss assignments to a value, and be
    // dropped when added by another one-time listener.
    return WaitFor(owner, owner.Bind([&event](Callback done) { event.Subscribe(std::move(done)); }));
}

CommandPtr StartFlow(CommandPtr command, CompleteCallback onComplete) {
    // An empty action stands in for null, so onComplete is still called and the caller gets a
    // command, not null.
    if (!command) command = Action();
    // Set before the start, because a flow that ends within StartCommand calls its callbacks
    // there.
    if (onComplete) command->SetCompleteCallback(std::move(onComplete));
    command->StartCommand();
    // The command may be complete already, if none of its steps had to wait.
    return command;
}

}  // namespace Tidewater
