#include "startup/pending/pending_events.h"
#include "startup/pending/pending_monetization.h"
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

struct FakeEvent final : PendingPlainEventManager {
    std::string EventId() const override { return "3"; }
    CommandPtr GetShowcaseCommand(PlainEventAvailableState) override {
        return Action(Bind([this] { note("showcase"); }));
    }
    void ShowProgressPopup() override { note("progress"); }

    Note note;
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
