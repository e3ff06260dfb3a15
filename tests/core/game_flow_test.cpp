/*
 * Checks two managers: one holds queued flows back until the given activities are over, the other
 * builds the chain of steps that follows a completed task. Activities are played by flags and
 * callbacks that the test switches itself. Steps append words to one string, so a single
 * comparison shows both what ran and in which order.
 */
#include "core/game_flow/game_flow_end_manager.h"
#include "core/game_flow/game_flow_manager.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

// Plays a story or popup through two callbacks: one tells whether it is on, the other takes an
// action to run when it ends.
struct FakeActivity final : Object {
    GameFlowEndManager::Activity Face() {
        // An action given while the activity is off runs at once; otherwise it would wait for an
        // end that has already passed.
        return {Bind([this] { return isOn; }),
                Bind([this](Callback action) { isOn ? onOver.SetOneTimeAction(action) : action(); })};
    }
    void End() {
        // Cleared before the event is raised, so that an action asking again during the call finds
        // the activity over.
        isOn = false;
        onOver.Invoke();
    }

    bool isOn = false;
    SafeAction<> onOver;
};

// Hands out the one command it was given on each call and builds no new one.
struct PostTaskItem final : Object, IGameFlowManagerSupportable {
    explicit PostTaskItem(CommandPtr command) : command(std::move(command)) {}
    CommandPtr GetTaskCompletePostProcess() override { return command; }
    CommandPtr command;
};

class GameFlowTest : public RuntimeTest {
protected:
    CommandPtr Step(std::string name) {
        return Action(Bind([this, name] { notes += name + " "; }));
    }
    // A factory for the manager's slots: each call builds a new step, and nothing is written until
    // that step runs.
    auto Steps(std::string name) {
        return Bind([this, name] { return Step(name); });
    }

    std::string notes;
};

// Nothing is on for "now", so it is not held. The popup opens before the story ends, so the end of
// the story alone releases nothing, and "second" joins behind "first".
TEST_F(GameFlowTest, IdleFlowsWaitForTheStoryAndThenTheLastPopup) {
    FakeActivity popups, story;
    GameFlowEndManager idle({story.Face(), popups.Face()});
    idle.DoWhenGameFlowComplete(Step("now"));
    story.isOn = true;
    // The delay keeps this flow busy after the popup ends, so "third" is queued while it runs and
    // must not overtake it or "second".
    idle.DoWhenGameFlowComplete(Delayed(Step("first"), 0));
    popups.isOn = true;
    story.End();
    idle.DoWhenGameFlowComplete(Step("second"));
    RunFrames(2);
    EXPECT_EQ(notes, "now ");
    popups.End();
    idle.DoWhenGameFlowComplete(Step("third"));
    RunFrames();
    EXPECT_EQ(notes, "now first second third ");
}

// A task's own flow and an event's board are looked at each frame, after the story and the popups.
TEST_F(GameFlowTest, IdleFlowsWaitForWhatIsOnlyLookedAtUntilItIsOver) {
    // The last two activities have no callback for their end, so the manager can learn of it only
    // by asking again.
    FakeActivity story, popups;
    bool isTaskCompleting = false, isBoardOpen = true;
    GameFlowEndManager idle({story.Face(),
                             popups.Face(),
                             {Bind([&] { return isTaskCompleting; }), {}},
                             {Bind([&] { return isBoardOpen; }), {}}});
    idle.DoWhenGameFlowComplete(Step("first"));
    RunFrames(3);
    // One condition clears as the other sets in, so at no look are both over. A manager that
    // ticked each activity off once would release the queue here.
    isBoardOpen = false;
    isTaskCompleting = true;
    idle.DoWhenGameFlowComplete(Step("second"));
    RunFrames(3);
    EXPECT_EQ(notes, "");
    isTaskCompleting = false;
    RunFrames(2);
    EXPECT_EQ(notes, "first second ");
}

// A queued flow may itself open the event's board, as the short event's start does: the flows queued after it wait
// until the board is closed. A popup or a story that a queued flow opens holds back only the start of the queue.
TEST_F(GameFlowTest, AQueuedFlowThatOpensTheBoardHoldsBackTheFlowsAfterIt) {
    FakeActivity story, popups;
    bool isBoardOpen = false;
    // The trailing true is given to the board alone and makes it count between queued flows as
    // well, not just before the first.
    GameFlowEndManager idle({story.Face(), popups.Face(), {Bind([&] { return isBoardOpen; }), {}, true}});
    const auto opening = [this](std::string name, Fn<void()> open) {
        return Action(Bind([this, name, open] {
            notes += name + " ";
            open();
        }));
    };
    story.isOn = true;
    idle.DoWhenGameFlowComplete(opening("board", Bind([&] { isBoardOpen = true; })));
    idle.DoWhenGameFlowComplete(Step("welcome"));
    idle.DoWhenGameFlowComplete(opening("popup", Bind([&] { popups.isOn = true; })));
    idle.DoWhenGameFlowComplete(Step("last"));
    // Ending the story releases "board", which opens the board and so holds back "welcome". Once
    // it is closed, "popup" switches the popup on, yet "last" follows although the popup never
    // ends.
    story.End();
    RunFrames(3);
    EXPECT_EQ(notes, "board ");
    isBoardOpen = false;
    RunFrames(2);
    EXPECT_EQ(notes, "board welcome popup last ");
}

