// The plain event's settings, tables and saved record, on their own.
#include "config/sheets/server_data_container.h"
#include "core/saves/data_manager.h"
#include "events/plain/plain_event_data.h"
#include "events/plain/plain_event_tables.h"
#include "platform/json/mapper.h"
#include "platform/runtime/clock.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

// Exercises settings, sheet tables and the saved record without starting the game. The builders
// make settings, a one-row tasks sheet and a levels sheet, so that a test names just the cells it
// cares about. The record tests share a fixture in which settings of index 2 lead to the tables
// stored under "2". A levels table has to be filled before the event starts, because the start
// lays out the saved level entries from it. After that, experience, claims and deliveries go
// through the data manager, and the tests read the outcome back from its data.
PlainEventSettingsData Settings(DateTime start, float days = 10, int index = 2) {
    return PlainEventSettingsData({.ID = "Event", .Index = index, .StartDate = start, .DurationInDays = days});
}

// The columns of the tasks sheet, one row, with some cells changed.
SheetTable OneTask(const std::map<std::string, std::string>& changes) {
    // Keyed by column name, so a change replaces the default cell of that name or adds a new one.
    // The columns come out sorted by name, not in the order written here.
    std::map<std::string, std::string> cells{
        {"ID", "PE_A"},
        {"Task Type", "Repeatable"},
        {"Blocker ID", R"({"ElementItems":["0"]})"},
        {"Reward Xp", "25"},
        {"Task Data", R"({"ElementItems":[{"UnitType":"Vase","UnitLevel":3,"UnitCount":2}]})"},
        {"Reward Elements", R"({"ElementItems":[{"UnitType":"BronzeCoins","UnitLevel":1,"UnitCount":3}]})"}};
    for (const auto& [name, text] : changes) cells[name] = text;
    SheetTable table;
    for (const auto& [name, text] : cells) table.Columns.push_back({name, {text}});
    return table;
}

SheetTable Levels(std::vector<std::string> xp, std::vector<std::string> levels) {
    SheetTable table;
    // Sized from the levels before they are moved into the table below. The XP column keeps its
    // own length, so a test can make the two disagree.
    std::vector<std::string> rewards(levels.size(), R"({"RewardType":1,"CurrencyType":1,"Currency":"5"})");
    table.Columns = {{"Level", std::move(levels)}, {"XP", std::move(xp)}, {"Reward", std::move(rewards)}};
    return table;
}

using PlainEventSettings = RuntimeTest;

TEST_F(PlainEventSettings, RunFromTheirStartForTheirDays) {
    const DateTime now = Clock::Now();
    // The start counts as inside and the finish as outside: at minus 9.99 days about a quarter of
    // an hour of the ten days is left, at minus 10 nothing is.
    for (auto [start, isActive] :
         {std::pair{now.AddHours(1), false}, {now, true}, {now.AddDays(-9.99), true}, {now.AddDays(-10), false}}) {
        EXPECT_EQ(Settings(start).IsActive(), isActive) << start.ToString();
    }
    EXPECT_EQ(Settings(now).FinishDate(), now.AddDays(10));
    const PlainEventSettingsData none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Index(), 1);
    // An exact comparison, so it relies on the clock standing still between the reading at the top
    // and the making of the default settings.
    EXPECT_EQ(none.StartDate(), now.AddDays(-1));
}

TEST_F(PlainEventSettings, TheIndexIsAtLeastOneAndMayComeAsText) {
    // Zero and minus four are both raised to 1, while the text "2" is read as the number 2. The
    // raised value is also what gets written back, so a bad index does not survive a save.
    for (auto [text, index] :
         {std::pair{R"({"ID":"A","Index":0})", 1}, {R"({"ID":"A","Index":-4})", 1}, {R"({"ID":"A","Index":"2"})", 2}}) {
        const PlainEventSettingsData settings(FromJsonText<PlainEventSettingsDataSaveFormat>(text));
        EXPECT_EQ(settings.Index(), index) << text;
        EXPECT_EQ(settings.ToSaveFormat().Index, index) << text;
    }
}

using PlainEventSheets = RuntimeTest;

