// What the board offers by itself: bubbles after merges, and hints to a player who waits.
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/bubbles/bubbling_manager.h"
#include "board/gameplay/hints/unit_hint_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "platform/render/canvas.h"
#include "scenes/board/board_units_flow.h"
#include "support/remote_values.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/popups/choice_popup.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reason = BubblingReason;

// Checks which merge results may come in a bubble, what a bubble costs and how it ends, and then
// which units or places the hints point out. The bubble tests either question a BubblingRules
// object built on the open board or make real merges and purchases. The hint tests read the chosen
// cells from the hint manager, or watch the scale of a unit and the pointing hand over time. Both
// fixtures need Begin and Open before their helpers, because these read the live session.
class BubblesTest : public BoardGameTest {
protected:
    // The open board's rules, under another scenario and with `task` as the only active one.
    BubblingRules Rules(const std::string& scenario = "A") {
        // The scenario goes into the fixture's own remote config, so it steers these rules and not
        // the running game. Everything else passed below is live, so completed tasks and recorded
        // bubbles count at the next call.
        SetRemoteValues(remote, {{"BubblingSpecialCondition_AbScenario", scenario}});
        const BoardSession& board = Board();
        return BubblingRules({board.visit.settings, board.visit.elements, remote.Data(), board.boardData,
                              Game().inventoryData->Data(), *Game().tutorial, *Game().todoListData, *board.bubblingData,
                              Bind([this] { return std::vector<const ToDoListTaskData*>{&task}; })});
    }
    std::vector<Reason> Reasons(UnitType type, int level, const std::string& scenario = "A") {
        Define(type, level).BubbleCost = 10;
        return Rules(scenario).GetGenerateBubbleReasons(*Unit(0, type, level));
    }
    // Task data counts levels from one: Want(Vase, 3, 1) asks for {Vase, 4, 1}. Each call replaces
    // the previous wish.
    void Want(UnitType type, int level, int count) { task.TaskItemsData.ElementItems = {{type, level + 1, count}}; }
    int CountOf400(const std::string& scenario) {
        int count = 0;
        // Adds one for each draw that gives at least one reason, so a chance of a quarter comes
        // out near 100.
        for (int draw = 0; draw < 400; ++draw) count += !Reasons(Vase, 1, scenario).empty();
        return count;
    }

    RemoteConfigDataManager remote;
    ToDoListTaskData task;
};

TEST_F(BubblesTest, HoldWhatThePlayerIsShortOf) {
    Begin();
    // The finished Toolbox on the board is what later denies a bubble to a Toolbox of level 0,
    // while a Drawer, which the board lacks, gets one.
    Open({Unit(kMiddle, Toolbox, Game().boardElements->GetMaxLevel(Toolbox))});
    Want(Vase, 3, 1);
    EXPECT_THAT(Reasons(Vase, 1), IsEmpty()) << "before the task that opens them";
    EXPECT_THAT(Reasons(Locket, 3), ElementsAre(Reason::Constant));

    CompleteTask("83");
    // Level 1 can still be merged up to the wanted level 3. The wanted level itself, on the next
    // line, gives no reason.
    EXPECT_THAT(Reasons(Vase, 1), ElementsAre(Reason::UnitNextLevelsNeedsForTask));
    EXPECT_THAT(Reasons(Vase, 3), IsEmpty());
    EXPECT_THAT(Reasons(Drawer, Game().boardElements->GetMaxLevel(Drawer)),
                ElementsAre(Reason::TaskRequiredItemMaxLevelGenerator));
    EXPECT_THAT(Reasons(Drawer, 0), ElementsAre(Reason::CanBeGenerator));
    EXPECT_THAT(Reasons(Toolbox, 0), IsEmpty()) << "the board has that generator";
    EXPECT_THAT(Reasons(BronzeCoins, 1), ElementsAre(Reason::ValidCoin));
    // The record is of a level 0 coin, yet it also stops the level 1 coin, so the level does not
    // have to match.
    Board().bubblingData->AddBubbleData(*Unit(0, BronzeCoins), Reason::ValidCoin);
    EXPECT_THAT(Reasons(BronzeCoins, 1), IsEmpty());
}