TEST_F(GameFlowTest, ACompletedTaskRunsItsStepsInOrder) {
    GameFlowManager manager({
        .updateStarButtons = Bind([this] { notes += "stars "; }),
        .setStarButtonsInteractable = Bind([this](bool on) { notes += on ? "on " : "off "; }),
        .hasStoryline = Bind([](const std::string& id) { return id == "told"; }),
        .tryShowStoryline = Bind([this](const std::string&, bool forced) { return Step(forced ? "forced" : "story"); }),
        .checkDayEnd = Steps("day"),
        .increaseHudBlocker = Steps("block"),
        .decreaseHudBlocker = Steps("unblock"),
        .canStartHardTutorialAfter = Bind([](const std::string& id) { return id == "taught"; }),
    });
    struct Case {
        const char* id;
        bool variations, immediately;
        std::string steps;
    };
    // The blocker steps appear for a task that has a storyline or can lead to the hard tutorial,
    // but not for one with variations. With the immediate flag the star buttons are not switched
    // at all, and the storyline is asked for as forced.
    for (const Case& c : {Case{"told", false, false, "off block todo day on unblock story"},
                          {"taught", false, false, "off block todo day on unblock story"},
                          {"told", true, false, "off todo day on story"},
                          {"plain", false, false, "off todo day on story"},
                          {"told", false, true, "todo day forced"}}) {
        notes.clear();
        // Built anew for each case, since the commands inside are used up by a run.
        PostTaskItem scene(Step("scene")), event(Step("event"));
        manager.Init({scene, event});
        const CommandPtr process =
            manager.GetTaskCompleteProcess({c.id, c.variations, Steps("todo")}, false, c.immediately);
        // The features' steps were taken when the process was built, so emptying the list before
        // the start must not lose "scene" and "event".
        manager.Init({});
        process->StartCommand();
        EXPECT_EQ(notes, c.steps + " stars scene event ") << c.id;
    }
}

// Flows that wait for the game to be idle wait for a task up to the end of its story, not for the features' steps.
TEST_F(GameFlowTest, ATaskIsBeingCompletedUntilItsStoryEnds) {
    bool isStoryOver = false;
    GameFlowManager manager({
        .updateStarButtons = Bind([] {}),
        .setStarButtonsInteractable = Bind([](bool) {}),
        .hasStoryline = Bind([](const std::string&) { return true; }),
        .tryShowStoryline = Bind([&](const std::string&, bool) {
            return Consecutive({Delay(0, 3), Action(Bind([&] { isStoryOver = true; }))});
        }),
        .checkDayEnd = Bind([](bool) { return Action(); }),
        .increaseHudBlocker = Steps("block"),
        .decreaseHudBlocker = Steps("unblock"),
        .canStartHardTutorialAfter = Bind([](const std::string&) { return false; }),
    });
    PostTaskItem event(Delay(0, 10));
    manager.Init({event});
    const CommandPtr process = manager.GetTaskCompleteProcess({"told", false, Steps("todo")}, false, false);
    EXPECT_FALSE(manager.IsTaskCompleting()) << "before it runs";
    StartFlow(process);
    RunFrames(1);
    EXPECT_TRUE(manager.IsTaskCompleting());
    RunFrames(4);
    ASSERT_TRUE(isStoryOver);
    EXPECT_TRUE(process->IsRunning()) << "the event's step";
    EXPECT_FALSE(manager.IsTaskCompleting());
    // A flow that is cut off is over too.
    const CommandPtr cut = manager.GetTaskCompleteProcess({"told", false, Steps("todo")}, false, false);
    StartFlow(cut);
    RunFrames(1);
    ASSERT_TRUE(manager.IsTaskCompleting());
    // Cancelled in the middle of the story, so the step that would normally mark the end is not
    // what clears the state; it must still be clear one frame later, or idle flows would wait on.
    cut->CancelCommand();
    RunFrames(1);
    EXPECT_FALSE(manager.IsTaskCompleting());
}

}  // namespace
}  // namespace Tidewater
