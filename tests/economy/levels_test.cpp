/*
 * Drives CustomProgressManager through level-ups over a table of four levels that every game's
 * record shares. Earn adds experience: in the main game a full bar opens the popup, which plays
 * through by itself after a task and otherwise waits for its button, while an event's record rises
 * without popup, queue or report. Ring, popup, queue and reports are then compared with the
 * record. The waits between steps are part of what is checked, since the bar and the popup move
 * over time. The loading of older stored text is checked on ProgressDataManager alone.
 */
#include <cstdio>
#include <map>

#include "economy/economy_test.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/popup_reward_item.h"
#include "economy/levels/progress_bar_item.h"
#include "economy/levels/user_progress_server_data.h"
#include "platform/render/image.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Four levels of 100, each of which pays two energy units of its own level.
struct LevelTable {
    LevelTable() {
        SheetTable table{{{"XP for level"}, {"Star percentage"}, {"Rewards"}}};
        for (const char* level : {"1", "2", "3", "4"}) {
            table.Columns[0].Cells.push_back("100");
            table.Columns[1].Cells.push_back("100");
            table.Columns[2].Cells.push_back(
                std::string(R"({"ElementItems":[{"UnitType":"Energy","UnitCount":2,"UnitLevel":)") + level + "}]}");
        }
        rows.SetTable(table);
    }
    UserProgressServerData rows;
};

class Levels : public EconomyTest {
protected:
    const UserProgressData& Record(const std::string& game = {}) { return progress.GetDataManager(game).Data(); }
    // isTask decides how a full bar is handled in the main game: true lets the popup level up and
    // close by itself, false leaves it open for the player. An empty game name means the main
    // record. The returned command lets a test ask whether the whole flow has ended.
    CommandPtr Earn(double xp, bool isTask = true, const std::string& game = {}) {
        return StartFlow(progress.IncrementProgressWithAutoLevelUp(ProgressType::Star, xp, 0.25f, isTask, game));
    }

    LevelTable table;
    // Each game's record gets the address of the same rows, so the table must be declared first
    // and outlive the records. A test that replaces the rows changes them for every game.
    ProgressDataManagersContainer records{store, Bind([this](const std::string&) { return &table.rows; })};
    CustomProgressManager progress{{sound, popups, currencies, analytics, queue, elementViews, report, tutorial,
                                    tutorialController, records, rewardFactory, table.rows, blocker, remote.Data()}};
};

TEST_F(Levels, ATaskThatFillsTheBarLevelsUpByItself) {
    auto& ring = Instantiate<ProgressBarItem>("Economy/ProgressBarItem", &canvas);
    ring.Init(progress.VisualManager(), {});
    Earn(95);
    RunSeconds(2);
    const CommandPtr flow = Earn(20);
    // These waits bracket the moment of opening: after 3.1 seconds the ring still plays its full
    // animation with input blocked, and 0.4 seconds later the popup is up and the block is gone.
    RunSeconds(3.1);
    EXPECT_TRUE(ring.IsFullAnimationActive());
    EXPECT_TRUE(blocker.IsBlocked().Value());
    EXPECT_EQ(TopPopup(), "");
    RunSeconds(0.4);
    EXPECT_EQ(TopPopup(), "ProgressPopup");
    EXPECT_FALSE(blocker.IsBlocked().Value());

    RunSeconds(10);
    EXPECT_TRUE(flow->IsComplete());
    EXPECT_EQ(TopPopup(), "");
    // 95 and 20 make 115; the level takes 100 and leaves 15. The ring shows the level counted from
    // one, so the record's level 1 reads "2".
    EXPECT_EQ(Record().Current(), 15);
    EXPECT_EQ(ring.Require<Label>("Label").Text(), "2");
    EXPECT_FALSE(ring.IsFullAnimationActive());
    EXPECT_THAT(Queued(), ElementsAre("Energy 0", "Energy 0"));
    EXPECT_THAT(Reported("user level completed"), ElementsAre(StartsWith("Amplitude: level=2 duration=")));
    EXPECT_THAT(Reported("user level started"),
                ElementsAre("Amplitude: level=3 SoftCurrencyBalance=100 HardCurrencyBalance=100"));
    EXPECT_THAT(Reported("UserLevel_2"), ElementsAre("Firebase:", "AppsFlyer:"));
}

