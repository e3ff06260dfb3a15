// The scripted player takes a new profile through the game by touches alone. Any logged error fails the test, and a
// missing picture is one. scripts/soak does the same on other seeds, devices and experiments.
#include "core/analytics/analytics.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/collection/element_collection_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "offers/special/special_offers_data_manager.h"
#include "platform/hosted/store_service.h"
#include "platform/storage/preferences.h"
#include "platform/widgets/button.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

constexpr int kFullBarOfEnergy = 100;
// The story is meant to last at least this long in the foreground.
constexpr double kShortestStorySeconds = 3 * 3600;

class WholeStory : public GameTest {
protected:
    WholeStory() : GameTest({.screenSize = {540, 960}}) {
        playsStory = true;
        StartGame();
    }

    int CompletedDays() const { return Game().dayProgressData->Data().CompletedDays.Value(); }
    int ShownLevel() const { return Game().progressData->GetDataManager().Data().Level().Value() + 1; }

    Player player{driver};
};

TEST_F(WholeStory, TheFirstDayNeedsNoWaiting) {
    player.PlayUntil([this] { return CompletedDays() == 1; });
    EXPECT_EQ(player.GetTally().absences, 0);
}

// A finished chat's "Continue" grows in before it takes a press; the player presses it as soon as it does, as a
// person would, so that the scripted story keeps a person's pace through its chats. The chat has closed half a
// second later.
TEST_F(WholeStory, ThePlayerPressesAFinishedChatsContinueAsSoonAsItTakes) {
    const auto takes = [this] {
        const Node* next = driver.FindVisible("ChatContinueButton");
        return next && next->Require<Button>().CanInteract();
    };
    for (int chat = 1; chat <= 4; ++chat) {
        player.PlayUntil(takes);
        driver.TakeEvents();
        player.Act();
        driver.Wait(0.6);
        const std::vector<AnalyticsEvent> events = driver.TakeEvents();
        EXPECT_NE(std::ranges::find(events, "dialog completed", &AnalyticsEvent::name), events.end())
            << "chat " << chat;
    }
}

TEST_F(WholeStory, CanBePlayedToItsEndAtAFairPace) {
    const int taskCount = Game().todoList->ServerData().TodoListData().size();
    // The collection book's lesson comes within two tasks of the book's showing in the garden.
    player.PlayUntil([this] { return Game().elementCollection->IsFeatureActive(); });
    const size_t tasksAtBook = player.CompletedTasks().size();
    const auto isBookShown = [this] {
        constexpr auto kBook = KeystoneTutorialStepName::CollectionBook;
        return Game().tutorial->IsStepInProgress(kBook) || Game().tutorial->IsStepComplete(kBook);
    };
    player.PlayUntil([&] { return isBookShown() || player.CompletedTasks().size() > tasksAtBook + 2; });
    EXPECT_TRUE(isBookShown()) << "the book came with task " << tasksAtBook << ", its lesson not by task "
                               << player.CompletedTasks().size();
    player.Play(std::max(0, taskCount / 2 - static_cast<int>(player.CompletedTasks().size())));
    EXPECT_GE(ShownLevel(), 7);

    player.Play();
    EXPECT_GE(ShownLevel(), 10);
    EXPECT_EQ(CompletedDays(), Game().dayProgressData->GetMaxDaysCount());
    EXPECT_LE(player.GetTally().mostEnergyForATask, 2 * kFullBarOfEnergy);
    EXPECT_EQ(player.GetTally().crystals, 0) << "spent";
    EXPECT_GE(player.GetTally().seconds, kShortestStorySeconds);
    EXPECT_EQ(Logged("Missing text"), 0);

    RestartGame();
    driver.Settle();
    EXPECT_EQ(player.CompletedTasks().size(), taskCount);
}

// A new player on the calendar of live features: each comes in turn, and the story still ends.
class LiveFeatures : public GameTest {
protected:
    LiveFeatures() : GameTest({.screenSize = {540, 960}}, /*meetsLiveFeatures=*/true) {
        playsStory = true;
        StartGame();
    }

    // The saved record of a feature, from the one preference that holds them all.
    Json Record(const std::string& key) const {
        const Json all = Json::Parse(Preferences::GetString("UserData", "{}"));
        const Json* record = all.Find(key);
        return record ? Json::Parse(record->AsString()) : Json();
    }

    Player player{driver};
};

