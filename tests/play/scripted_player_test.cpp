// What the scripted player does on boards that a careless hand has left behind.
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "economy/energy/energy_data_manager.h"
#include "events/permanent/permanent_event_manager.h"
#include "events/plain/plain_event_manager.h"
#include "events/short/short_event_gameplay_manager.h"
#include "events/short/short_event_manager.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

class ScriptedPlayer : public BoardGameTest {
protected:
    // The first task wants gloves, and only a garden box of level 4 or more drops them.
    void BeginAtTheGloves() {
        Begin();
        const auto& tasks = Game().todoList->AvailableTasks().Value();
        ASSERT_EQ(tasks.size(), 1u);
        ASSERT_EQ(tasks.front()->TaskItemsData.ElementItems.front().UnitType, GardeningGloves);
    }
    // As many moves as it takes to drop something, or to go away.
    Player::Tally PlayUntilDropOrAbsence() {
        Player player(driver);
        player.PlayUntil([&] { return player.GetTally().drops + player.GetTally().absences > 0; });
        return player.GetTally();
    }
};

TEST_F(ScriptedPlayer, WithTheGeneratorSoldItEarnsExperienceWithAnotherAndKeepsThePiecesOfTheLostOne) {
    BeginAtTheGloves();
    CompleteTask("50");
    // A crowded board, of tops of a chain that merge no further: room is made by selling.
    MergeableStorableDataList units{Unit(kFirst, GardeningToolbox, 1), Unit(kMiddle, Tree, 3)};
    for (int cell = 1; cell < kLast - 2; ++cell) {
        if (cell != kMiddle) units.push_back(Unit(cell, Mosaic, 5));
    }
    Open(units);
    const Player::Tally tally = PlayUntilDropOrAbsence();
    EXPECT_EQ(tally.absences, 0);
    EXPECT_EQ(tally.drops, 1);
    EXPECT_GT(tally.sales, 0);
    EXPECT_EQ(Kind(kFirst), "GardeningToolbox 1");
}

TEST_F(ScriptedPlayer, WhileTheGeneratorIsOnTheBoardItWaitsForItAndSpendsNoEnergyElsewhere) {
    BeginAtTheGloves();
    auto emptied = Unit(kFirst, GardeningToolbox, 3);
    emptied->DoubleClickMergeableDropData.DropsCount = 0;
    Open({emptied, Unit(kMiddle, Tree, 3)});
    const int energy = EnergyLeft();
    const Player::Tally tally = PlayUntilDropOrAbsence();
    EXPECT_EQ(tally.absences, 1);
    EXPECT_EQ(tally.drops, 0);
    EXPECT_EQ(EnergyLeft(), energy);
}

// A task played over two calls counts its energy whole, from the last task's completion: the story's pace test plays
// in several calls.
TEST_F(ScriptedPlayer, CountsTheEnergyOfATaskPlayedOverTwoCallsWhole) {
    BeginAtTheGloves();
    Open({Unit(kFirst, GardeningToolbox, 4)});
    Player player(driver);
    player.PlayUntil([&] { return player.GetTally().drops > 0; });
    const int first = player.GetTally().energy;
    ASSERT_GT(first, 0);
    player.PlayUntil([&] { return !player.CompletedTasks().empty(); });
    EXPECT_GT(player.GetTally().energy, first);
    EXPECT_EQ(player.GetTally().mostEnergyForATask, player.GetTally().energy);
}

// Nothing sells before the market opens: on a full board the player makes room by collecting what the pass and the
// events dropped there, and goes on dropping.
TEST_F(ScriptedPlayer, OnAFullBoardThatSellsNothingItCollectsWhatThePassAndTheEventsDropped) {
    BeginAtTheGloves();
    MergeableStorableDataList units{Unit(kFirst, GardeningToolbox, 3)};
    for (int cell = 1; cell <= kLast; ++cell) units.push_back(Unit(cell, Mosaic, 5));
    units[kMiddle] = Unit(kMiddle, BattlePassXP, 0);
    units[kLast - 1] = Unit(kLast - 1, BattlePass2XP, 1);
    units[kLast] = Unit(kLast, ShortEvent1, 0);
    Open(units);
    const Player::Tally tally = PlayUntilDropOrAbsence();
    EXPECT_EQ(tally.absences, 0);
    EXPECT_EQ(tally.drops, 1);
    EXPECT_EQ(tally.sales, 0);
    EXPECT_EQ(Kind(kFirst), "GardeningToolbox 3");
}