TEST_F(Levels, AStarLeavesTheLevelUpToThePlayerAndASecondOpensNoOtherPopup) {
    ShowTutorials();
    Earn(103, false);
    RunSeconds(5);
    // The total is now 107, but the bar stops at 100 until the level is taken; the 7 left over
    // appear only after the button is pressed.
    Earn(4, false);
    RunSeconds(5);
    EXPECT_EQ(TextOf("Bar"), "100 / 100");
    EXPECT_FALSE(Shows("CloseButton"));
    EXPECT_TRUE(tutorial.IsStepInProgress(KeystoneTutorialStepName::LevelUp));
    Press("LevelUpButton");
    EXPECT_TRUE(tutorial.IsStepComplete(KeystoneTutorialStepName::LevelUp));
    // The level's number changes at once; the bar is the new level's, empty while the rewards fly.
    EXPECT_EQ(TextOf("LevelText"), "2");
    EXPECT_EQ(TextOf("Bar"), "0 / 100");
    EXPECT_EQ(Top()->Require<Image>("Bar/Fill").FillAmount(), 0);
    RunSeconds(4);
    EXPECT_NEAR(Top()->Require<Image>("Bar/Fill").FillAmount(), 0.07f, 0.01f);
    EXPECT_EQ(TextOf("Bar"), "7 / 100");
    Press("LevelUpButton");
    Press("CloseButton");
    EXPECT_EQ(TopPopup(), "");
}

// Frame by frame through a level-up: the popup's level is the HUD's, a slot that stands whole shows its picture,
// a slot keeps its name for as long as it stands, and the bar's text counts with its fill.
TEST_F(Levels, EveryFrameOfALevelUpShowsWhatItSays) {
    auto& ring = Instantiate<ProgressBarItem>("Economy/ProgressBarItem", &canvas);
    ring.Init(progress.VisualManager(), {});
    Earn(107, false);
    RunSeconds(5);
    ASSERT_EQ(TopPopup(), "ProgressPopup");
    std::map<const PopupRewardItem*, std::string> names;
    std::vector<std::string> seen;
    const auto check = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(TextOf("LevelText"), ring.Require<Label>("Label").Text());
        const float fill = Top()->Require<Image>("Bar/Fill").FillAmount();
        int shown = -1;
        // The fatal assertion returns from this lambda only, so the loop over the frames goes on
        // after it fails.
        ASSERT_EQ(std::sscanf(TextOf("Bar").c_str(), "%d / 100", &shown), 1);
        // Counting to the nearest whole number of what the bar shows.
        EXPECT_NEAR(shown, fill * 100, 0.51) << TextOf("Bar");
        for (const PopupRewardItem* item : Top()->GetNode().GetComponentsInChildren<PopupRewardItem>()) {
            const bool stands = item->GetNode().IsActiveInHierarchy() && item->GetNode().LocalScale().x > 0.01f;
            if (!stands) {
                names.erase(item);
                continue;
            }
            // A slot's name is remembered from when it stands until it has shrunk away. seen gains
            // an entry only when a slot newly stands, so it must be filled before names is
            // updated. Two entries at the end mean one reward for the old level and one for the
            // next.
            const std::string name = item->Require<Label>("Name").Text();
            if (const auto it = names.find(item); it != names.end()) EXPECT_EQ(it->second, name);
            if (!names.contains(item)) seen.push_back(name);
            names[item] = name;
            if (item->GetNode().LocalScale().x >= 0.99f) {
                EXPECT_TRUE(item->Require("Icon").IsActiveSelf()) << name;
                EXPECT_TRUE(item->Require<Image>("Icon").GetSprite()) << name;
            }
        }
    };
    check("open");
    EXPECT_EQ(Top()->Require<TheButton>("LevelUpButton").CurrentState(), TheButton::State::Default);
    Press("LevelUpButton");
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        check("frame " + std::to_string(frame));
    }
    EXPECT_EQ(TextOf("Bar"), "7 / 100");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], seen[1]);
}

