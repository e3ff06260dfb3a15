// A visit to the board: its set-up, generator taps, and what follows a merge.
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/unit_merger.h"
#include "board/engine/views/haptic_feedback.h"
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "board/gameplay/rules/idle_motion.h"
#include "board/gameplay/rules/keystone_board_manager.h"
#include "board/gameplay/rules/keystone_unit_merger.h"
#include "board/gameplay/session/target_unit_manager.h"
#include "config/remote/experiments_manager.h"
#include "monetization/diamond_vault/diamond_vault_data.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/runtime/screen.h"
#include "scenes/board/board_units_flow.h"
#include "services/retention/retention_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A test that changes the tables does so before it calls Open, so that the board is built from the
// new values. What has been kept is read through SavedCount, which can differ from the number of
// units standing in cells.
class BoardSessionTest : public BoardGameTest {
protected:
    // A generator that fills the cells around it with wood.
    void DefineFiller(UnitType type, int level, int charges, int rechargeLimit = 0) {
        Define(type, level).XpDrop = 0;
        // Without a limit, the 60 seconds keep a refill out of the test. With one charge and a
        // rechargeLimit of 1 the refill time is 0, and the generator is gone after a single Wood.
        Define(type, level).EmptyCellDropsData = {.DropElementsData = {{Wood, 1, {{1, 1}}}},
                                                  .NextUnitData = {.RechargeCount = rechargeLimit},
                                                  .DropType = DropType::EmptyCell,
                                                  .DropsPerRecharge = charges,
                                                  .RechargeTime = rechargeLimit ? 0.f : 60.f};
    }
    // Looks under the unit in the cell, which must hold one, and gives the type of the first item
    // that is switched on, or nothing.
    std::optional<HapticFeedbackType> Feedback(int cell) const {
        for (const auto* item : At(cell)->GetNode().GetComponentsInChildren<HapticFeedbackItem>()) {
            if (item->IsActiveSelf()) return item->Type();
        }
        return std::nullopt;
    }
    int SavedCount() const { return static_cast<int>(Game().boards->GetDataManager().Data().StorableAssetData.size()); }
};

TEST_F(BoardSessionTest, StartsFromTheLayoutAndComesBackAsItWasLeft) {
    Begin();
    CompleteTask("5");  // Which shows the way home.
    Enter();
    EXPECT_EQ(UnitCount(), 58);
    Drag(37, 38);
    EXPECT_EQ(Kind(38), "GardeningToolbox 1");
    EXPECT_FALSE(At(38)->Data().HasLayer.Value());
    const std::string left = driver.DescribeBoard().Dump();

    Press("BackButton");
    // The old board has to be gone before Enter, and five more seconds away must leave the board's
    // description the same to the letter.
    ASSERT_TRUE(driver.WaitUntil([&] { return !OpenBoard(driver); }));
    driver.Wait(5);
    Enter();
    EXPECT_EQ(driver.DescribeBoard().Dump(), left);
}

// Between a tutorial's merge and its claim the way home shows the task's decor, but only while a task is open.
TEST_F(BoardSessionTest, GoingHomeMidTutorialWithNoTaskOpenFocusesOnNothing) {
    Begin({Step::FirstTaskComplete});
    for (const auto& task : Game().serverData->GetData<ToDoListServerData>().TodoListData()) CompleteTask(task.ID);
    // Had the starter pack, which would otherwise open over the board, and an empty vault, which would then.
    Game().starterPackData->OnStarterPackBought(0);
    Game().diamondVaultData->ResetDiamondVault();
    RestartGame();
    ASSERT_THAT(Game().todoList->AvailableTasks().Value(), IsEmpty());
    Enter();
    Press("BackButton");
    ASSERT_TRUE(driver.WaitUntil([&] { return Game().locations->IsAt(GameLocation::Meta); }));
    const auto* home = dynamic_cast<const MetaLocationData*>(Game().locations->LocationData().Value().get());
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->DecorData);
}

