#include "core/game_flow/game_flow_end_manager.h"
#include "core/game_flow/game_flow_manager.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

struct FakeActivity final : Object {
    GameFlowEndManager::Activity Face() {
        return {Bind([this] { return isOn; }),
                Bind([this](Callback action) { isOn ? onOver.SetOneTimeAction(action) : action(); })};
    }
    void End() {
        isOn = false;
        onOver.Invoke();
    }

    bool isOn = false;
    SafeAction<> onOver;
};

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
    auto Steps(std::string name) {
        return Bind([this, name] { return Step(name); });
    }

    std::string notes;
};

TEST_F(GameFlowTest, IdleFlowsWaitForTheStoryAndThenTheLastPopup) {
    FakeActivity popups, story;
    GameFlowEndManager idle(popups.Face(), story.Face());
    idle.DoWhenGameFlowComplete(Step("now"));
    story.isOn = true;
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
    for (const Case& c : {Case{"told", false, false, "off block todo day on unblock story"},
                          {"taught", false, false, "off block todo day on unblock story"},
                          {"told", true, false, "off todo day on story"},
                          {"plain", false, false, "off todo day on story"},
                          {"told", false, true, "todo day forced"}}) {
        notes.clear();
        PostTaskItem scene(Step("scene")), event(Step("event"));
        manager.Init({scene, event});
        const CommandPtr process =
            manager.GetTaskCompleteProcess({c.id, c.variations, Steps("todo")}, false, c.immediately);
        manager.Init({});
        process->StartCommand();
        EXPECT_EQ(notes, c.steps + " stars scene event ") << c.id;
    }
}

}  // namespace
}  // namespace Tidewater