// Without a budget the player buys nothing, and still meets everything: it watches the videos, plays the event boards
// and claims the pass's free rewards.
TEST_F(LiveFeatures, APlayerOfTheWholeStoryMeetsEachOnTheCalendar) {
    player.Play();
    EXPECT_EQ(player.CompletedTasks().size(), Game().todoList->ServerData().TodoListData().size());
    EXPECT_EQ(Logged("Missing text"), 0);
    const Player::Tally& tally = player.GetTally();
    EXPECT_EQ(tally.purchases, 0);
    EXPECT_TRUE(driver.GetPurse().bought.empty());
    EXPECT_EQ(Runtime::Get<LocalStore>().UnfinishedCount(), 0);
    EXPECT_GT(tally.videos, 0);
    EXPECT_GT(tally.claims, 0) << "of the pass's free track";
    EXPECT_GT(tally.permanentEventMerges, 0);
    EXPECT_GT(tally.shortEventMerges, 0) << "the shells found were merged on the short event's board";
    // Quitting saves every record.
    RestartGame();
    EXPECT_FALSE(Record("BattlePassDataManager").At("BattlePasses").Items()[0].At("IsPurchased").AsBool());

    const Json plain = Record("PlainEventDataManager");
    ASSERT_EQ(plain.At("PlainEvents").Items().size(), 1u);
    EXPECT_EQ(plain.At("PlainEvents").Items()[0].At("ID").AsString(), "DirovuzeVoriri");
    EXPECT_FALSE(plain.At("PlainEvents").Items()[0].At("IsActive").AsBool()) << "and it is over";
    EXPECT_GE(plain.At("ProgressData").At("Level").AsInt(), 1) << "its tasks were handed in";
    const auto& levels = plain.At("ProgressData").At("LevelsData").Items();
    for (int level = 0; level < plain.At("ProgressData").At("Level").AsInt() && level < std::ssize(levels); ++level)
        EXPECT_TRUE(levels[level].At("IsClaimed").AsBool()) << "the plain event's level " << level << " was claimed";

    const Json events = Record("ShortEventDataManager");
    ASSERT_EQ(events.At("ShortEvents").Items().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Json& event = events.At("ShortEvents").Items()[i];
        EXPECT_EQ(event.At("ID").AsString(), i == 0 ? "SablewickParadise" : "LanternTide");
        EXPECT_TRUE(event.At("HasBeenActivated").AsBool()) << event.At("ID").AsString();
    }
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(events.At("ShortEvents").Items()[i].At("IsCompleteFlowShown").AsBool())
            << "the end of " << events.At("ShortEvents").Items()[i].At("ID").AsString() << " was shown";
    }

    const Json pass = Record("BattlePassDataManager");
    ASSERT_EQ(pass.At("BattlePasses").Items().size(), 1u);
    EXPECT_EQ(pass.At("BattlePasses").Items()[0].At("ID").AsString(), "CulinaryFestival");

    EXPECT_EQ(Game().specialOffersData->GetOfferDataByType(SpecialOfferType::Remote).OfferCurrentIndex, 2);
}

// With money to spend it buys what a thrifty player buys, within its budget, and the story ends as well.
TEST_F(LiveFeatures, AThriftyPlayerSpendsItsBudgetOnTheCheapestPacksAndThePass) {
    constexpr int64_t kBudgetCents = 3000;
    driver.GetPurse().left = kBudgetCents;
    player.Play();
    EXPECT_EQ(player.CompletedTasks().size(), Game().todoList->ServerData().TodoListData().size());
    const Driver::Purse& purse = driver.GetPurse();
    const Player::Tally& tally = player.GetTally();
    EXPECT_EQ(tally.purchases, purse.bought.size());
    EXPECT_EQ(purse.spent + purse.left, kBudgetCents);
    EXPECT_TRUE(std::ranges::find(purse.bought, "com.brightfold.tidewater_battle_pass") != purse.bought.end())
        << Join(purse.bought, ", ");
    EXPECT_GE(purse.bought.size(), 2u) << Join(purse.bought, ", ");
    // Once on each selling screen.
    EXPECT_EQ(purse.screens.size(), purse.bought.size());
    EXPECT_EQ(Runtime::Get<LocalStore>().UnfinishedCount(), 0);
    EXPECT_GT(tally.claims, 0);
    RestartGame();
    EXPECT_TRUE(Record("BattlePassDataManager").At("BattlePasses").Items()[0].At("IsPurchased").AsBool());
}

}  // namespace
}  // namespace Tidewater