// A unit that the tables do not define stays in the save for a later table; one whose cell is taken or missing moves
// to a free cell, and none is lost.
TEST_F(BoardSessionTest, SavedUnitsThatCannotBePlacedAreKeptOrMoved) {
    Begin();
    Open({std::make_shared<MergeableStorableData>(Wood, 90, 1), Unit(2, Wood), Unit(2, Vase), Unit(99, Lamp),
          Unit(3, Tools)});
    ExpectError("it is not defined");
    ExpectError("is taken: it goes to cell");
    // Tools is last in the list and still gets cell 3, so a unit that has to move must not take a
    // cell claimed by a later record.
    EXPECT_THAT((std::vector{Kind(2), Kind(3)}), ElementsAre("Wood 0", "Tools 0"));
    EXPECT_EQ(UnitCount(), 4);
    EXPECT_EQ(Game().boards->GetDataManager().GetUnitsCount(Vase, 0), 1);
    EXPECT_EQ(Game().boards->GetDataManager().GetUnitsCount(Lamp, 0), 1);
    Board().units->SaveBoardStateAtOnce();
    // Four units stand on the board and the undefined Wood 90 is kept beside them: 4 + 1 = 5.
    EXPECT_EQ(SavedCount(), 5);
    const auto& saved = Game().boards->GetDataManager().Data().StorableAssetData;
    EXPECT_EQ(std::ranges::count_if(saved, [](const auto& unit) { return unit->Level == 90; }), 1);
}

TEST_F(BoardSessionTest, OnlyASecondQuickTapDrops) {
    Begin();
    Open({Unit(kMiddle, GardeningToolbox, 4), Unit(kUp, Wood)});
    const int energy = EnergyLeft();
    // The tap on the Wood moves the selection away, so the third tap just selects the generator
    // again. Holding for 0.2 seconds is too slow to count as a tap.
    Tap(kMiddle);
    Tap(kUp);
    Tap(kMiddle);
    driver.Hold(driver.Locate(Cell(kMiddle)), 0.2);
    driver.Wait(0.4);
    EXPECT_EQ(UnitCount(), 2);

    // The generator is still selected, so one quick tap is enough even after the pause of 0.4
    // seconds. The unit lands up and to the right because the cell above is taken.
    Tap(kMiddle);
    EXPECT_NE(At(kUpRight), nullptr);
    EXPECT_EQ(EnergyLeft(), energy - 1);
    EXPECT_EQ(SavedCount(), 3);
}

TEST_F(BoardSessionTest, AFullBoardIsToldBeforeAnEmptyGeneratorAndNeitherCosts) {
    Begin();
    const int energy = EnergyLeft();
    for (const auto [units, expected] :
         {std::pair{63, HapticFeedbackType::BoardIsFull}, {62, HapticFeedbackType::Recharging}}) {
        MergeableStorableDataList layout;
        for (int cell = 0; cell < units; ++cell)
            layout.push_back(cell == kMiddle ? Unit(cell, GardeningToolbox, 4) : Covered(cell, Wood));
        // Cells are pushed in order, so the index is the cell. At 63 units both reasons to refuse
        // hold, and the full board has to win; at 62 one cell is free and the missing charges
        // decide.
        layout[kMiddle]->DoubleClickMergeableDropData.DropsCount = 0;
        Open(layout);
        TapTwice(kMiddle);
        EXPECT_EQ(Feedback(kMiddle), expected);
        EXPECT_EQ(UnitCount(), units);
        EXPECT_EQ(EnergyLeft(), energy);
    }
}

