/*
 * Runs commands against a runtime whose frames and seconds the tests advance by hand. Many tests
 * build a tree of steps that each append a letter to one shared string, start it and compare the
 * string, so order, omission and repetition all show in a single value. Expectations placed before
 * the first frame check what happens inside the start call itself. A zero count in the run list
 * shows that a finished or paused flow left nothing scheduled.
 */
#include "core/commands/flow.h"
#include "core/commands/scene_commands.h"
#include "core/commands/timed.h"
#include "core/commands/tween_command.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/run_list.h"
#include "platform/tween/tweens.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

// GoogleTest builds a new fixture for each test, so the letters start empty and the node is alive.
// Commands bound to the node let a test end them by destroying it.
class CommandTest : public RuntimeTest {
protected:
    // Gives a bare callback, usable as a completion callback, where Step wraps the same callback
    // in a command. The letter is captured by value, so it outlives this call.
    auto Note(char c) {
        return Bind([this, c] { notes += c; });
    }
    CommandPtr Step(char c) { return Action(Note(c)); }

    std::string notes;
    Node& node = Node::Create("View");
};

// Does nothing on start, and the using-declaration puts Complete in the public part, so a test
// alone decides when the dialog ends.
struct Dialog final : SceneBehaviourCommand {
    void Started() override {}
    using SceneBehaviourCommand::Complete;
};

struct Blinker final : Object {
    Routine Blink() { co_await WaitSeconds{1}; }
};

// A skip is accepted when the request reaches the command's own level: 0 against 0 passes, 1
// against 2 fails. Force lets 1 pass against 2 and lowers the stored level to 1. A level of -1
// refuses even a forced request of 100.
TEST_F(CommandTest, SkipLevelsDecideWhatASkipReaches) {
    struct Case {
        int own, request;
        bool force, accepted;
        int after;
    };
    for (const Case& c :
         {Case{0, 0, false, true, 0}, {2, 1, false, false, 2}, {2, 1, true, true, 1}, {-1, 100, true, false, -1}}) {
        const CommandPtr delay = Delay(1, 0, c.own);
        // The delay was never started, so an accepted skip completes a command that has not run.
        EXPECT_EQ(delay->TrySkip(c.request, c.force), c.accepted) << c.own;
        EXPECT_EQ(delay->IsComplete(), c.accepted);
        EXPECT_EQ(delay->SkipLevel(), c.after);
    }
}

TEST_F(CommandTest, ACommandStartsOncePerRunAndCallsBackOnlyWhenNotCancelled) {
    int starts = 0;
    const auto command = std::make_shared<DummyCommand>(Bind([&] { ++starts; }));
    command->SetCompleteCallback(Note('a'));
    command->StartCommand();
    // A second start while running is ignored, as is a second completion, so one run gives one
    // start and one letter.
    command->StartCommand();
    command->Complete();
    command->Complete();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(notes, "a");
    // A command that has already completed refuses even the widest skip, and is not marked as
    // skipped afterwards.
    EXPECT_FALSE(command->TrySkip(kSkipAllLevel));
    EXPECT_FALSE(command->IsSkipped());

    command->SetCompleteCallback(Note('b'));
    command->StartCommand();
    // Completing a cancelled run ends it without its callback, so 'b' never appears. The next
    // start clears the cancelled mark and 'c' is called; the count of 3 is one start for each run.
    command->CancelCommand();
    command->Complete();
    command->SetCompleteCallback(Note('c'));
    command->StartCommand();
    EXPECT_FALSE(command->IsCanceled());
    command->Complete();
    EXPECT_EQ(notes, "ac");
    EXPECT_EQ(starts, 3);
    EXPECT_THAT(command->ToString(), testing::StartsWith("DummyCommand (ID: " + command->ID() + ")\nConstruct"));
    EXPECT_THAT(command->ToString(), testing::HasSubstr("\nIsCanceled: False\nIsSkipActive: 0\nIsSkipped: False"));
}

