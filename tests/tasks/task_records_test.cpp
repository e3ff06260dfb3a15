/*
 * Tests the data behind the tasks without playing the game: how sheets are parsed, how records are
 * saved and loaded, and which daily tasks the generator picks. The fixture wires real managers to
 * one store and to the shipped sheets. Tests reload by building a second manager on the same
 * store, and Generate puts given units on the board before it asks for tasks.
 */
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/saves/data_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "meta/data/decor_sheet.h"
#include "meta/data/meta_scene_data_manager.h"
#include "platform/runtime/format.h"
#include "support/runtime_test.h"
#include "tasks/daily/daily_task_generator.h"
#include "tasks/items/task_item.h"
#include "tasks/todo/todo_list_data_manager.h"

namespace Tidewater {
namespace {

using enum UnitType;
using testing::ElementsAre;

class TaskRecords : public RuntimeTest {
protected:
    // Builds a to-do sheet of one valid row, with the given cells replaced by column name. A name
    // that is not in the list adds a column instead of replacing one, so spelling matters.
    static SheetTable OneTask(const std::map<std::string, std::string>& changes) {
        std::map<std::string, std::string> cells{{"ID", "7"},
                                                 {"Task Type", "Items"},
                                                 {"Task Data", ""},
                                                 {"Difficulty", "50"},
                                                 {"Localization Key", "Path"},
                                                 {"Decor ID (Availability)", ""},
                                                 {"Decor ID (Variation)", ""},
                                                 {"Decors Visibility", ""},
                                                 {"Not belong Day", "No"},
                                                 {"Blocker ID", R"({"ElementItems":["0"]})"},
                                                 {"Reward Elements", ""},
                                                 {"Reward Xp", "2.5"}};
        for (const auto& [name, text] : changes) cells[name] = text;
        SheetTable table;
        for (const auto& [name, text] : cells) table.Columns.push_back({name, {text}});
        return table;
    }

    // Sets the board to exactly these units and generates a set for it. The to-do list and the
    // inventory come from the fixture, so a test that needs them fills them first.
    std::vector<DailyTaskData> Generate(const DailyTaskServerDataContainer& sheet,
                                        const std::vector<ElementItemCountingServerData>& units) {
        MergeableStorableDataList saved;
        // A count becomes that many separate units: {GardeningTools, 5, 4} puts four on the board.
        for (const auto& unit : units) {
            for (int i = 0; i < unit.UnitCount; ++i)
                saved.push_back(std::make_shared<MergeableStorableData>(unit.UnitType, unit.UnitLevel(), 0));
        }
        board.UpdateBoardState(saved, false);
        const auto validTypes = MergeCoreGameSettingsContainer::Load().GetDefaultSettings().ValidUnitTypes();
        return DailyTaskGeneratorManager({activeTasks, board, inventory, elements, validTypes, sheet}).GetTasks();
    }