TEST_F(BoardSessionTest, AChestsLastDropIsFreeAndSavedThoughTheChestIsGone) {
    Begin();
    const auto chest = Unit(kMiddle, EnergyChest);
    chest->DoubleClickMergeableDropData.DropsCount = 1;
    Open({chest});
    int generated = 0;
    Board().events->OnUnitGenerate().Subscribe(Bind([&] { ++generated; }));
    int expired = 0;
    Board().board->OnBoardGeneratorsExpire().Subscribe(Bind([&] { ++expired; }));
    const int energy = EnergyLeft();
    TapTwice(kMiddle);
    EXPECT_EQ(Kind(kMiddle), "");
    EXPECT_THAT(Kind(kUp), testing::StartsWith("Energy "));
    // One drop, one expiry, one saved unit and no energy spent. The saved unit is the Energy, so
    // the used-up chest must be out of the save by now.
    EXPECT_THAT((std::vector{generated, expired, SavedCount(), EnergyLeft()}), ElementsAre(1, 1, 1, energy));
    EXPECT_EQ(Board().target->SelectedUnit().Value(), nullptr);
}

TEST_F(BoardSessionTest, GeneratorsFillTheirNeighboursAndTheHighestRefillsFirst) {
    Begin();
    DefineFiller(Bench, 0, 2);
    Open({Unit(kMiddle, Bench)});
    // Filling starts above and goes clockwise: two charges reach the cell above and the one to its
    // right, and the next cell stays empty.
    EXPECT_THAT((std::vector{Kind(kUp), Kind(kUpRight), Kind(kRight)}), ElementsAre("Wood 0", "Wood 0", ""));

    DefineFiller(Bench, 1, 2);
    MergeableStorableDataList layout{Unit(0, Bench, 0), Unit(1, Vase), Unit(2, Bench, 1)};
    // In rows of seven, cell 1 is the one neighbour that both generators could fill, as the Lamps
    // close the others. Once the Vase leaves, the level 1 Bench goes from 2 charges to 1 and the
    // level 0 Bench keeps its 2.
    for (const int cell : {3, 7, 8, 9, 10}) layout.push_back(Covered(cell, Lamp));
    Open(layout);
    Drag(1, kLast);
    EXPECT_EQ(Kind(1), "Wood 0");
    EXPECT_EQ(At(0)->Data().EmptyCellMergeableDropData.DropsCount, 2);
    EXPECT_EQ(At(2)->Data().EmptyCellMergeableDropData.DropsCount, 1);
}

TEST_F(BoardSessionTest, AMergeLeavesAStarAndOpensBoxesInAChain) {
    Begin();
    Define(Vase, 1).XpDrop = 3;
    const auto boxed = [&](int cell, bool hasLayer) {
        auto unit = hasLayer ? Covered(cell, Lamp) : Unit(cell, Lamp);
        unit->IsInBox = true;
        return unit;
    };
    const auto isBoxed = [&](int cell) { return At(cell)->Data().IsInBox.Value(); };
    Open({Covered(kMiddle, Vase), Unit(kLast, Vase), boxed(kRight, false), boxed(kRight + 1, true),
          boxed(kRight + 2, false), boxed(kUp - 1, false)});
    Drag(kLast, kMiddle);
    EXPECT_EQ(Kind(kUp), "Star 2");
    // The merge opens the box beside it, and that box, having no layer, passes the opening on. The
    // next one has a layer: it opens but passes nothing on, so the box at kRight + 2 stays shut,
    // as does the one diagonal to the merge.
    EXPECT_THAT((std::vector{isBoxed(kRight), isBoxed(kRight + 1), isBoxed(kRight + 2), isBoxed(kUp - 1)}),
                ElementsAre(false, false, true, true));
    EXPECT_EQ(Board().target->SelectedUnit().Value(), At(kMiddle));
    EXPECT_THAT(TakeReported("MergeCoreAction", "MergeCoreActionName"), IsEmpty());

    Open({Unit(kMiddle, Vase), Unit(kLast, Vase), boxed(kRight, false), boxed(kRight + 1, true)});
    Drag(kLast, kMiddle);
    EXPECT_THAT(TakeReported("MergeCoreAction", "MergeCoreActionName"),
                ElementsAre("AllBoxesUnlocked", "AllBoxesUnlocked"));
}

