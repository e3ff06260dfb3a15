// The words that flows are written in. docs/flows.md has the rules.
//
//     return Consecutive({
//         Lazy(Bind(&Lighthouse::GetClimbStairsCommand)),
//         Parallel({Delay(0.5f), Tween(Tweens::Fade(*_lamp, 1, 0.3f))}),
//         Action(Bind([this] { _data.MarkLit(); })),
//     });
//
// Where a kind has methods of its own (TimerCommand, TweenCommand::Kill), include its header and make_shared it.
#pragma once

#include <source_location>

#include "core/commands/groups.h"
#include "core/events/safe_action.h"

namespace Platform {
class TweenHandle;
}

namespace Tidewater {

using ConsecutivePtr = std::shared_ptr<ConsecutiveCommandGroup>;
using ParallelPtr = std::shared_ptr<ParallelCommandGroup>;

// Both leave out null steps, so an optional one can be `wanted ? step : nullptr`.
ConsecutivePtr Consecutive(const std::vector<CommandPtr>& steps = {}, int skipLevel = 0);
ParallelPtr Parallel(const std::vector<CommandPtr>& steps = {}, int skipLevel = 0);

// Without an action, a step that is done at once.
CommandPtr Action(Callback action = {});
// Builds its command when its turn comes.
CommandPtr Lazy(CommandFactory factory);
// Chooses when its turn comes. Just(command) is the factory of a command that is already built.
CommandPtr If(Condition condition, CommandFactory then, CommandFactory otherwise = {});
CommandPtr While(Condition condition, CommandFactory pass);
CommandPtr DoWhile(Condition condition, CommandFactory pass);

// The seconds of game time (until the next frame at least), and then that many frame ends.
CommandPtr Delay(float seconds, int frames = 0, int skipLevel = 0);
// Until the end of the next frame.
CommandPtr OneFrame();
CommandPtr Delayed(CommandPtr command, float seconds, int frames = 0, int skipLevel = 0);
CommandPtr EndOfFrame();
CommandPtr AfterEndOfFrame(CommandPtr command);
// Checks after each interval, and so takes one at least.
CommandPtr WaitWhile(Condition condition, float intervalSeconds);

CommandPtr Tween(const TweenHandle& tween, int skipLevel = 0, std::string memberName = {},
                 std::source_location origin = std::source_location::current());
// Until the task ends, fails or times out.
CommandPtr Await(const AsyncTask& task, float timeoutSeconds);

// The way to wait on something that may die: until `done` is called, or the target is gone.
//     WaitFor(walker, Bind([&walker](Callback done) { walker.WalkHome(done); }))
// `begin` is called only while the target lives.
CommandPtr WaitFor(const Object& target, Fn<void(Callback done)> begin);
// Until the owner next raises its event, or is gone.
CommandPtr WaitFor(const Object& owner, const ISafeAction<>& event);

// Starts a flow, which then keeps itself alive, and returns it. Null counts as complete.
CommandPtr StartFlow(CommandPtr command, CompleteCallback onComplete = {});

}  // namespace Tidewater