TEST_F(PlainEventSheets, ATaskRowReadsItsCellsAndABadCellFailsTheWholeSheet) {
    PlainEventTasksServerDataContainer tasks;
    tasks.SetTable(OneTask({}));
    ASSERT_EQ(tasks.TaskItems().size(), 1u);
    const PlainEventTasksServerData& row = tasks.TaskItems()[0];
    EXPECT_EQ(row.TaskType, PlainEventTaskType::Repeatable);
    EXPECT_THAT(row.BlockersId, ElementsAre("0"));
    EXPECT_EQ(row.RewardXp, 25);
    ASSERT_EQ(row.TaskItemsData.ElementItems.size(), 1u);
    EXPECT_EQ(row.TaskItemsData.ElementItems[0].UnitLevel(), 2) << "one-based in the sheet";
    EXPECT_EQ(tasks.GetRepeatableTasksData().size(), 1u);
    // Replaces the row of the first table. PE_B is the id that has to outlast the failing calls
    // below.
    tasks.SetTable(OneTask({{"ID", "PE_B"}, {"Task Type", "1"}}));
    EXPECT_EQ(tasks.GetDataById("PE_B")->TaskType, PlainEventTaskType::Secondary) << "a member's number";

    // One bad cell per call, under an id not used before: a name in the wrong case, cut-off JSON
    // in two columns and a word for a number. If a call kept its row before throwing, PE_C would
    // be found at the end.
    for (const auto& [column, text] : std::vector<std::pair<std::string, std::string>>{
             {"Task Type", "repeatable"}, {"Blocker ID", "{"}, {"Reward Xp", "many"}, {"Task Data", "[1"}}) {
        EXPECT_ANY_THROW(tasks.SetTable(OneTask({{"ID", "PE_C"}, {column, text}}))) << column << ": " << text;
    }
    SheetTable noType = OneTask({{"ID", "PE_C"}});
    // Takes the whole column away rather than emptying its cell: a sheet without a task type must
    // fail like one with an unreadable type.
    std::erase_if(noType.Columns, [](const SheetColumn& column) { return column.Name == "Task Type"; });
    EXPECT_ANY_THROW(tasks.SetTable(noType));
    EXPECT_TRUE(tasks.GetDataById("PE_B"));
    EXPECT_FALSE(tasks.GetDataById("PE_C"));
}