TEST_F(BoardSessionTest, AMergeEndsProperlyWhenItsResultUsesItselfUp) {
    Begin();
    // The merge's result has one charge and no refill to follow: it drops a Wood at once and
    // vanishes while the merge is still being finished. The box must open, the save be written and
    // the blocker come down all the same.
    DefineFiller(Bench, 1, 1, 1);
    const auto box = Covered(kDown, Lamp);
    box->IsInBox = true;
    Open({Unit(kMiddle, Bench), Unit(kLeft, Bench), box});
    Drag(kLeft, kMiddle);
    EXPECT_EQ(Kind(kMiddle), "");
    EXPECT_EQ(Kind(kUp), "Wood 0");
    EXPECT_FALSE(box->IsInBox.Value());
    EXPECT_EQ(SavedCount(), 2);
    EXPECT_FALSE(driver.IsBlocked());
}

TEST_F(BoardSessionTest, RunningBoostersAndOpenedChestsThatAreNotFullDoNotMerge) {
    Begin();
    const auto isValid = [&](const MergeableStorableDataPtr& unit) {
        return KeystoneUnitMerger::GetIsValidForMerge(*unit, Define(unit->UnitType, unit->Level));
    };
    const auto chest = Unit(0, BlueChest);
    chest->LockLocalData.IsUnlocked = true;
    EXPECT_TRUE(isValid(chest));
    // An opened chest merges while it is full; one charge less rules it out.
    --chest->DoubleClickMergeableDropData.DropsCount;
    EXPECT_FALSE(isValid(chest));
    const auto charger = Unit(0, TimeChargeBooster);
    EXPECT_TRUE(isValid(charger));
    charger->BoosterLocalData.IsBoosterActive = true;
    EXPECT_FALSE(isValid(charger));
}

TEST_F(BoardSessionTest, AHungryUnitEatsOnlyWhatItAsksForAndThenChanges) {
    Begin();
    // Table levels count from 1: Wood 2 asks for a unit of level 1, and the change to Vase 3 shows
    // as Vase 2. Of the two refused units one is a level too low, and the other has the right
    // level but sits in a bubble.
    Define(Bench, 0).PreyData = {{{{{{Wood, 2, 1, 100}}}}}, {Vase, 3}};
    for (const auto& refused : {Unit(kFirst, Wood, 0), Bubbled(kFirst, Wood, 1)}) {
        Open({Unit(kMiddle, Bench), refused});
        Drag(kFirst, kMiddle);
        EXPECT_EQ(UnitCount(), 2);
    }
    Open({Unit(kMiddle, Bench), Unit(kFirst, Wood, 1)});
    Drag(kFirst, kMiddle);
    EXPECT_EQ(Kind(kMiddle), "Vase 2");
    EXPECT_EQ(SavedCount(), 1);
}

TEST_F(BoardSessionTest, EveryDragIsToldWhenItStartsAndWhenItEndsUnlessTheUnitIsUsedUp) {
    Begin();
    Define(Bench, 0).PreyData = {{{{{{Wood, 3, 1, 100}}}}}, {Vase, 3}};
    Open({Unit(kMiddle, Bench), Unit(kFirst, Wood, 1), Unit(kLeft, Wood, 1)});
    std::vector<std::string> told;
    const auto tell = [&](const char* what) {
        return Bind([&told, what](Mergeable& unit) {
            told.push_back(Format("{0} {1} {2}", what, unit.Data().UnitType, unit.Data().Level));
        });
    };
    Board().events->OnUnitDragStart().Subscribe(tell("start"));
    Board().events->OnUnitDragEnd().Subscribe(tell("end"));
    struct Case {
        const char* name;
        int from, to;
        std::vector<std::string> told;
    };
    // The cases share one board and build on each other: the merge makes the Wood 2 that is then
    // eaten. The end of the merging drag is told with the dragged unit's own level, 1, not the
    // result's.
    for (const Case& test : {Case{"moved", kFirst, kLast, {"start Wood 1", "end Wood 1"}},
                             {"merged", kLast, kLeft, {"start Wood 1", "end Wood 1"}},
                             {"eaten", kLeft, kMiddle, {"start Wood 2"}}}) {
        SCOPED_TRACE(test.name);
        told.clear();
        Drag(test.from, test.to);
        EXPECT_EQ(told, test.told);
    }
    EXPECT_EQ(Kind(kMiddle), "Vase 2");
}

