/*
 * Checks how a board's units survive between sessions: the tests put text into Preferences or the
 * DataManager, or hand records to a manager, then compare the records and text that come out. The
 * main board's manager reads its text on demand, so that text must be stored before the first call
 * to Main(). A forced update is written without waiting, while unforced ones go out at most once a
 * second. Levels are zero-based in the records but one-based in item requests and drop data.
 */
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using enum UnitType;
using testing::ElementsAre;
using testing::Pair;

constexpr const char* kMainKey = "BoardDataManager_DefaultGame";

// Every field differs from its default, and from its neighbours.
constexpr const char* kSavedUnit =
    R"({"Level":2,"UnitType":"Tree","HasLayer":true,"IsInBox":true,"FrameId":7,"FreezeDateTime":"638000000000000001",)"
    R"("DoubleClickMergeableDropData":{"DropsCount":3,"RechargeDateTime":"11","RechargedCount":4,"IsStackBlocked":true,)"
    R"("StackData":{"ReserveDropCount":5,"DropStartDate":638000000000000002},"RechargeIteration":8,)"
    R"("RechargeIterationResetTime":"12","BoostedRechargeTime":1.5},)"
    R"("EmptyCellMergeableDropData":{"DropsCount":6,"RechargeDateTime":"13","RechargedCount":9,"IsStackBlocked":false,)"
    R"("StackData":{"ReserveDropCount":1,"DropStartDate":14},"RechargeIteration":2,)"
    R"("RechargeIterationResetTime":"0","BoostedRechargeTime":2.5},)"
    R"("LockLocalData":{"IsUnlocked":false,"IsInUnlockProcess":true,"UnlockStartDateTimeTicks":"15",)"
    R"("DurationMultiplier":-0.2,"BoostedRechargeTime":3.5,"RvBoostedCount":2},)"
    R"("BoosterLocalData":{"IsBoosterActive":true,"ActivatingDate":16,"StackCount":3},)"
    R"("BubbleLocalData":{"IsinBubbleState":true,"BubbleStartDateTimeTicks":17,"BoostedCostCount":4},)"
    R"("PreyLocalData":{"CurrentPreyItems":{"ElementItems":[{"UnitType":37,"UnitLevel":2,"UnitCount":1}]},)"
    R"("TargetPreyItems":{"ElementItems":[{"UnitType":37,"UnitLevel":2,"UnitCount":3}]}},"UniqueId":"id"})";

std::string BoardOf(std::string_view units) {
    return "{\"StorableAssetData\":[" + std::string(units) + "]}";
}

// Every record made here sits in cell 0. The managers under test keep a plain list, so records
// that share a cell do not disturb each other.
MergeableStorableDataPtr Unit(UnitType type, int level) {
    return std::make_shared<MergeableStorableData>(type, level, 0);
}

class BoardSaves : public RuntimeTest {
protected:
    BoardDataManager& Main() { return boards.GetDataManagerLocal(); }

    // Lets two frames pass before parsing, so a write that waits for a frame is seen, while the
    // clock moves too little to end a one-second hold.
    size_t WrittenUnits() {
        RunFrames(2);
        return Json::Parse(Preferences::GetString(kMainKey)).At("StorableAssetData").Items().size();
    }

    // The order matters: elements is given the address of table, and boards is built from store
    // and elements. Each must be declared before whatever uses it, and since destruction runs
    // backwards it also outlives its users.
    DataManager store;
    BoardElementsData table;
    BoardElementsDataManagersContainer elements{{&table}};
    BoardDataManagersContainer boards{store, elements};
};

// Comparing whole texts also fixes the key order and whether a date is written as a string or a
// bare number. Ticks such as 638000000000000002 need 64-bit integers: at that size a double moves
// in steps of 128 and would lose the last digits.
TEST_F(BoardSaves, ABoardIsWrittenBackAsItWasRead) {
    Preferences::SetString(kMainKey, BoardOf(kSavedUnit));
    EXPECT_EQ(Main().GetDataAsJson(), BoardOf(kSavedUnit));
    Main().ResetBoard();
    RunFrames(2);
    EXPECT_EQ(Preferences::GetString(kMainKey), BoardOf(""));
}

