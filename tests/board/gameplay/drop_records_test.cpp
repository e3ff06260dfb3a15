/*
 * Exercises the records behind generator drops, and the task difficulty figures, without opening a
 * board. The drop tests build managers over one store, place chests or fill queues, then draw
 * units and compare the draws and the saved JSON. A manager built again over the same store acts
 * as a new session, so what it deals next depends on what was written before. The difficulty tests
 * feed tables of tasks, board units and weights to plain values and compare the results.
 */
#include <map>

#include "board/gameplay/drops/ftue_drop_data_container.h"
#include "board/gameplay/drops/ftue_drop_data_manager.h"
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"
#include "board/gameplay/drops/unit_item_difficulty.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using enum UnitType;
using enum TaskDifficultySnapshot::TaskState;

constexpr DropType kTap = DropType::DoubleClick;

class DropRecords : public RuntimeTest {
protected:
    static MergeableStorableDataPtr Place(FTUEDropStackDataManager& stacks, UnitType type, int level) {
        return stacks.CheckDropData(std::make_shared<MergeableStorableData>(type, level, 0));
    }

    DataManager store;
    RemoteConfigDataManager remote;
};

TEST_F(DropRecords, TheFirstChestEmptiesItsStackAcrossSessions) {
    std::optional<FTUEDropStackDataManager> stacks(std::in_place, store, remote.Data(), true);
    const auto first = Place(*stacks, BrownChest, 0), second = Place(*stacks, BrownChest, 0);
    EXPECT_EQ(first->DoubleClickMergeableDropData.DropsCount, 10);
    EXPECT_FALSE(stacks->GetStackGeneratorData(*second, kTap));
    EXPECT_FALSE(stacks->GetStackGeneratorData(*first, DropType::EmptyCell));

    std::map<std::pair<UnitType, int>, int> dropped;
    // Each pass draws one unit and then replaces the manager, so the next draw can rely only on
    // what reached the store. A draw left unsaved would be dealt again.
    while (const auto unit = stacks->GetStackGeneratorData(*first, kTap)) {
        ++dropped[*unit];
        RunFrames(2);
        stacks.emplace(store, remote.Data(), false);
    }
    // The counts add up to the first chest's DropsCount: 4 + 2 + 1 + 2 + 1 = 10.
    const decltype(dropped) expected{
        {{GardeningToolbox, 0}, 4}, {{PlantedBush, 0}, 2}, {{Energy, 0}, 1}, {{Drawer, 0}, 2}, {{BronzeCoins, 1}, 1}};
    EXPECT_EQ(dropped, expected);
    // The text itself is compared, so key names and their order matter, as does the mixed form: a
    // type is a name in the chest's record but a number inside DropStack.
    EXPECT_THAT(
        store.GetDataValue("FTUEDropStackDataManager"),
        testing::StartsWith(
            R"({"DropsStackData":[{"UnitType":"BrownChest","OneBasedUnitLevel":2,"UniqueId":"","DropType":0,"DropStack":[{"UnitType":17,)"));
}

TEST_F(DropRecords, TheScenarioChoosesTheBlueChestsStacks) {
    struct Case {
        const char* scenario;
        int level;
        // Charges of chests placed one after another on one manager: {13, 13, 13, 0} means that
        // three chests get a stack and the fourth gets none.
        std::vector<int> charges;
    };
    for (const Case& c : {Case{"None", 0, {16, 0}},
                          {"A", 1, {16, 0}},
                          {"B", 0, {13, 0}},
                          {"C", 0, {13, 13, 13, 0}},
                          {"C", 1, {17}},
                          {"E", 0, {0}}}) {
        SetRemoteValues(remote, {{"FTUEDrop_AbScenario", c.scenario}});
        FTUEDropStackDataManager stacks(store, remote.Data(), true);
        for (int charges : c.charges)
            EXPECT_EQ(Place(stacks, BlueChest, c.level)->DoubleClickMergeableDropData.DropsCount, charges)
                << c.scenario;
    }
}