TEST_F(BoardSessionTest, AUnitThatHasLeftIsNotReturnedAgain) {
    Begin();
    Open({Unit(kMiddle, Wood), Unit(kFirst, Vase)});
    KeystoneUnit& wood = *At(kMiddle);
    int emptied = 0;
    // The second call finds the unit already gone and must leave its callback alone.
    for (int time = 0; time < 2; ++time) Board().units->ReturnUnitAndThen(wood, Bind([&] { ++emptied; }), true);
    EXPECT_EQ(emptied, 1);
}

TEST_F(BoardSessionTest, LeavingInTheMiddleOfAnAnimationLosesNothing) {
    Begin();
    Open({Unit(kMiddle, BronzeCoins), Unit(kFirst, Vase), Unit(kLast, Wood)});
    const int coins = Coins();
    Tap(kMiddle);
    driver.Tap(Cell(kMiddle));
    // Leaving follows the second tap at once, while the coin is still being collected; it has to
    // be paid out and the two other units saved.
    Leave();
    driver.Wait(3);
    EXPECT_EQ(SavedCount(), 2);
    EXPECT_EQ(Coins(), coins + 1);
    Enter();
    EXPECT_FALSE(driver.IsBlocked());
}

TEST_F(BoardSessionTest, AnEventsBoardIsKeptApartAndItsFirstPreyIsFixed) {
    Begin({Step::EventPrey});
    Enter("Event1");
    EXPECT_EQ(Kind(kRight), "WoodChipper_101 0");
    EXPECT_TRUE(At(kRight)->Data().PreyLocalData.IsUnitNeeded(Numbers_103, 1));
    EXPECT_EQ(At(kRight)->Data().PreyLocalData.TargetPreyItems.ElementItems.size(), 1u);
    // The records that SavedCount reads stay empty though the event's board holds units.
    EXPECT_EQ(SavedCount(), 0);
}

TEST_F(BoardSessionTest, UnitsWanderUntilToldToStop) {
    Begin();
    Open({Unit(kMiddle, Wood)});
    UnitsAutoFrameChangerManager wander(*Board().frames);
    ASSERT_TRUE(driver.WaitUntil([&] { return !At(kMiddle); }, 4));
    driver.Wait(0.6);
    wander.Dispose();
    const std::string stopped = driver.DescribeBoard().Dump();
    // Five seconds is longer than the four in which the first move had to come, so wandering that
    // went on would show.
    driver.Wait(5);
    EXPECT_EQ(driver.DescribeBoard().Dump(), stopped);
}

TEST_F(BoardSessionTest, ExperimentsFollowTheTasksAndTheSession) {
    SetRemote("FTUEExperiment_AbScenario", "B");
    SetRemote("RechargeModeActivationTaskId", "12");
    Begin();
    const ExperimentsManager& experiments = *Game().experiments;
    EXPECT_TRUE(experiments.IsFTUEExperimentActive().Value());
    EXPECT_FALSE(experiments.IsOnGameplayExperiment());
    EXPECT_TRUE(experiments.IsRechargeModeActive());
    CompleteTask("4");
    CompleteTask("46");
    Game().retentionData->IncrementSessionCount();
    EXPECT_FALSE(experiments.IsFTUEExperimentActive().Value());
    EXPECT_TRUE(experiments.IsOnGameplayExperiment());
    EXPECT_FALSE(experiments.IsRechargeModeActive());
}