TEST_F(BoardSaves, DamageCostsOnlyWhatIsDamaged) {
    Preferences::SetString(
        kMainKey,
        BoardOf(
            R"({"UnitType":"Kite"},null,{"UnitType":"Wood","FreezeDateTime":"soon","BoosterLocalData":null,"EmptyCellMergeableDropData":{"RechargeIteration":0}})"));
    const auto& units = Main().Data().StorableAssetData;
    ExpectError("Kite is not declared!");
    // Three entries go in and one comes out: the undeclared type is reported and dropped, and the
    // null entry is dropped too.
    ASSERT_EQ(units.size(), 1u);
    const MergeableStorableData& unit = *units[0];
    EXPECT_TRUE(unit.IsAvailable());
    // Text that is no date and a date that is absent both become the current time. An iteration of
    // 0 is raised to 1, null booster data gets its defaults, and a missing id is replaced by a new
    // one of 36 characters, the length of a hyphenated GUID.
    EXPECT_EQ(unit.FreezeDateTime, Clock::Now());
    EXPECT_EQ(unit.DoubleClickMergeableDropData.RechargeDateTime, Clock::Now());
    EXPECT_EQ(unit.EmptyCellMergeableDropData.RechargeIteration, 1);
    EXPECT_EQ(unit.BoosterLocalData.StackCount, 1);
    EXPECT_EQ(unit.UniqueId.size(), 36u);
}

TEST_F(BoardSaves, UnforcedUpdatesAreWrittenOnceASecond) {
    // The first update goes out and its null record is left out of the text. The second comes 0.5
    // s later and is held back: at about 0.8 s the text still has one unit.
    Main().UpdateBoardState({Unit(Wood, 0), nullptr}, false);
    RunSeconds(0.5);
    Main().UpdateBoardState({Unit(Wood, 0), Unit(Wood, 1)}, false);
    RunSeconds(0.3);
    EXPECT_EQ(WrittenUnits(), 1u);
    // The change held back is written when its second is up, with nothing else to carry it.
    RunSeconds(0.3);
    EXPECT_EQ(WrittenUnits(), 2u);
    // This change falls within a second of the last write, so it is SaveAccumulatedData that gets
    // it out early.
    Main().UpdateBoardState({Unit(Wood, 0), Unit(Wood, 1), Unit(Wood, 2)}, false);
    boards.SaveAccumulatedData();
    EXPECT_EQ(WrittenUnits(), 3u);

    // After a quiet second an unforced update is written promptly again. The forced one right
    // behind it does not have to wait for the next second.
    RunSeconds(1);
    Main().UpdateBoardState({}, false);
    EXPECT_EQ(WrittenUnits(), 0u);
    Main().UpdateBoardState({Unit(Wood, 0)}, true);
    EXPECT_EQ(WrittenUnits(), 1u);
}

TEST_F(BoardSaves, OnlyTheMainBoardMovesOutOfTheCommonStore) {
    store.SetDataValue("BoardData", BoardOf(kSavedUnit), true);
    // The event board is asked first, while the old entry still exists, so its empty list shows
    // that it does not take the entry over. Asking for the main board then moves the unit to its
    // own key, with no update call, and deletes the old entry.
    EXPECT_TRUE(boards.GetDataManager("Event1").Data().StorableAssetData.empty());
    EXPECT_EQ(Main().Data().StorableAssetData.size(), 1u);
    EXPECT_EQ(WrittenUnits(), 1u);
    EXPECT_FALSE(store.Contains("BoardData"));
    EXPECT_EQ(Preferences::GetString("BoardData"), "");
}

TEST_F(BoardSaves, CoveredUnitsAreNeitherCountedNorTaken) {
    const auto layered = Unit(Wood, 1), boxed = Unit(Wood, 1), bubbled = Unit(Wood, 1), low = Unit(Wood, 0);
    layered->HasLayer = true;
    boxed->IsInBox = true;
    bubbled->BubbleLocalData = BubbleLocalData(true);
    Main().UpdateBoardState({layered, boxed, bubbled, Unit(Wood, 1), low}, true);
    // Three of the four level 1 units are covered, which leaves a count of 1. Level -1 accepts any
    // level, so the free level 1 unit and the level 0 unit make 2.
    EXPECT_EQ(Main().GetUnitsCount(Wood, 1), 1);
    EXPECT_TRUE(Main().HasEnoughUnit(Wood, -1, 2));
    EXPECT_FALSE(Main().HasEnoughUnit(Wood, -1, 3));
    EXPECT_EQ(boards.GetUnitHighestLevel(Wood), 1);

    // The request's level is one-based, so 2 means level 1 in the records. The second call fails
    // because the units left at that level are all covered.
    EXPECT_TRUE(Main().TryRemoveUnit({Wood, 2, 1}));
    EXPECT_FALSE(Main().TryRemoveUnit({Wood, 2, 1}));
    EXPECT_THAT(Main().Data().StorableAssetData, ElementsAre(layered, boxed, bubbled, low));
    EXPECT_EQ(WrittenUnits(), 4u);
}

