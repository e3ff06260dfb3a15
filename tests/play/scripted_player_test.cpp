// What the scripted player does on boards that a careless hand has left behind.
#include "board/gameplay/board_game_test.h"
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

}  // namespace
}  // namespace Tidewater