// A full board with no pair to merge, before the market opens: the way out is a cobweb cleared for crystals over a unit
// whose twin is under one too. Merging the two frees a cell, and dropping goes on. A lone covered unit is not worth the
// crystals: the player waits.
TEST_F(ScriptedPlayer, OnAFullBoardWithNoPairItClearsACobwebOverATwinForCrystals) {
    BeginAtTheGloves();
    for (const bool hasTwin : {false, true}) {
        SCOPED_TRACE(hasTwin ? "twins under cobwebs" : "a lone covered unit");
        MergeableStorableDataList units{Unit(kFirst, GardeningToolbox, 3)};
        for (int cell = 1; cell <= kLast; ++cell) units.push_back(Unit(cell, Mosaic, 5));
        units[kMiddle] = Covered(kMiddle, CleaningTools, 0);
        units[kLast] = hasTwin ? Covered(kLast, CleaningTools, 0) : Covered(kLast, Detergent, 0);
        Open(units);
        const int crystals = Crystals();
        const Player::Tally tally = PlayUntilDropOrAbsence();
        const int cost = Define(CleaningTools, 0).LayerUnlockCost;
        ASSERT_GT(cost, 0);
        EXPECT_EQ(tally.drops, hasTwin ? 1 : 0);
        EXPECT_EQ(tally.absences, hasTwin ? 0 : 1);
        EXPECT_EQ(crystals - Crystals(), hasTwin ? cost : 0);
        EXPECT_EQ(tally.sales, 0);
        const bool isMerged = Kind(kMiddle) == "CleaningTools 1" || Kind(kLast) == "CleaningTools 1";
        EXPECT_EQ(isMerged, hasTwin);
    }
}

// Shells that wait in the short event's queue are taken to its board from the event's button once nothing is left to do
// on the story's board but wait, and merged there; then the board is closed. It is so each time shells wait there.
TEST_F(ScriptedPlayer, OpensTheShortEventsBoardFromItsButtonAndMergesTheShellsThatWaitThere) {
    // Running since an hour before the game's first day.
    SetRemote("ShortEventActivationRemoteData",
              R"({"ID":"SablewickParadise","Index":1,"StartDate":639159012000000000,"DurationInDays":3,)"
              R"("UserProgressMinLevel":1,"ElementDropChance":0,"ElementsLevelSignificance":[100]})");
    BeginAtTheGloves();
    auto& event = dynamic_cast<ShortEventManager&>(*Game().shortEvent);
    const auto isBoardOpen = [&] { return event.ShortEventGameplayManager().IsGameplayOpen().Value(); };
    Player player(driver);
    // Its start shows the empty board, which is closed at once.
    player.PlayUntil([&] { return event.IsActive() && !isBoardOpen() && driver.Popups().empty(); });
    const std::string game(MergeGameNameUtil::ShortEvent);
    // A board where nothing is left to do but wait for the toolbox.
    auto emptied = Unit(kFirst, GardeningToolbox, 3);
    emptied->DoubleClickMergeableDropData.DropsCount = 0;
    Open({emptied, Unit(kMiddle, Tree, 3)});
    for (const int round : {1, 2}) {
        for (int i = 0; i < 4; ++i) StartFlow(event.OnShortEventItemClaim(0));
        ASSERT_EQ(Game().unitsQueue->GetUnitsCount(game), 4);
        const int merges = player.GetTally().shortEventMerges;
        for (int i = 0; i < 400 && (Game().unitsQueue->GetUnitsCount(game) > 0 || isBoardOpen()); ++i) player.Act();
        EXPECT_EQ(Game().unitsQueue->GetUnitsCount(game), 0) << "round " << round;
        EXPECT_GE(player.GetTally().shortEventMerges - merges, 3) << "round " << round;
        EXPECT_FALSE(isBoardOpen()) << "round " << round;
    }
}