    // The order of the members matters: the elements are built from the sheets, the board from the
    // elements and the inventory from the store, and members are constructed from the top down.
    CustomDataManager store;
    ServerDataContainer sheets;
    BoardElementsDataManagersContainer elements{sheets};
    BoardDataManager board{elements, kDefaultGameName};
    InventoryDataManager inventory{store};
    UpdatingValue<ToDoTaskList> activeTasks;
    // The top level counts from zero while this type takes levels from one, hence the 1 added.
    const ElementItemCountingServerData toolbox{GardeningToolbox, elements.GetMaxLevel(GardeningToolbox) + 1, 1};
};

TEST_F(TaskRecords, ABadCellFailsTheSheetAndKeepsItsRows) {
    ToDoListServerData sheet;
    // A good row to begin with, which the failures below must leave in place. The odd "maybe" is
    // accepted and reads as true further down.
    sheet.SetTable(OneTask({{"Task Type", "LevelUp"}, {"Task Data", "7"}, {"Not belong Day", "maybe"}}));
    // Each pair spoils one cell: a type in the wrong case, a type given as a number, a level task
    // whose data cell stays empty, a word for a number, and broken JSON.
    for (const auto& [column, text] : std::vector<std::pair<std::string, std::string>>{{"Task Type", "items"},
                                                                                       {"Task Type", "0"},
                                                                                       {"Task Type", "LevelUp"},
                                                                                       {"Reward Xp", "many"},
                                                                                       {"Blocker ID", "{"}}) {
        EXPECT_ANY_THROW(sheet.SetTable(OneTask({{"ID", "8"}, {column, text}}))) << column << ": " << text;
    }
    ASSERT_TRUE(sheet.GetDataById("7"));
    // The sheet counts levels from one and the game from zero, so 7 becomes 6.
    EXPECT_EQ(sheet.GetDataById("7")->TargetLevel(), 6);
    EXPECT_TRUE(sheet.GetDataById("7")->IsNotBelongDay);
    // None of the failed rows was kept. An id that is not found gives the number of rows, here 1,
    // and does not throw.
    EXPECT_EQ(sheet.GetIndexById("8"), 1);
}

TEST_F(TaskRecords, ABoxTypeThatIsNoUnitFailsTheDailySheetAndKeepsItsRows) {
    const auto sheet = [](std::string secondBox) {
        const std::string tools = R"({"ElementItems":[{"UnitType":"Vase","UnitLevel":4,"UnitCount":1}]})";
        SheetTable table;
        table.Columns = {{"UnitType", {"DTBTool", std::move(secondBox)}}, {"Elements", {tools, tools}}};
        return table;
    };
    DailyTaskServerDataContainer boxes;
    boxes.SetTable(sheet("DTBLamp"));
    // Only the second row is wrong, so the first has been a good one by the time the table fails.
    // The old rows are still complete afterwards, which shows that a table is taken whole or not
    // at all.
    EXPECT_ANY_THROW(boxes.SetTable(sheet("dtbLamp")));
    ASSERT_EQ(boxes.Data().size(), 2u);
    EXPECT_EQ(boxes.Data()[1].UnitType, DTBLamp);
    EXPECT_EQ(boxes.Data()[1].Elements.ElementItems.at(0), ElementItemCountingServerData(Vase, 4, 1));
}

TEST_F(TaskRecords, ADailyRecordKeepsEverythingAndOneWithoutCountersStartsThemAtZero) {
    {
        // In a block of its own, so that the first manager is gone before a second one reads the
        // store.
        DailyTaskDataManager data(store);
        data.UnlockSystem(DailyTaskStackGeneratorManager::GetTasks());
        data.CompleteTask(data.Data().Tasks[3].ID);
        data.SeeTask(data.Data().Tasks[0].ID);
        data.Dispose();
    }
    const DailyTaskDataManager loaded(store);
    const DailyTaskDataContainer& record = loaded.Data();
    EXPECT_TRUE(record.IsUnlocked);
    EXPECT_EQ(record.Tasks.at(3).GetAnalyticsReportText(), "\nN:Vase(4)<1>||R:DTBCleaningTools(1)<1>");
    EXPECT_TRUE(record.Tasks[3].IsCompleted);
    EXPECT_TRUE(record.Tasks[0].IsSeen);
    // One of six tasks is completed; seeing a task adds nothing to the progress.
    EXPECT_FLOAT_EQ(record.DailyTasksProgress.Value(), 1.f / 6);
    EXPECT_EQ(record.DailyTaskStatisticData.TasksShownCount, 6);
    EXPECT_EQ(record.DailyTaskStatisticData.TasksClaimedCount, 1);

    // Two shapes of a record without counters: the field is absent, or it is there and null. The
    // text goes in just before the closing brace, so it brings its own comma.
    for (const char* counters : {"", R"(,"DailyTaskStatisticData":null)"}) {
        store.SetDataValue(
            "DailyTaskDataManager_DailyTaskData",
            std::string(R"({"Tasks":[],"StartDateTimeTicks":0,"IsRewardActive":true,"IsUnlocked":true)") + counters +
                "}",
            true);
        const DailyTaskDataManager old(store);
        EXPECT_TRUE(old.Data().IsUnlocked) << counters;
        EXPECT_TRUE(old.Data().IsRewardActive.Value()) << counters;
        EXPECT_EQ(old.Data().DailyTaskStatisticData.DayRewardShownCount, 0) << counters;
    }
}

TEST_F(TaskRecords, AnOldToDoSaveMovesOverAndOnlyStartedIdsGetRecords) {
    // Id 1 is started and completed, 2 only started, 3 only completed, and the null list has to be
    // tolerated. So 1 ends up completed and 2 in progress, while 3 counts as not started.
    store.SetDataValue("ToDoListData", R"({"StartedIds":["1","2"],"CompletedIds":["1","3"],"ActiveIds":null})", true);
    MetaSceneDataManager estate(store, sheets.GetData<MetaSceneDecorServerDataContainer>(),
                                sheets.GetData<ToDoListServerData>());
    TodoListDataManager data(store, estate);
    EXPECT_THAT(data.Data().GetCompletedIds(), ElementsAre("1"));
    EXPECT_THAT(data.Data().GetOnProcessIds(), ElementsAre("2"));
    EXPECT_TRUE(data.Data().IsTaskNotStarted("3"));
    // The old entry is emptied once it has moved over, so that it is not read again at the next
    // launch.
    EXPECT_EQ(store.GetDataValue("ToDoListData"), "");

    data.AddCompletedId("4");
    EXPECT_TRUE(estate.GetDecorInformationPack("Hedge")->MetaSceneZoneItemData->IsAvailable.Value());
    // The saved text still names 3, though no record was made for it, and does not gain 4, which
    // was never started. Completing 4 makes the hedge available all the same.
    EXPECT_THAT(store.GetDataValue("TodoListDataManager"), testing::HasSubstr(R"("CompletedIds":["1","3"])"));
}

TEST_F(TaskRecords, ATaskDayStartsAtTheLatestFiveOClock) {
    DailyTaskDataManager data(store);
    const DateTime five = Clock::Now().Date().AddHours(17);
    // A minute before five belongs to the day that began yesterday; five sharp already opens the
    // new one.
    for (const auto& [seconds, start] : {std::pair{-60, five.AddDays(-1)}, {0, five}, {60, five}}) {
        // The shift is relative, so it is worked out anew from the current time on each pass.
        Clock::ShiftLocalTime((five.AddSeconds(seconds) - Clock::Now()).TotalSeconds());
        data.SetTasks(DailyTaskStackGeneratorManager::GetTasks());
        EXPECT_EQ(data.Data().StartDateTimeTicks, start) << seconds;
    }
    // Unknown ids are ignored: they neither throw nor move the counter.
    data.CompleteTask("gone");
    data.SeeTask("gone");
    EXPECT_EQ(data.Data().DailyTaskStatisticData.TasksClaimedCount, 0);
    for (int i = 0; i < 3; ++i) data.CompleteTask(data.Data().Tasks[i].ID);
    // A new manager on the same store reads what was saved: 3 of 6 tasks, a progress of exactly
    // 0.5.
    EXPECT_EQ(DailyTaskDataManager(store).Data().DailyTasksProgress.Value(), 0.5f);
}

TEST_F(TaskRecords, TheStarterToolboxAloneGetsRealDailyTasks) {
    // With the toolbox on the board, real units can be asked for. The chest alone, in the second
    // loop, gives nothing to ask for, and every task falls back to the same stand-by item.
    for (const DailyTaskData& task : Generate(sheets.GetData<DailyTaskServerDataContainer>(), {toolbox})) {
        EXPECT_NE(task.RequiredItem.UnitType, TheBeginning) << task.ID;
    }
    for (const DailyTaskData& task : Generate(sheets.GetData<DailyTaskServerDataContainer>(), {{BrownChest, 1, 1}})) {
        EXPECT_EQ(task.RequiredItem, ElementItemCountingServerData(TheBeginning, 13, 1));
    }
}

TEST_F(TaskRecords, NoMoreThanTwoDailyTasksAreClaimableAtOnceAndUndefinedBoxesAreLeftOut) {
    const ElementItemCountingDataArray tools({{GardeningTools, 5, 1}, {Vase, 4, 1}});
    DailyTaskServerDataContainer sheet;
    // Booster has the same asks as the lamp box but never shows up among the rewards.
    sheet.SetData({{Booster, tools}, {DTBLamp, tools}});
    std::vector<UnitType> boxes;
    for (const DailyTaskData& task : Generate(sheet, {toolbox, {GardeningTools, 5, 4}}))
        boxes.push_back(task.RewardItem.UnitType);
    // The board holds four tools that would meet an ask, yet the sheet's box is used for two tasks
    // only, and the other four places go to DTBTool.
    EXPECT_THAT(boxes, ElementsAre(DTBLamp, DTBLamp, DTBTool, DTBTool, DTBTool, DTBTool));
}

TEST_F(TaskRecords, TheFourthDailyTaskAsksForWhatTheToDoListNeedsAndTheLastTwoDoNot) {
    ToDoListTaskData task;
    // The to-do list needs gloves and gardening tools but no cleaning tools; that difference is
    // what the expected text relies on.
    task.TaskItemsData.ElementItems = {{GardeningGloves, 1, 1}, {GardeningTools, 1, 1}};
    activeTasks = ToDoTaskList{&task};
    const ElementItemCountingDataArray asks({{GardeningGloves, 3, 1}, {CleaningTools, 3, 1}, {GardeningTools, 4, 1}});
    DailyTaskServerDataContainer sheet;
    sheet.SetData({{DTBGardeningTool, asks}, {DTBLamp, asks}});
    // The same end has to come out of every run, so a result that is right only now and then does
    // not pass.
    for (int run = 0; run < 5; ++run) {
        std::string texts;
        for (const auto& daily :
             Generate(sheet, {toolbox, {BroomCabinet, elements.GetMaxLevel(BroomCabinet) + 1, 1}})) {
            texts += Format("{0}>{1} ", daily.RequiredItem.UnitType, daily.RewardItem.UnitType);
        }
        // Covers the last four of six tasks. The fourth asks for gloves, which the to-do list
        // needs; the fifth and sixth ask for cleaning tools, which it does not.
        EXPECT_THAT(texts, testing::EndsWith("GardeningTools>DTBGardeningTool GardeningGloves>DTBGardeningTool "
                                             "CleaningTools>DTBGardeningTool CleaningTools>DTBLamp "));
    }
}

TEST(XpRewardItem, ShowsTheLargestStarThatTheExperienceCovers) {
    // The pairs sit on the edges: 2 gives no star and 3 the first, 19 still the second and 20 the
    // third. From 50 to 900 the level stays at 4.
    for (const auto& [xp, level] : {std::pair{0, 0}, {2, 0}, {3, 1}, {19, 2}, {20, 3}, {50, 4}, {900, 4}}) {
        EXPECT_EQ(XpRewardItem::GetStarLevel(xp), level) << xp;
    }
}

}  // namespace
}  // namespace Tidewater
