/*
 * Plays the two activation stories of ManualStartStorylinesManager in a running game, with the
 * game's own storyline and chat but with stubs for the presented features, the gardener and the
 * walk. The stubs append to a list when they run, so that list is the order of events which the
 * tests compare. Chat lines have to be in the data before a story starts: BP_7 goes with the pass,
 * whose id is 7, and PE_3 with the event, whose id is 3. A story stops at its chat until the test
 * taps and closes it.
 */
#include "story/actions/manual_start_storylines_manager.h"
#include "story/story_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using Note = Fn<void(std::string)>;

TEST_F(StoryTest, ThePassShowsItsRewardsInsideItsStoryAndTheEventItsProgressAfter) {
    Sheet<ChatServerDataContainer>().SetData({Lines("BP_7", 1), Lines("PE_3", 1)});
    std::vector<std::string> steps;
    // Marks a step " outside" if no story is started at the moment it is noted. "rewards" without
    // the mark therefore proves that the pass's story was still open, and "progress outside" that
    // the event's had ended.
    const Note note = Bind([&](std::string step) {
        steps.push_back(step + (Game().storyline->HasAnyStartedStory().Value() ? "" : " outside"));
    });
    const auto step = [&](std::string name) { return Action(Bind([note, name] { note(name); })); };
    const auto presented = [&](std::string id, std::string progress) {
        return PresentedFeature{.getShowcase = Bind([step] { return step("showcase"); }),
                                .getId = Bind([id] { return id; }),
                                .showProgress = Bind([note, progress] { note(progress); })};
    };
    ManualStartStorylinesManager stories({
        .storyline = *Game().storyline,
        .battlePass = presented("7", "rewards"),
        .plainEvent = presented("3", "progress"),
        .chat = *Game().chat,
        .getVisibilityCommand = Bind([&] { return step("gardener"); }),
        .getWalkCommand = Bind([&] { return step("walk"); }),
    });

    // Both commands are built before the first one starts, yet the second must still play in full
    // after the first has completed.
    for (const CommandPtr& story :
         {stories.GetBattlePassActivationCommand(), stories.GetPlainEvenActivationCommand()}) {
        StartFlow(story);
        driver.Wait(2);
        note("chat");
        TapChat();
        CloseChat();
        EXPECT_TRUE(driver.WaitUntil([&] { return story->IsComplete(); }, 2));
    }
    // The gardener and the walk belong to the pass's story alone: the event's goes from its
    // showcase straight to the chat.
    EXPECT_THAT(steps,
                ElementsAre("showcase", "gardener", "walk", "chat", "rewards", "showcase", "chat", "progress outside"));
}

// The pass's story also plays inside a story's scene, and so does not wait.
TEST_F(StoryTest, TheEventsStoryWaitsForTheStoryThatPlaysAndThePasssPlaysInsideIt) {
    Sheet<ChatServerDataContainer>().SetData({Lines("BP_7", 1), Lines("PE_3", 1)});
    std::vector<std::string> showcases;
    const Note note = Bind([&](std::string id) { showcases.push_back(id); });
    const auto step = [&](std::string id) { return Action(Bind([note, id] { note(id); })); };
    const auto presented = [&](std::string id) {
        return PresentedFeature{.getShowcase = Bind([step, id] { return step(id); }),
                                .getId = Bind([id] { return id; }),
                                .showProgress = Bind([] {})};
    };
    ManualStartStorylinesManager stories({
        .storyline = *Game().storyline,
        .battlePass = presented("7"),
        .plainEvent = presented("3"),
        .chat = *Game().chat,
        .getVisibilityCommand = Bind([] { return Action(); }),
        .getWalkCommand = Bind([] { return Action(); }),
    });
    // Stands in for some other story; it stays open until the end command below.
    StartFlow(Game().storyline->GetStorylineStartCommand());
    const CommandPtr event = stories.GetPlainEvenActivationCommand();
    StartFlow(event);
    driver.Wait(2);
    EXPECT_THAT(showcases, ElementsAre()) << "while the other story plays";
    StartFlow(Game().storyline->GetStorylineEndCommand());
    driver.Wait(2);
    EXPECT_THAT(showcases, ElementsAre("3"));
    EXPECT_TRUE(Game().storyline->HasAnyStartedStory().Value()) << "the event's story plays";
    TapChat();
    CloseChat();
    // The next part needs a game without a story, so a failure here ends the test.
    ASSERT_TRUE(driver.WaitUntil([&] { return event->IsComplete(); }, 5));
    EXPECT_FALSE(Game().storyline->HasAnyStartedStory().Value());

    StartFlow(Game().storyline->GetStorylineStartCommand());
    const CommandPtr pass = stories.GetBattlePassActivationCommand();
    StartFlow(pass);
    driver.Wait(2);
    EXPECT_THAT(showcases, ElementsAre("3", "7")) << "inside the story that plays";
    TapChat();
    CloseChat();
    EXPECT_TRUE(driver.WaitUntil([&] { return pass->IsComplete(); }, 5));
    // The story around it still plays: what waits for the story keeps waiting until that one ends too.
    bool isOver = false;
    // Registered while only the outer story is left. Had the end of the pass's story closed that
    // one too, the callback would have run before the end command.
    Game().storyline->DoWhenStorylineBlockComplete(Bind([&] { isOver = true; }));
    EXPECT_TRUE(Game().storyline->HasAnyStartedStory().Value());
    EXPECT_FALSE(isOver);
    StartFlow(Game().storyline->GetStorylineEndCommand());
    driver.Wait(1);
    EXPECT_FALSE(Game().storyline->HasAnyStartedStory().Value());
    EXPECT_TRUE(isOver);
}

}  // namespace
}  // namespace Tidewater