TEST_F(CommandTest, AsATaskACommandEndsWhenItCompletesEvenWithoutCallbacks) {
    EXPECT_TRUE(Action()->StartCommandAsTask().IsCompleted());
    const CommandPtr delay = Delay(0.1f);
    const AsyncTask task = delay->StartCommandAsTask();
    // Cancelling does not end the task on the spot. The delay still has to run out, and the task
    // then completes although a cancelled command calls no callback.
    delay->CancelCommand();
    EXPECT_FALSE(task.IsCompleted());
    RunSeconds(0.2);
    EXPECT_TRUE(task.IsCompleted());
}

// The test keeps only a weak pointer, so something else must own the flow while it runs and
// release it afterwards. The null entry is passed over. In the parallel group 'b' (0.1 s) comes
// before 'c' (0.2 s), and 'd' waits for both.
TEST_F(CommandTest, AFlowThatNobodyHoldsRunsInOrderAndIsFreed) {
    const std::weak_ptr<ICommand> flow = StartFlow(
        Consecutive({Step('a'), nullptr, Parallel({Delayed(Step('c'), 0.2f), Delayed(Step('b'), 0.1f)}), Step('d')}),
        Note('!'));
    EXPECT_EQ(notes, "a");
    RunSeconds(0.3);
    EXPECT_EQ(notes, "abcd!");
    EXPECT_TRUE(flow.expired());
    EXPECT_EQ(RunList::Count(), 0u);
}