TEST_F(PlainEventSheets, TheLevelsSheetHasARowForEachExperienceCellAndTakesOnlyIntegers) {
    PlainEventProgressServerDataContainer levels;
    // Five experience cells against six levels give five rows, so the sixth level is dropped. The
    // sheet counts levels from 1 and Level() from 0, which makes the row of 50 experience level 4
    // and leaves level 5 unfound.
    levels.SetTable(Levels({"10", "20", "30", "40", "50"}, {"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(levels.GetMaxLevel(), 5);
    EXPECT_EQ(levels.Rewards()[4].Size, 50);
    EXPECT_EQ(levels.Rewards()[4].Level(), 4);
    ASSERT_TRUE(levels.FindLevel(2));
    EXPECT_EQ(levels.FindLevel(2)->Size, 30);
    EXPECT_FALSE(levels.FindLevel(5));
    EXPECT_EQ(levels.RowAt(9)->Size, 50) << "past the end, the last row";
    EXPECT_ANY_THROW(levels.SetTable(Levels({"10", "12.5"}, {"1", "2"})));
    // Still five, not one or two: the failed call left neither its good first row nor an empty
    // table behind.
    EXPECT_EQ(levels.GetMaxLevel(), 5);
}

class PlainEventRecord : public RuntimeTest {
protected:
    // The key is the text of the index that Settings() uses by default. Change one without the
    // other and the event would start from tables these tests do not fill.
    PlainEventTasksServerDataContainer& Tasks() { return sheets.GetData<PlainEventTasksServerDataContainer>("2"); }
    PlainEventProgressServerDataContainer& Table() {
        return sheets.GetData<PlainEventProgressServerDataContainer>("2");
    }
    // Gives every row a bar of 100 and no reward. It may be called again within a test to begin a
    // fresh record.
    void Start(int rows) {
        std::vector<PlainEventServerItemData> levels;
        for (int i = 1; i <= rows; ++i) levels.push_back({i, 100, ""});
        Table().SetData(levels);
        data.StartPlainEvent(Settings(Clock::Now()));
    }
    const PlainEventProgressData& Progress() const { return *data.Data().ProgressData; }
    std::string Saved() const { return ToJsonText(data.Data().ToSaveFormat()); }

    // Members are built in the order of declaration, so the store and the sheets must stand above
    // the objects constructed from them.
    CustomDataManager store;
    ServerDataContainer sheets;
    PlainEventAssetsDataContainer assets{sheets};
    PlainEventDataManager data{store, assets};
};

TEST_F(PlainEventRecord, AStartGivesAnUnclaimedEntryForEachRowAndAFreshBar) {
    Start(10);
    data.SetMaxProgress(100);
    // Fills the bar of 100 and leaves 50 over, so the second start has both a level and an archive
    // to clear.
    data.IncrementProgress(150, true, 9, 100);
    Start(10);
    EXPECT_EQ(Progress().Level().Value(), 0);
    EXPECT_EQ(Progress().Archive(), 0);
    ASSERT_EQ(Progress().LevelsData.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Progress().LevelsData[i]->OneBasedLevel, i + 1);
        EXPECT_FALSE(Progress().LevelsData[i]->IsClaimed.Value());
    }
    // A start adds to the list of events instead of replacing the last entry, and the newest one
    // stands at the back.
    EXPECT_EQ(data.Data().PlainEvents.size(), 2u);
    EXPECT_TRUE(data.Data().PlainEvents.back()->IsActive.Value());
}

TEST_F(PlainEventRecord, AFullBarLevelsUpOnceBelowTheTopAndKeepsTheRestInTheArchive) {
    // Level 1, with 50 of 60 in the bar.
    const auto atFiftyOfLevelOne = [this] {
        // The first ten fill a bar of 10 and bring level 1 with a new bar of 60; the next fifty
        // leave it ten short. The start at the top lets the helper run twice in one test.
        Start(10);
        data.SetMaxProgress(10);
        ASSERT_TRUE(data.IncrementProgress(10, true, 4, 60));
        ASSERT_FALSE(data.IncrementProgress(50, true, 4, 60));
        ASSERT_EQ(Progress().Current(), 50);
    };
    atFiftyOfLevelOne();
    // 50 + 30 is 80, and 60 of it pays for the level. The remaining 20 goes to the archive and not
    // into the new bar, which begins at 0 of 70.
    EXPECT_TRUE(data.IncrementProgress(30, true, 4, 70));
    EXPECT_EQ(Progress().Level().Value(), 2);
    EXPECT_EQ(Progress().Max(), 70);
    EXPECT_EQ(Progress().Current(), 0);
    EXPECT_EQ(Progress().Archive(), 20);

    // The same at the top level: the bar fills, and the rest waits.
    atFiftyOfLevelOne();
    // The third argument is the highest level. Here it equals the current one, so the call returns
    // false and the maximum of 60 stays.
    EXPECT_FALSE(data.IncrementProgress(30, true, 1, 70));
    EXPECT_EQ(Progress().Level().Value(), 1);
    EXPECT_EQ(Progress().Current(), 60);
    EXPECT_EQ(Progress().Archive(), 20);
}

TEST_F(PlainEventRecord, ReachedRewardsWaitUntilEachIsClaimed) {
    Start(10);
    data.SetMaxProgress(100);
    for (int i = 0; i < 3; ++i) data.IncrementProgress(100, true, 9, 100);
    ASSERT_EQ(Progress().Level().Value(), 3);
    for (int level = 0; level < 3; ++level) {
        EXPECT_TRUE(data.HasNotification()) << level;
        data.ClaimReward(level);
    }
    EXPECT_FALSE(data.HasNotification());
    EXPECT_FALSE(Progress().LevelsData[3]->IsClaimed.Value());
}

// The level stops at the last row's, so the last reward is earned by filling the last bar, not by a level-up.
TEST_F(PlainEventRecord, TheLastRewardIsEarnedOnceTheLastBarIsFull) {
    Start(3);
    data.SetMaxProgress(100);
    for (int i = 0; i < 2; ++i) data.IncrementProgress(100, true, 2, 100);
    ASSERT_EQ(Progress().Level().Value(), 2);
    for (int level = 0; level < 2; ++level) data.ClaimReward(level);
    // The amounts add up over the rounds: 0, 60, 100 and 150. The reward is earned at 100, and the
    // 50 beyond it must not take that back.
    for (const auto [amount, isEarned] : {std::pair{0, false}, {60, false}, {40, true}, {50, true}}) {
        data.IncrementProgress(amount, true, 2, 100);
        EXPECT_EQ(Progress().Level().Value(), 2) << "after " << amount;
        EXPECT_EQ(Progress().IsLevelReached(2), isEarned) << "after " << amount;
        EXPECT_EQ(data.HasNotification(), isEarned) << "after " << amount;
    }
    data.ClaimReward(2);
    EXPECT_FALSE(data.HasNotification());
}

TEST_F(PlainEventRecord, AResetOfTheLoopFreesOnlyTheDeliveredRepeatableTasks) {
    const auto row = [](std::string id, PlainEventTaskType type) {
        PlainEventTasksServerData task;
        task.ID = std::move(id);
        task.TaskType = type;
        return task;
    };
    // A started or completed task is passed on as a bare id, so its kind has to come from this
    // table.
    Tasks().SetData({row("P", PlainEventTaskType::Primary), row("R1", PlainEventTaskType::Repeatable),
                     row("R2", PlainEventTaskType::Repeatable), row("R3", PlainEventTaskType::Repeatable)});
    Start(3);
    for (const char* id : {"P", "R1", "R2", "R3"}) data.AddStartedTaskId(id);
    // R3 is started but not delivered, and P is delivered but not repeatable. Each lacks one of
    // the two conditions for being freed.
    for (const char* id : {"P", "R1", "R2"}) data.AddCompletedTaskId(id);
    data.ResetRepeatableTasks();
    std::vector<std::string> left;
    for (const TaskLocalData& task : data.Data().PlainEventTasksData.TasksData) left.push_back(task.ID);
    EXPECT_THAT(left, ElementsAre("P", "R3"));
    EXPECT_EQ(data.Data().PlainEventTasksData.RepeatableTasksResetCount, 1);
}

TEST_F(PlainEventRecord, WhatNamesNothingChangesNothing) {
    // Runs before any event has started, when there is nothing to complete.
    data.CompletePlainEvent();
    Start(3);
    data.AddStartedTaskId("P");
    const std::string before = Saved();
    data.AddCompletedTaskId("unknown");
    // Three rows give entries 0 to 2, so 7 lies past the end.
    data.ClaimReward(7);
    EXPECT_EQ(Saved(), before);
}

TEST_F(PlainEventRecord, AnEventIsUnavailableWithoutItsEntryOrLevels) {
    EXPECT_TRUE(assets.GetData(1));
    EXPECT_TRUE(assets.GetData(2));
    EXPECT_FALSE(assets.GetData(9)) << "no entry";
    // The same assets object found this event two lines earlier, so the levels are looked at on
    // each request and not once at construction.
    Table().SetData({});
    EXPECT_FALSE(assets.GetData(2)) << "no levels";
}

TEST_F(PlainEventRecord, TheTablesAreThoseOfThePlayersVariant) {
    ServerDataContainer variantB;
    variantB.Init(GoogleSheetType::B);
    const PlainEventAssetsDataContainer assetsB(variantB);
    auto& tableB = variantB.GetData<PlainEventProgressServerDataContainer>("2");
    ASSERT_NE(&tableB, &Table());
    // Seven differs from the first row of the other container, so the last check fails if both
    // variants share one table.
    tableB.SetData({{1, 7, ""}});
    ASSERT_TRUE(assetsB.GetData(2));
    EXPECT_EQ(assetsB.GetData(2)->ProgressServerData->Rewards()[0].Size, 7);
    EXPECT_NE(assets.GetData(2)->ProgressServerData->Rewards()[0].Size, 7);
}

}  // namespace
}  // namespace Tidewater