TEST_F(BubblesTest, ScenariosAddChanceOrAllowEachReasonOnce) {
    Begin();
    CompleteTask("83");
    Open({Unit(kMiddle, Wood)});
    Want(Vase, 3, 1);
    // 132 of 400 is a chance of 33 percent and 100 is 25 percent. Independent draws spread by
    // about 9 around these, so a tolerance of 28 is some three deviations wide.
    for (const auto [scenario, expected] : {std::pair{"B", 132}, {"C", 400}, {"D", 132}, {"E", 100}})
        EXPECT_NEAR(CountOf400(scenario), expected, 28) << scenario;
    // With one bubble on record for this reason, scenario A goes on giving it, while C and D give
    // it no more.
    Board().bubblingData->AddBubbleData(*Unit(0, Vase), Reason::UnitNextLevelsNeedsForTask);
    for (const auto [scenario, expected] : {std::pair{"A", 400}, {"C", 0}, {"D", 0}})
        EXPECT_EQ(CountOf400(scenario), expected) << scenario;
}

TEST_F(BubblesTest, OnlyAMarigoldBubblesBeforeTheTutorial) {
    // Bubble1 stays undone. The completed task and the wanted Vase would otherwise be enough for a
    // bubble, as the tests above show.
    Begin({Step::Bubble1});
    CompleteTask("83");
    Open({Unit(kMiddle, Wood)});
    Want(Vase, 3, 1);
    EXPECT_THAT(Reasons(Vase, 1), IsEmpty());
    EXPECT_THAT(Reasons(OrangeFlower, 1), ElementsAre(Reason::Tutorial));
}

TEST_F(BubblesTest, ThePriceFollowsTheNeedAndStopsAtNothing) {
    Begin();
    Define(Vase, 3).BubbleCost = 10;
    Open({Unit(0, Vase, 3), Unit(2, Vase, 2), Unit(4, Vase, 1)});
    // This bubble is never placed on the board; it only carries the data to be priced.
    const auto bubble = Bubbled(kMiddle, Vase, 3);
    struct Case {
        int needed, videos, price;
    };
    // A cost of 10 gives a price of 8. Wanting two keeps it there, but wanting three, with a
    // single level 3 Vase on the board, raises it to 12. Videos take it from 8 to 3 and then to 0,
    // not below.
    for (const Case c : {Case{0, 0, 8}, {2, 0, 8}, {3, 0, 12}, {0, 1, 3}, {0, 2, 0}}) {
        Want(Vase, 3, c.needed);
        bubble->BubbleLocalData.BoostedCostCount = c.videos;
        EXPECT_EQ(Rules().GetBubbleFinalCost(*bubble).ToInt(), c.price)
            << c.needed << " needed, " << c.videos << " videos";
    }
}

TEST_F(BubblesTest, TheThirdStartsAPause) {
    Begin();
    CompleteTask("83");
    // Level 1 is what two level 0 Drawers merge into, so its definition is the one that needs the
    // bubble cost.
    Define(Drawer, 1).BubbleCost = 10;
    Define(Drawer, 1).XpDrop = 0;
    Open({Unit(kLast, Wood)});
    const auto mergeLeavesBubble = [&] {
        Board().units->Place(Unit(kMiddle, Drawer));
        Board().units->Place(Unit(kLeft, Drawer));
        Drag(kLeft, kMiddle);
        // The merged Drawer lands in the middle, and its bubble is looked for in the cell above.
        const bool hasBubble = At(kUp) && At(kUp)->Data().IsInBubble();
        // Both cells are cleared so that the next round starts from the same board. A bubble left
        // in kUp would be taken for a new one.
        for (const int cell : {kMiddle, kUp}) {
            if (At(cell)) Board().units->ReturnUnit(*At(cell));
        }
        return hasBubble;
    };
    for (const bool expected : {true, true, true, false}) EXPECT_EQ(mergeLeavesBubble(), expected);
    // Without time away the next merge would still fall into the pause that the fourth round has
    // just shown.
    driver.Away(240);
    driver.Settle();
    EXPECT_TRUE(mergeLeavesBubble());
}