// If each completion started the next step by a nested call, the stack would grow with all 50,000
// steps. The group must instead walk them in a loop, and still finish within the start call.
TEST_F(CommandTest, VeryManyInstantStepsDoNotNest) {
    const auto group = Consecutive();
    for (int i = 0; i < 50'000; ++i) group->AddCommand(Action());
    EXPECT_TRUE(StartFlow(group)->IsComplete());
}

// The completed step is passed over when it is a plain entry, but added as a Holder it runs again.
// That gives the second 'x' in "xaxb": 'x' from its own flow, then 'a', 'x' and 'b' from the
// queue.
TEST_F(CommandTest, AQueuePassesOverCompletedStepsAndTakesNewOnesWhileRunning) {
    const CommandPtr done = StartFlow(Step('x'));
    const auto queue = Consecutive({Delay(0), done, Step('a')});
    queue->StartCommand();
    queue->AddCommand(done, CommandCompileType::Holder).AddCommand(Step('b'));
    RunFrames();
    EXPECT_EQ(notes, "xaxb");
}

// The group's running step is the whole delayed 'a', which is not itself cancelled, so 'a' is
// still written and 'b' is not. In the second flow the delayed command is the one cancelled, so
// only its wait runs out and 'c' never starts. Neither flow calls its '!', yet both count as
// complete.
TEST_F(CommandTest, CancellingLetsTheRunningStepEndAndStartsNoOther) {
    const CommandPtr group = StartFlow(Consecutive({Delayed(Step('a'), 0), Step('b')}), Note('!'));
    const CommandPtr wrapped = StartFlow(Delayed(Step('c'), 0), Note('!'));
    group->CancelCommand();
    wrapped->CancelCommand();
    RunFrames();
    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(group->IsComplete() && wrapped->IsComplete());
}

// Replacing the head of an empty queue logs a message and drops the replacement, so 'a' never
// runs. The two null additions together log the null message once.
TEST_F(CommandTest, GroupsTakeNoNullAndAnEmptyQueueHasNoHeadToReplace) {
    const ConsecutivePtr queue = Consecutive();
    queue->AddCommand(nullptr).TryReplaceCurrentCommand(Step('a'));
    Parallel()->AddCommand(nullptr);
    EXPECT_FALSE(queue->HasAnyCommand());
    EXPECT_EQ(notes, "");
    EXPECT_EQ(Logged("Queue where you trying to add Command is empty"), 1);
    EXPECT_EQ(Logged("Command you truing to add is null"), 1);
    EXPECT_THROW(queue->AddCommand(Step('b'), static_cast<CommandCompileType>(2)), std::out_of_range);
}

// The dialog is replaced while it runs. Completing it later still calls its own callback, but must
// not advance the queue, or 'b' would start before the new head has written 'a'.
TEST_F(CommandTest, AReplacedHeadNoLongerMovesTheQueue) {
    auto& dialog = node.AddComponent<Dialog>();
    const auto queue = Consecutive({AsCommand(dialog), Step('b')});
    queue->StartCommand();
    dialog.SetCompleteCallback(Note('d'));
    queue->TryReplaceCurrentCommand(Delayed(Step('a'), 0));
    dialog.Complete();
    EXPECT_EQ(notes, "d");
    RunFrames();
    EXPECT_EQ(notes, "dab");
}

// The flow's own level is 1, so a request of 0 is refused. The wide skip ends the first delay, the
// delay that the lazy step builds only during the skip, and a wait whose condition never turns
// false. Both actions still run, all without a frame.
TEST_F(CommandTest, ASkipEndsWaitsButStillRunsActions) {
    const CommandPtr flow = StartFlow(Consecutive({Delay(9), Step('a'), Lazy(Unowned([] { return Delay(9); })),
                                                   WaitWhile(Unowned([] { return true; }), 9), Step('b')},
                                                  1));
    EXPECT_FALSE(flow->TrySkip(0));
    EXPECT_TRUE(flow->TrySkip(kSkipAllLevel));
    EXPECT_EQ(notes, "ab");
    EXPECT_TRUE(flow->IsComplete());
}

// Skipping calls the factory once and starting calls it again, hence "ff". The second nine-second
// delay is skipped as well, since the flow is complete before any frame runs.
TEST_F(CommandTest, AHolderSkippedBeforeItsStartBuildsTwice) {
    const CommandPtr holder = Lazy(Bind([this] {
        notes += 'f';
        return Delay(9);
    }));
    holder->TrySkip(0);
    EXPECT_TRUE(StartFlow(holder)->IsComplete());
    EXPECT_EQ(notes, "ff");
}

TEST_F(CommandTest, EveryWaitEndsWhenItsSceneDies) {
    const SafeAction<> event;
    const UpdatingValue<int> value;
    Blinker blinker;
    auto& dialog = node.AddComponent<Dialog>();
    // Each wait is tied to the node in its own way: by tween target, event owner, component or
    // bound callback. None would end by itself in the three frames that are run, so their end
    // comes from the node's death.
    const std::vector<CommandPtr> waits{
        Tween(Tweens::Scale(node, 2, 9)),
        WaitFor(node, event),
        AsCommand(dialog),
        std::make_shared<DummyCommand>(node.Bind([] {})),
        std::make_shared<ButtonTapAwaiterCommand>(node, event),
        std::make_shared<UpdatingValueChangeAwaiterCommand<int>>(node, value, 1),
        std::make_shared<RoutineCommand>(node, blinker.Bind(&Blinker::Blink)),
    };
    // Bound to the node, so it must not be called once the node is gone. If the lazy step did call
    // it, the returned step would add an 'x'.
    const auto neverCalled = node.Bind([this] { return Step('x'); });
    // The first parallel group holds the queue until the node dies, so the later steps start with
    // their owner already destroyed. Each must end at once or the final 'a', which is not bound to
    // the node, is never reached.
    StartFlow(Consecutive({Parallel(waits), Action(neverCalled), Lazy(neverCalled), Tween(Tweens::Scale(node, 1, 9)),
                           Parallel({AsCommand(dialog)}), Step('a')}));
    RunFrames(3);
    for (const CommandPtr& wait : waits) EXPECT_TRUE(wait->IsRunning());
    node.Destroy();
    RunFrames(2);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(RunList::Count(), 0u);
}

TEST_F(CommandTest, AwaitersCompleteOnWhatTheyWaitFor) {
    SafeAction<> click;
    UpdatingValue<int> value;
    Blinker blinker;
    const auto starter = std::make_shared<ManualStarterCommand>(Step('c'));
    StartFlow(Consecutive({std::make_shared<ButtonTapAwaiterCommand>(node, click), Step('a'),
                           std::make_shared<UpdatingValueChangeAwaiterCommand<int>>(node, value, 2), Step('b'), starter,
                           std::make_shared<RoutineCommand>(blinker, blinker.Bind(&Blinker::Blink)), Step('d')}));
    click.Invoke();
    // A change to another value does not end the wait; only 2 does.
    value = 1;
    EXPECT_EQ(notes, "a");
    value = 2;
    EXPECT_EQ(notes, "ab");
    // The queue has reached the starter but stays on it until this call runs the wrapped step.
    starter->StartWrappedCommand();
    EXPECT_EQ(notes, "abc");
    RunSeconds(1.1);
    EXPECT_EQ(notes, "abcd");
}

TEST_F(CommandTest, OneFrameEndsAtTheEndOfTheNextFrameAndResetsTheTimeScale) {
    int64_t frames = 0;
    Phase phase{};
    // Starting from inside a frame gives the count a defined origin. The frame number is captured
    // when the callback is made, so the difference is 1 when the flow ends in the following frame.
    // A time scale of 0 neither stalls the flow nor survives it.
    Schedule::NextFrame(Bind([&] {
        Time::SetScale(0);
        StartFlow(OneFrame(), Bind([&, start = Time::Frame()] {
                      frames = Time::Frame() - start;
                      phase = Runtime::CurrentPhase();
                  }));
    }));
    RunFrames(4);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(phase, Phase::EndOfFrame);
    EXPECT_EQ(Time::Scale(), 1);
}

// While writes 'x' until the length is 3. The dash makes it 4, so the condition is already false
// for DoWhile, which still makes one pass. The factory builds a fresh command for each pass.
TEST_F(CommandTest, LoopsTestTheirConditionBeforeOrAfterTheFirstPass) {
    const Condition fewerThanThree = Bind([this] { return notes.size() < 3; });
    const CommandFactory pass = Bind([this] { return Delayed(Step('x'), 0); });
    StartFlow(Consecutive({While(fewerThanThree, pass), Step('-'), DoWhile(fewerThanThree, pass)}), Note('!'));
    RunFrames(6);
    EXPECT_EQ(notes, "xxx-x!");
}

// The condition is false from the start, yet the wait is still open at 0.45 s and done by 0.55 s,
// around its interval of 0.5 s.
TEST_F(CommandTest, AConditionThatNeverHeldStillCostsOneInterval) {
    const CommandPtr wait = StartFlow(WaitWhile(Unowned([] { return false; }), 0.5f));
    RunSeconds(0.45);
    EXPECT_FALSE(wait->IsComplete());
    RunSeconds(0.1);
    EXPECT_TRUE(wait->IsComplete());
}

// With an interval of 1 s there are two ticks by 1.5 s, and the immediate pause and resume add
// none. After a pause of 2 s, resuming makes the overdue tick at once, and only one.
TEST_F(CommandTest, ATimerNeitherSkipsNorDoublesAcrossAPause) {
    const auto timer = std::make_shared<TimerCommand>(Note('t'), 1);
    timer->StartCommand();
    timer->Pause();
    timer->Resume();
    RunSeconds(1.5);
    EXPECT_EQ(notes, "tt");
    timer->Pause();
    RunSeconds(2);
    EXPECT_EQ(notes, "tt");
    EXPECT_EQ(RunList::Count(), 0u);
    timer->Resume();
    EXPECT_EQ(notes, "ttt");
}

// A failed task ends its flow normally, with the callback, and logs the error. The third flow is
// still waiting at 4.9 s and times out by 5.1 s; finishing its task afterwards must not call 'n'
// again.
TEST_F(CommandTest, ATaskCompletesWhenItEndsFailsOrTimesOut) {
    const AsyncTask good, bad, never;
    StartFlow(Await(good, 5), Note('g'));
    StartFlow(Await(bad, 5), Note('b'));
    StartFlow(Await(never, 5), Note('n'));
    bad.Fail("No route");
    good.Finish();
    RunSeconds(4.9);
    EXPECT_EQ(notes, "bg");
    RunSeconds(0.2);
    never.Finish();
    EXPECT_EQ(notes, "bgn");
    EXPECT_EQ(Logged("No route"), 1);
    EXPECT_EQ(Logged("The operation has timed out."), 1);
}

// What a flow throws after its task ended is the flow's error, not the finisher's: it is logged, and the other flows
// waiting on that task go on.
TEST_F(CommandTest, AFlowThatThrowsAfterItsTaskEndsIsLoggedAndStopsNoOther) {
    const AsyncTask task;
    // Finishing the task runs the waiting flows inside the Finish call, so this throw happens on
    // the finisher's stack.
    StartFlow(Consecutive({Await(task, 5), Action(Bind([] { throw std::runtime_error("Out of tune"); }))}));
    StartFlow(Await(task, 5), Note('n'));
    EXPECT_NO_THROW(task.Finish());
    EXPECT_EQ(notes, "n");
    ExpectError("Out of tune");
}

// A tween handed to a command stays still until the command starts, so five frames leave the scale
// at 1. Killing the tween through its handle does not complete the command, so no 'x' appears; the
// command's own Kill does, giving 'k'.
TEST_F(CommandTest, ATweenCommandWaitsForItsTurnAndIsCompletedOnlyByItsOwnKill) {
    const TweenHandle tween = Tweens::Scale(node, 2, 1);
    const CommandPtr command = Tween(tween);
    RunFrames(5);
    EXPECT_EQ(node.LocalScale().x, 1);
    StartFlow(command, Note('x'));
    tween.Kill();
    const auto killed = TweenCommand::Create(Tweens::Scale(node, 3, 1));
    StartFlow(killed, Note('k'));
    killed->Kill();
    RunSeconds(2);
    EXPECT_EQ(notes, "k");
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_EQ(Logged("Started \nID: TestBody => 1"), 2);
}

// The first flow has level 1 and is skipped whole, its tween's callback included, giving "ab" at
// once. The second keeps the default level: its tweens are brought to their end values, 5 and 7,
// without calling their 'x', and the flow ends within the next frames.
TEST_F(CommandTest, SkipAllSkipsRegisteredFlowsAndLeavesNoneWaitingOnATween) {
    StartFlow(Consecutive({Tween(Tweens::Scale(node, 2, 9).OnComplete(Note('a'))), Delay(9)}, 1), Note('b'));
    StartFlow(Consecutive({Tween(Tweens::LocalMoveX(node, 5, 9).OnComplete(Note('x'))),
                           Tween(Tweens::LocalMoveY(node, 7, 9).OnComplete(Note('x')))}),
              Note('c'));
    StartFlow(Command::TrySkipAllSkipActiveCommands(), Note('d'));
    EXPECT_EQ(notes, "ab");
    const CommandPtr unregistered = StartFlow(Delay(9, 0, 1));
    RunFrames(3);
    EXPECT_EQ(notes, "abcd");
    EXPECT_EQ(node.LocalPosition(), Vec3(5, 7, 0));
    EXPECT_EQ(Logged("CommandReport -> Try TrySkipAllSkipActiveCommands: "), 1);
    // The lone delay has level 1 too, but a second skip of everything does not reach it.
    StartFlow(Command::TrySkipAllSkipActiveCommands());
    EXPECT_TRUE(unregistered->IsRunning());
}

}  // namespace
}  // namespace Tidewater