TEST_F(BoardSessionTest, TheBoardIsWholeAndClearOfTheHudOnEveryScreenAndAfterAResize) {
    Begin();
    const auto expectClear = [&] {
        SCOPED_TRACE(Format("{0} at {1}x{2}", Board().visit.settings.GameName(), Screen::Width(), Screen::Height()));
        const Node& root = Board().root;
        const Rect tray = ScreenRect(root.Require("Tray"));
        EXPECT_GE(tray.min.x, 0);
        EXPECT_LE(tray.max.y, ScreenRect(root.Require("TopRow")).min.y);
        EXPECT_GE(tray.min.y, ScreenRect(root.Require("BottomRow")).max.y);
    };
    for (const char* gameName : {kDefaultGameName, "Event1"}) {
        for (const Vec2i size : {Vec2i(1080, 2106), Vec2i(1080, 2400), Vec2i(1440, 1920), Vec2i(1080, 1920)}) {
            // The board is entered at the size left by the pass before and then resized while
            // open, so 1080x2106 is met first through a resize and next on entry.
            Enter(gameName);
            expectClear();
            Screen::Resize(size);
            driver.Wait(0.1);
            expectClear();
            Leave();
        }
    }
}

TEST_F(BoardSessionTest, QuittingInTheMiddleOfACollectionDoesNotKeepTheUnitAsWell) {
    Begin();
    Open({Unit(kMiddle, BronzeCoins), Unit(kFirst, Vase)});
    const int coins = Coins();
    Tap(kMiddle);
    driver.Tap(Cell(kMiddle));
    // The coin must still stand in its cell when the game restarts, or the test would say nothing
    // about a collection cut short. If it were both paid and saved, it could be collected twice.
    ASSERT_NE(At(kMiddle), nullptr);
    RestartGame();
    EXPECT_EQ(Coins(), coins + 1);
    EXPECT_EQ(SavedCount(), 1);
}

TEST_F(BoardSessionTest, AMoveEndsProperlyWhenItUsesTheGeneratorUp) {
    Begin();
    DefineFiller(Bench, 0, 1, 1);
    // Shut in by the Lamps at 1, 7 and 8, the Bench cannot drop until it has moved. Its one charge
    // then uses it up before the move is over, leaving three Lamps and a Wood: 4 saved.
    Open({Unit(kFirst, Bench), Covered(1, Lamp), Covered(7, Lamp), Covered(8, Lamp)});
    Drag(kFirst, kMiddle);
    EXPECT_THAT((std::vector{Kind(kFirst), Kind(kMiddle), Kind(kUp)}), ElementsAre("", "", "Wood 0"));
    EXPECT_EQ(SavedCount(), 4);
}

TEST_F(BoardSessionTest, AGeneratorThatPassedOverItsLeavingTwinStillDrops) {
    Begin();
    Open({Unit(kFirst, GardeningToolbox, 4), Unit(kMiddle, GardeningToolbox, 4), Unit(kLast, Wood)});
    // Separate finger events keep the drag unfinished, so the twin can be taken away while the
    // dragged generator is over it.
    Input::FingerDown(0, driver.Locate(Cell(kFirst)));
    driver.RunFrames(2);
    Input::FingerMove(0, driver.Locate(Cell(kMiddle)));
    driver.RunFrames(3);
    Board().units->ReturnUnit(*At(kMiddle));
    Input::FingerMove(0, driver.Locate(Cell(kDown)));
    driver.RunFrames(3);
    Input::FingerUp(0, driver.Locate(Cell(kDown)));
    driver.Wait(1);
    ASSERT_EQ(Kind(kDown), "GardeningToolbox 4");

    Tap(kDown);
    // Three units, less the twin, plus the one dropped: 3 - 1 + 1 = 3.
    EXPECT_EQ(UnitCount(), 3);
}

}  // namespace
}  // namespace Tidewater