TEST_F(BubblesTest, OneIsBoughtAndOthersBurstIntoCoinsOnAndOffTheBoard) {
    Begin();
    Define(Vase, 1).BubbleCost = 10;
    const auto stale = Bubbled(kLast, Wood);
    // Its time is already over when the board opens, so it has turned into coins before the first
    // check.
    stale->BubbleLocalData.BubbleStartDateTime = Clock::Now().AddSeconds(-61);
    Open({Bubbled(kMiddle, Vase, 1), Bubbled(kFirst, Lamp), stale});
    EXPECT_EQ(Kind(kLast), "BronzeCoins 2");

    const int crystals = Crystals();
    Tap(kMiddle);
    Press("UnlockButton");
    // The Vase costs 10 by definition and is sold for 8, the same reduction as in the price test.
    EXPECT_EQ(Crystals(), crystals - 8);
    driver.Wait(60);
    EXPECT_THAT((std::vector{Kind(kMiddle), Kind(kFirst)}), ElementsAre("Vase 1", "BronzeCoins 2"));
    // One pile comes from the stale bubble and one from the Lamp, which ran out during the wait.
    EXPECT_EQ(Board().boardData.GetUnitsCount(BronzeCoins, 2), 2);
    // The order tells the story: the stale bubble at opening, the purchase, then the Lamp.
    EXPECT_THAT(TakeReported("Bubble", "BubbleState"), ElementsAre("TimeOut", "Claimed", "TimeOut"));
}

class HintsTest : public BoardGameTest {
protected:
    std::vector<int> HintedCells() const {
        std::vector<int> cells;
        for (const KeystoneUnit* unit : Board().hints->GetHintUnits()) cells.push_back(unit->GetFrame()->UniqueId());
        return cells;
    }
    float LargestScale(int cell, double seconds) {
        float largest = 0;
        // The condition never holds, on purpose: the wait runs its full time and serves to sample
        // the scale as it goes.
        driver.WaitUntil(
            [&] {
                largest = std::max(largest, At(cell)->Require("Picture").LocalScale().x);
                return false;
            },
            seconds);
        return largest;
    }
};

TEST_F(HintsTest, PreferGeneratorsThenCoveredThenRareUnitsAndStarsLast) {
    Begin();
    Open({Unit(0, Star), Unit(1, Star), Unit(2, Tools), Unit(3, Tools), Unit(4, Wood), Unit(5, Wood), Covered(6, Lamp),
          Unit(7, Lamp), Unit(8, GardeningToolbox, 4), Unit(9, GardeningToolbox, 4), Covered(10, Vase),
          Covered(11, Vase), Unit(12, Diamonds, 3), Unit(13, Diamonds, 3), Bubbled(14, Screws), Unit(15, Screws)});
    // The order within a pair counts too: the free Lamp in 7 comes before the covered one in 6.
    for (const std::vector<int>& expected : std::vector<std::vector<int>>{{8, 9}, {7, 6}, {4, 5}, {2, 3}, {0, 1}}) {
        EXPECT_EQ(HintedCells(), expected);
        // Taking away one unit breaks the best pair, so the next best must come up.
        Board().units->ReturnUnit(*At(expected[0]));
    }
    // Still there are two covered Vases, two Diamonds of level 3 and Screws whose partner is in a
    // bubble; none of these makes a hint.
    EXPECT_THAT(HintedCells(), IsEmpty());
}

TEST_F(HintsTest, NeverUseWhatATaskWants) {
    Begin();
    const ElementItemCountingServerData wanted =
        Game().todoList->AvailableTasks().Value().at(0)->TaskItemsData.ElementItems.at(0);
    // The two would be a perfect pair, so only the task's wish can keep the hint away.
    Open({Unit(0, wanted.UnitType, wanted.UnitLevel()), Unit(1, wanted.UnitType, wanted.UnitLevel())});
    EXPECT_THAT(HintedCells(), IsEmpty());
}