// Coins, crystals, energy and experience say what they are worth in all, other units how many there are: each as a
// plain number, so that a list of rewards counts in one way.
TEST_F(Levels, EachRewardSaysHowManyItPays) {
    SheetTable sheet{{{"XP for level", {"100"}},
                      {"Star percentage", {"100"}},
                      {"Rewards",
                       {R"({"ElementItems":[{"UnitType":"Energy","UnitCount":2,"UnitLevel":2},)"
                        R"({"UnitType":"BronzeCoins","UnitCount":1,"UnitLevel":3},)"
                        R"({"UnitType":"BlueChest","UnitCount":3,"UnitLevel":1},)"
                        R"({"UnitType":"BlueChest","UnitCount":1,"UnitLevel":1}]})"}}}};
    // The one level pays four rewards at once. Two energy units show 12, so six each; one coin
    // unit shows its worth of 8; the chests show their counts, 3 and 1.
    table.rows.SetTable(sheet);
    progress.ShowProgressPopup();
    RunSeconds(1);
    std::vector<std::string> shown;
    for (const PopupRewardItem* item : Top()->GetNode().GetComponentsInChildren<PopupRewardItem>()) {
        const Node& count = item->Require("Icon/Count");
        shown.push_back(count.IsActiveInHierarchy() ? count.Require<Label>("Label").Text() : "");
    }
    EXPECT_THAT(shown, ElementsAre("12", "8", "3", "1"));
}

TEST_F(Levels, TheTopLevelIsPaidOnceAndThenOnlyCollects) {
    const CommandPtr flow = Earn(1000);
    RunSeconds(30);
    EXPECT_TRUE(flow->IsComplete());
    EXPECT_EQ(Record().Level().Value(), 4);
    Earn(500);
    StartFlow(progress.LevelUp());
    RunSeconds(5);
    EXPECT_EQ(TopPopup(), "");
    // 1000 and 500 were earned and four levels took 400, which leaves 1100. The sum is checked
    // because what lies beyond the top level's bar may be kept in the archive.
    EXPECT_EQ(Record().Current() + Record().Archive(), 1100);

    progress.ShowProgressPopup();
    Press("LevelUpButton");
    EXPECT_EQ(TextOf("Bar"), "100 / 100");
    EXPECT_TRUE(Shows("CloseButton"));
    // Four levels at two units each; the extra LevelUp call and the press at the top added
    // nothing.
    EXPECT_EQ(Queued().size(), 8u);
    EXPECT_EQ(Reported("UserProgress").size(), 4u);
}

TEST_F(Levels, AnEventBoardRisesSilentlyAsFarAsItCan) {
    Earn(300, false, "Event1");
    RunSeconds(8);
    EXPECT_EQ(Record("Event1").Level().Value(), 3);
    EXPECT_EQ(Record().Level().Value(), 0);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(Reported("UserProgress").empty());
}

TEST_F(Levels, OldAndDamagedRecordsKeepTheirLevel) {
    for (auto [json, current] :
         {std::pair{R"({"ProgressLevel":2,"ProgressItemsData":[{"ProgressType":"0","CurrentProgress":15}]})", 15},
          {R"({"Level":2,"ProgressItemsData":[{"ProgressType":"Moon","Current":15}]})", 0},
          {R"({"Level":2})", 0}}) {
        // The record under the newer key is blanked on every pass, so that what gets loaded is the
        // older CustomProgressDataManager text and nothing kept from the pass before.
        StoreWith("ProgressDataManager_DefaultGame", "");
        const ProgressDataManager loaded(StoreWith("CustomProgressDataManager", json), "DefaultGame", &table.rows);
        EXPECT_EQ(loaded.Data().Level().Value(), 2) << json;
        EXPECT_EQ(loaded.Data().Current(), current) << json;
        EXPECT_EQ(loaded.Data().Max(), 100) << json;
        // The level ends up in Level whichever field it came from, and the older ProgressLevel is
        // written back as 0.
        EXPECT_THAT(loaded.GetDataAsJson(), testing::HasSubstr(R"("Level":2,"ProgressLevel":0)"));
    }
}

}  // namespace
}  // namespace Tidewater
