#include "events/plain_event_manager.h"
#include "story/actions/manual_start_storylines_manager.h"
#include "story/story_test.h"
#include "support/fake_battle_pass.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using Note = Fn<void(std::string)>;

struct FakePass final : FakeBattlePass {
    FakePass() : FakeBattlePass({.ID = "7"}) {}
    CommandPtr GetShowcaseCommand(BattlePassAvailableState) override {
        return Action(Bind([this] { note("showcase"); }));
    }
    void ShowBattlePassRewardsPopup() override { note("rewards"); }

    Note note;
};

struct NoStep final : IGameFlowManagerSupportable {
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
};

struct FakeEvent final : Object, IPlainEventManager, IPlainEventsTasksManager {
    IGameFlowManagerSupportable& ActivationManager() override { return activation; }
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
    std::vector<NotificationData> GetNotificationsData() override { return {}; }
    IPlainEventsTasksManager& TasksManager() override { return *this; }
    bool IsUnitValidForTask(const KeystoneUnit&) const override { return false; }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return never; }
    void InitBoardViews(Node&, Node*, const PlainEventBoardServices&) override {}
    void DisposeBoardViews(Node&, Node*) override {}
    void UpdateTasksPanel(Node&) override {}
    std::string EventId() const override { return "3"; }
    CommandPtr GetShowcaseCommand(PlainEventAvailableState) override {
        return Action(Bind([this] { note("showcase"); }));
    }
    void ShowProgressPopup() override { note("progress"); }

    Note note;
    SafeAction<> never;
    NoStep activation;
};

TEST_F(StoryTest, ThePassShowsItsRewardsInsideItsStoryAndTheEventItsProgressAfter) {
    Sheet<ChatServerDataContainer>().SetData({Lines("BP_7", 1), Lines("PE_3", 1)});
    std::vector<std::string> steps;
    FakePass pass;
    FakeEvent event;
    const Note note = pass.note = event.note = Bind([&](std::string step) {
        steps.push_back(step + (Game().storyline->HasAnyStartedStory().Value() ? "" : " outside"));
    });
    const auto step = [&](std::string name) { return Action(Bind([note, name] { note(name); })); };
    ManualStartStorylinesManager stories({*Game().storyline, pass, event, *Game().chat,
                                          Bind([&] { return step("gardener"); }), Bind([&] { return step("walk"); })});

    for (const CommandPtr& story :
         {stories.GetBattlePassActivationCommand(), stories.GetPlainEvenActivationCommand()}) {
        StartFlow(story);
        driver.Wait(2);
        note("chat");
        TapChat();
        CloseChat();
        EXPECT_TRUE(driver.WaitUntil([&] { return story->IsComplete(); }, 2));
    }
    EXPECT_THAT(steps,
                ElementsAre("showcase", "gardener", "walk", "chat", "rewards", "showcase", "chat", "progress outside"));
}

}  // namespace
}  // namespace Tidewater