TEST_F(HintsTest, PulseSoonerAndHarderForANewPlayer) {
    Begin();
    Open({Unit(0, Wood), Unit(1, Wood), Unit(kLast, Vase)});
    EXPECT_NEAR(LargestScale(0, 2.5), 1.5f, 0.05f);

    for (int index = 0; index < 12; ++index) CompleteTask(Game().todoList->ServerData().TodoListData().at(index).ID);
    // Starts the waiting afresh, so the measurements below belong to the player with twelve tasks
    // done.
    Board().hints->ResetHint();
    driver.Wait(0.5);
    // Nothing moves in these two seconds, though a new player's unit had already pulsed by then.
    // The weaker pulse to 1.2 comes in the next four.
    EXPECT_NEAR(LargestScale(0, 2), 1, 0.05f);
    EXPECT_NEAR(LargestScale(0, 4), 1.2f, 0.05f);
}

TEST_F(HintsTest, WithNoPairTheHandPointsAtTheQueueAndThenAtTheBestStar) {
    Begin();
    Game().unitsQueue->AddUnit(Vase, 0);
    // Stars of levels 0 and 2 cannot merge, which leaves the queue as the best thing to point at.
    Open({Unit(kFirst, Star, 0), Unit(kLast, Star, 2)});
    const auto isShown = [&] { return driver.FindVisible("HintHand/Finger") != nullptr; };
    const auto awaitHand = [&] { return driver.WaitUntil(isShown, 5); };
    const Node& hand = Board().root.Require("HintHand");
    ASSERT_TRUE(awaitHand());
    const Vec2 button = ScreenPosition(Board().worldHud.UnitQueueButton().GetNode());
    EXPECT_LT(glm::distance(ScreenPosition(hand), button), 5);
    EXPECT_NEAR(hand.Rotation(), 120, 0.01f);
    ASSERT_TRUE(driver.WaitUntil([&] { return !isShown(); }, 4));
    ASSERT_TRUE(awaitHand()) << "the same hint again";
    const double shown = Time::Now();
    // Timed from the moment the hand is seen to the moment it is gone: three seconds.
    ASSERT_TRUE(driver.WaitUntil([&] { return !isShown(); }, 4));
    EXPECT_NEAR(Time::Now() - shown, 3, 0.05);

    // Releases the queued Vase, so the board holds three units and the queue is empty. The hand
    // then turns to the level 2 Star in the last cell.
    driver.Tap(button);
    driver.Wait(1.5);
    EXPECT_EQ(UnitCount(), 3);
    ASSERT_TRUE(awaitHand());
    EXPECT_LT(glm::distance(ScreenPosition(hand), driver.Locate(Cell(kLast))), 20);
}

// A level-up's popup over the board must not have the queue's hand pointing under it.
TEST_F(HintsTest, NoHandShowsUnderAPopupAndItComesBackWhenThePopupCloses) {
    Begin();
    Game().unitsQueue->AddUnit(Vase, 0);
    Open({Unit(kFirst, Star, 0)});
    const auto isShown = [&] { return driver.FindVisible("HintHand/Finger") != nullptr; };
    ASSERT_TRUE(driver.WaitUntil(isShown, 5));

    Popup& popup = Game().popups->Show<ChoicePopup>();
    driver.Wait(0.1);
    EXPECT_FALSE(isShown()) << "the shown hand goes when a popup opens";
    // Ten seconds is twice the time allowed for the first showing, so a hint that was merely late
    // would be caught.
    EXPECT_FALSE(driver.WaitUntil(isShown, 10)) << "no hand while the popup stays";

    popup.Close();
    EXPECT_TRUE(driver.WaitUntil(isShown, 6)) << "the hint comes back once the popup has closed";
}

}  // namespace
}  // namespace Tidewater