TEST_F(DropRecords, AMergeJoinsTheQueuesWithTheResultsUnitsFirst) {
    FTUEDropDataManager queues(store);
    queues.SetNewDropData("donor", kTap, {{Vase, 1, 1}});
    queues.SetNewDropData("result", kTap, {{Wood, 1, 1}});
    queues.MergeDropData("result", "donor");
    queues.MergeDropData("last", "result");
    EXPECT_FALSE(queues.TryGetDropElement("last", DropType::EmptyCell));
    for (UnitType type : {Wood, Vase}) EXPECT_EQ(queues.TryGetDropElement("last", kTap).value().UnitType, type);
    // The two successful draws make the count 2; the refused EmptyCell request adds nothing, and
    // emptied queues leave no entry.
    EXPECT_EQ(
        queues.GetDataAsJson(),
        R"({"LastCheckedTasksCount":-1,"DroppedElementsCountInCurrentStep":2,"GeneratorsData":[],"HasRechargeModePassed":false})");
}

TEST_F(DropRecords, RulesHoldFromOneTasksStartToAnothersEnd) {
    const FTUEDropDataContainer rules{{{"2", "3"}}};
    EXPECT_EQ(rules.GetCurrentTaskDropsData({"1"}, {}).size(), 0u);
    EXPECT_EQ(rules.GetCurrentTaskDropsData({"2"}, {"1"}).size(), 1u);
    EXPECT_EQ(rules.GetCurrentTaskDropsData({}, {"1", "2"}).size(), 1u);
    EXPECT_EQ(rules.GetCurrentTaskDropsData({"4"}, {"1", "2", "3"}).size(), 0u);
}

TEST(TaskDifficulty, IsTheMeanOfTheTasksThatLackTheType) {
    struct Case {
        const char* name;
        std::vector<TaskDifficultySnapshot::Task> tasks;
        // Levels here count from 0, while a task's row counts from 1. Units of levels 0, 1 and 0
        // are worth 1 + 2 + 1 = 4 and can make the level 3 unit asked for; three of level 0
        // cannot, and a unit that is too high does not help.
        std::vector<int> woodOnBoard;
        float difficulty;
    };
    const ElementItemCountingServerData third{Wood, 3, 1}, twoFirst{Wood, 1, 2};
    // 50 is the answer when no task counts. Where the first task takes the units, it uses two of
    // the three, so the second task, which also needs two, is left short and gives 60.
    const Case cases[] = {
        {"two lack it", {{OnProcess, 20, {third}}, {OnProcess, 60, {third}}}, {}, 40},
        {"merges would do", {{OnProcess, 20, {third}}}, {0, 1, 0}, 50},
        {"merges would not do", {{OnProcess, 20, {third}}}, {0, 0, 0, 3}, 20},
        {"started tasks come first", {{NotStarted, 80, {third}}, {OnProcess, 20, {third}}}, {}, 20},
        {"else those to come",
         {{Completed, 10, {third}}, {OnProcess, 20, {third}}, {NotStarted, 80, {third}}},
         {2},
         80},
        {"the first task takes the units", {{OnProcess, 20, {twoFirst}}, {OnProcess, 60, {twoFirst}}}, {0, 0, 0}, 60},
        {"another type is lacking", {{OnProcess, 20, {{Vase, 1, 1}, third}}}, {2}, 20},
        {"a row without a level", {{OnProcess, 20, {{Wood, 0, 1}}}}, {0}, 20},
    };
    for (const Case& c : cases) {
        TaskDifficultySnapshot snapshot{c.tasks};
        for (int level : c.woodOnBoard) snapshot.AddBoardUnit(Wood, level);
        EXPECT_EQ(snapshot.Calculate().GetDifficulty(Wood), c.difficulty) << c.name;
    }
}

TEST(TaskDifficulty, EasyTasksDoubleAWeightAndHardOnesHalveIt) {
    // The pairs lie on two lines that meet at 50: 2 - d / 50 below it, so 40 gives 1.2, and 1 - (d
    // - 50) / 100 above it, so 75 gives 0.75.
    for (auto [difficulty, multiplier] : {std::pair{0.f, 2.f}, {40, 1.2f}, {50, 1}, {75, 0.75f}, {100, 0.5f}}) {
        const UnitItemDifficultyDataContainer container{{{Wood, difficulty}}};
        EXPECT_FLOAT_EQ(container.GetDifficultyMultiplier(Wood), multiplier);
        EXPECT_EQ(container.GetDifficultyMultiplier(Vase), 1);
    }
}

}  // namespace
}  // namespace Tidewater