TEST_F(BoardSaves, KnowsWhichUnitsCanDropAType) {
    BoardElementData generator;
    // Wood has 3 of the total weight 4, so its share of 10 drops is 7.5, cut down to 7. The first
    // Toolbox level has no drops, so only the level 1 record is found.
    generator.DoubleClickDropsData = {.DropElementsData = {{Wood, 3, {{1, 1}}}, {Vase, 1, {{1, 1}}}},
                                      .DropsPerRecharge = 10};
    table.SetData({{Wood, {{}}}, {Toolbox, {{}, generator}}});
    const auto toolbox = std::make_shared<MergeableStorableData>(Toolbox, 1, 0, generator);
    Main().UpdateBoardState({Unit(Toolbox, 0), toolbox}, true);

    const auto found = Main().GetUnitGenerators(Wood, 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Main().GetValidDropsCount(*found[0].Unit, Wood, 0, found[0].DropType), 7);
    EXPECT_THAT(Main().GetAllActiveGenerators(), ElementsAre(toolbox));
}

TEST_F(BoardSaves, FrozenTimersLoseNoTime) {
    // A bubble lasts 60 seconds: 10 pass before the freeze, the 500 frozen ones do not count, and
    // 50 remain. The drop timer likewise still shows 10 seconds elapsed, because its start is
    // moved on by the frozen time.
    MergeableStorableData unit(Wood, 0, 0, BubbleLocalData(true));
    Clock::PassVirtualTime(10);
    unit.Freeze();
    Clock::PassVirtualTime(500);
    unit.UnfreezeDropTimer();
    unit.UnfreezeBubbleTimer();
    EXPECT_NEAR((Clock::Now() - unit.EmptyCellMergeableDropData.RechargeDateTime).TotalSeconds(), 10, 0.01);
    EXPECT_NEAR((unit.BubbleLocalData.BubblingEndDateTime() - Clock::Now()).TotalSeconds(), 50, 0.01);
}

TEST_F(BoardSaves, PreyIsFullOnceEverySlotIsFed) {
    // One entry is chosen from each slot. Tree has weight 0 beside Wood's 5, so Wood is certain;
    // where no entry has weight the last one is taken, here Vase. Three feedings are then needed:
    // two of Wood at one-based level 1 and one of Vase at level 3, passed below as 0 and 2.
    const MergeElementItemsArrayServerData weighted{{{Wood, 1, 2, 5}, {Tree, 1, 1, 0}}},
        weightless{{{Lamp, 1, 1, 0}, {Vase, 3, 1, 0}}};
    PreyLocalData prey(PreyData{{{weighted, weightless}}});
    for (auto [type, level] : {std::pair{Wood, 0}, {Vase, 2}, {Wood, 0}}) {
        EXPECT_FALSE(prey.IsFull());
        EXPECT_TRUE(prey.IsUnitNeeded(type, level));
        prey.IncrementPreyCount(type, level);
    }
    EXPECT_TRUE(prey.IsFull());
    EXPECT_FALSE(prey.IsUnitNeeded(Wood, 0));

    // With the counts gone, the increment finds no entry to raise. It must not fail, and the prey
    // must not pass for full while its targets remain.
    prey.CurrentPreyItems = {};
    prey.IncrementPreyCount(Wood, 0);
    EXPECT_FALSE(prey.IsFull());
}

TEST_F(BoardSaves, UnlockedLevelsOnlyRiseAndWaitForAPause) {
    std::vector<std::pair<UnitType, int>> told;
    const auto collection = Bind([&](UnitType type, int level) { told.emplace_back(type, level); });
    const auto written = [&] {
        const auto text = store.GetDataValue("KeystoneLastUnlockedElementsDataManager_LastUnlockedElementsData");
        return Json::Parse(text).At("LasUnlockedLevels");
    };

    KeystoneLastUnlockedElementsDataManager unlocked(store, boards, collection);
    unlocked.TryIncreaseLastUnlockedLevel(Tree, 5);
    unlocked.TryIncreaseLastUnlockedLevel(Tree, 2);
    RunSeconds(1);
    // The callback hears both calls, the lower level included. The stored text still has 0 for
    // Tree, so a second of running time alone does not write the change.
    EXPECT_THAT(told, ElementsAre(Pair(Tree, 5), Pair(Tree, 2)));
    EXPECT_EQ(written().At("Tree").AsInt(), 0);
    unlocked.SaveAccumulatedData();
    EXPECT_EQ(written().Members().size(), 77u);

    // A new manager reports stored levels while it is being built. It reports 5, so the later 2
    // did not lower the level, and types still at 0 are not reported.
    told.clear();
    KeystoneLastUnlockedElementsDataManager reloaded(store, boards, collection);
    EXPECT_THAT(told, ElementsAre(Pair(Tree, 5)));
}

}  // namespace
}  // namespace Tidewater