// A level that the plain event reached waits for its claim: the player takes it from the event's button on the story's
// board before it goes away to wait.
TEST_F(ScriptedPlayer, ClaimsTheLevelsThatThePlainEventReachedFromItsButton) {
    // Running since an hour before the game's first day.
    SetRemote("PlainEventActivationRemoteData",
              R"({"ID":"DirovuzeVoriri","Index":"2","StartDate":639159012000000000,"DurationInDays":10,)"
              R"("UserProgressMinLevel":1})");
    BeginAtTheGloves();
    auto& event = dynamic_cast<PlainEventManager&>(*Game().plainEvent);
    Player player(driver);
    // Its start shows its showcase and tells its story, which ends on the event's progress popup.
    const auto isProgressShown = [&] {
        const std::vector<std::string> popups = driver.Popups();
        return std::ranges::find(popups, "PlainEventProgressPopup") != popups.end();
    };
    player.PlayUntil(isProgressShown);
    player.PlayUntil([&] { return !isProgressShown(); });
    ASSERT_TRUE(event.ActivationManager().IsActive());
    StartFlow(event.ProgressManager().IncrementProgress(100000));
    driver.Wait(1);
    const PlainEventProgressData& progress = *event.DataManager().Data().ProgressData;
    ASSERT_GE(progress.Level().Value(), 2);
    ASSERT_TRUE(event.DataManager().HasNotification());
    auto emptied = Unit(kFirst, GardeningToolbox, 3);
    emptied->DoubleClickMergeableDropData.DropsCount = 0;
    Open({emptied, Unit(kMiddle, Tree, 3)});
    const int absences = player.GetTally().absences;
    player.PlayUntil([&] { return player.GetTally().absences > absences; });
    EXPECT_FALSE(event.DataManager().HasNotification());
    for (int level = 0; level < progress.Level().Value(); ++level)
        EXPECT_TRUE(progress.LevelsData[level]->IsClaimed.Value()) << "level " << level;
}

// A running permanent event's board is looked in on with a full bar of energy, which would otherwise stop refilling:
// from the story's board the player goes home, enters the event's board from its button, and merges there.
TEST_F(ScriptedPlayer, WithAFullBarItLooksInOnTheRunningPermanentEventsBoardAndMergesThere) {
    BeginAtTheGloves();
    // The story's board has its way home once task 5 is done.
    CompleteTask("5");
    constexpr const char* kEvent = "Event1";
    // The hammock's task opens the event.
    Game().todoListData->AddStartedId("60");
    Game().permanentEventManager->StartEvent(kEvent);
    Game().boards->GetDataManagerLocal(kEvent).UpdateBoardState(
        {Unit(kMiddle, Numbers_103, 0), Unit(kUp, Numbers_103, 0)}, true);
    auto emptied = Unit(kFirst, GardeningToolbox, 3);
    emptied->DoubleClickMergeableDropData.DropsCount = 0;
    Open({emptied, Unit(kMiddle, Tree, 3)});
    ASSERT_EQ(EnergyLeft(), EnergyManager::EnergyMaxCount);
    Player player(driver);
    player.PlayUntil([&] { return player.GetTally().permanentEventMerges > 0 || player.GetTally().absences > 0; });
    EXPECT_GT(player.GetTally().permanentEventMerges, 0);
    EXPECT_EQ(player.GetTally().absences, 0) << "before it went away";
}

// With no more than an absence brings, a few drops' worth, it looks in on a new event's board all the same, drops
// there and merges what it drops: a player who waits for a full bar may never have one while the story's board takes
// every refill, and the event closes with its task.
TEST_F(ScriptedPlayer, WithTheLittleAnAbsenceBringsItLooksInOnANewPermanentEventsBoardAndMergesThere) {
    BeginAtTheGloves();
    CompleteTask("5");
    constexpr const char* kEvent = "Event1";
    Game().todoListData->AddStartedId("60");
    // Its board as it starts: one free unit to pair with the first drop.
    Game().permanentEventManager->StartEvent(kEvent);
    auto emptied = Unit(kFirst, GardeningToolbox, 3);
    emptied->DoubleClickMergeableDropData.DropsCount = 0;
    Open({emptied, Unit(kMiddle, Tree, 3)});
    constexpr int kEnergy = 15;
    Game().energyData->ChangeEnergyCount(kEnergy - EnergyLeft());
    Player player(driver);
    const auto isOnEventBoard = [&] {
        const BoardSession* board = OpenBoard(driver);
        return board && !board->visit.settings.IsDefaultGame();
    };
    player.PlayUntil([&] {
        const Player::Tally& tally = player.GetTally();
        return (tally.permanentEventMerges > 0 && !isOnEventBoard()) || tally.absences > 0;
    });
    EXPECT_GT(player.GetTally().permanentEventMerges, 0);
    EXPECT_GT(player.GetTally().eventEnergy, 0);
    EXPECT_EQ(player.GetTally().absences, 0) << "before it went away";
    EXPECT_GT(EnergyLeft(), 0) << "some is kept for the story";
}

}  // namespace
}  // namespace Tidewater
