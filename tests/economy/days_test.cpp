/*
 * Plays a short table of days through the manager, the bar and the gift's presentation. The
 * fixture completes tasks in order, fills the bar, runs the day-end flow and then compares texts,
 * balances, queued units and reports. The day manager and the bar are built in Start, so a test
 * can complete tasks beforehand to imitate an older save, or call it again to imitate a restart.
 * Progress lives in the store and the to-do list, which both outlast the manager.
 */
#include "economy/economy_test.h"
#include "platform/text/label.h"
#include "tasks/days/day_progress_container.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/task_reward_animation_item.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

// On the shipped tasks: a day of four, and a last day of two that has no half-way gift.
class Days : public EconomyTest {
protected:
    Days() {
        const char* half = R"({"Coins":"7"})";
        const char* end =
            R"({"Crystals":"3","RewardData":{"ElementItems":[{"UnitType":"Diamonds","UnitLevel":1,"UnitCount":1},)"
            R"({"UnitType":"Drawer","UnitLevel":2,"UnitCount":2}]}})";
        // The columns are read side by side: the first day takes 4 tasks and the second 2. An
        // empty object as the second half reward means that day has no gift half way.
        table.SetTable({{{"Day", {"1", "2"}},
                         {"Duration", {"4", "2"}},
                         {"Day end Rewards", {end, end}},
                         {"Half progress Rewards", {half, "{}"}}}});
        // Tasks marked as not belonging to a day would not advance the bar, so they are left out.
        // The tests take the rest by index.
        for (const auto& row : rows.TodoListData()) {
            if (!row.IsNotBelongDay) mainTasks.push_back(row.ID);
        }
    }

    void Start() {
        days.emplace(DayProgressManager::Services{sound, data, queue, currencies, analytics, report, elementViews, rows,
                                                  todo, gift, blocker});
        // The bar works on the manager just built, so it has to be initialised again after each
        // emplace.
        bar.Init(sound, *days, rewardFactory);
    }
    void CompleteNextTask() {
        // The number of tasks completed so far is the index of the next one. This holds as long as
        // tests complete tasks from this list in order.
        todo.Complete(mainTasks.at(todo.data.TasksData.size()));
        StartFlow(bar.GetFillProgressCommand(0.3f));
        const CommandPtr flow = StartFlow(DayEndFlowManager(*days, Bind([this] { return &bar; })).CheckDayEnd(false));
        // Two seconds in, the gift stands in the middle and its heading can be read. The following
        // ten let the flow finish, after which the blocker must have been released.
        RunSeconds(2);
        shownTitle = GiftTitle();
        RunSeconds(10);
        EXPECT_TRUE(flow->IsComplete());
        EXPECT_FALSE(blocker.IsBlocked().Value());
    }
    std::string BarText() const {
        return bar.Require<Label>("DayText").Text() + " " + bar.Require<Label>("Track/Label").Text();
    }
    bool BarShows(std::string_view name) const { return bar.Require(name).IsActiveInHierarchy(); }
    // What the gift's presentation is headed with while it stands in the middle: the day's banner, letter by letter,
    // or the caption of another gift.
    std::string GiftTitle() const {
        // A hidden gift has no title, so a task that brings nothing leaves the text empty.
        if (!gift.IsActiveSelf()) return "";
        std::string title;
        if (gift.Require("DayCompleted").IsActiveSelf()) {
            for (const Node* letter : gift.Require("Letters").Children()) title += letter->Require<Label>().Text();
        }
        if (gift.Require("Caption").IsActiveSelf()) title += gift.Require<Label>("Caption/Text").Text();
        return title;
    }

    const ToDoListServerData& rows = sheets.GetData<ToDoListServerData>();
    Strings mainTasks;
    DayProgressDataContainer table;
    DayProgressDataManager data{store, table};
    TaskRewardAnimationItem& gift = Instantiate<TaskRewardAnimationItem>("Tasks/TaskRewardAnimation", &canvas);
    DayProgressContainer& bar = Instantiate<DayProgressContainer>("Economy/DayProgressContainer", &canvas);
    std::optional<DayProgressManager> days;
    // Of the last task's gift, if it brought one.
    std::string shownTitle;
};

TEST_F(Days, PayHalfWayAndAtTheEndAndThenBeginAgain) {
    Start();
    // Each task of the first day adds a quarter. The second reaches half way and pays 7 coins, 100
    // to 107, and its gift leaves the bar. The fourth ends the day, so the bar already reads Day 2
    // at zero, still without a half-way gift because that day has none.
    for (auto [text, coins, hasHalfGift, title] : {std::tuple{"Day 1 25.00%", 100, true, ""},
                                                   {"Day 1 50.00%", 107, false, "Halfway through the day!"},
                                                   {"Day 1 75.00%", 107, false, ""},
                                                   {"Day 2 00.00%", 107, false, "Day complete!"}}) {
        CompleteNextTask();
        EXPECT_EQ(shownTitle, title) << text;
        EXPECT_EQ(BarText(), text);
        EXPECT_EQ(Coins(), coins) << text;
        EXPECT_EQ(BarShows("HalfGift"), hasHalfGift) << text;
        EXPECT_TRUE(BarShows("DayEndGift")) << text;
    }
    EXPECT_EQ(Crystals(), 103);
    // Levels in the table start at one and in the queue at zero, so Drawer 2 becomes Drawer 1. A
    // count of 2 makes two entries.
    EXPECT_THAT(Queued(), ElementsAre("Diamonds 0", "Drawer 1", "Drawer 1"));
    // The balances reported with the new day already contain the finished day's 7 coins and 3
    // crystals.
    EXPECT_THAT(Reported("day started"),
                ElementsAre("Amplitude: day=2 SoftCurrencyBalance=107 HardCurrencyBalance=103"));
    EXPECT_THAT(Reported("Day_1_Completed"), ElementsAre("Firebase:", "AppsFlyer:"));
}

TEST_F(Days, AnOldSaveSkipsItsFinishedDaysUnpaidAndNothingFollowsTheLast) {
    // Five tasks done before the manager exists: four fill the first day and the fifth is half of
    // the second. The first day's 3 crystals are not paid afterwards.
    for (int i = 0; i < 5; ++i) todo.Complete(mainTasks[i]);
    Start();
    EXPECT_EQ(BarText(), "Day 2 50.00%");
    EXPECT_EQ(Crystals(), 100);

    // The first call finishes the second day and pays its 3 crystals. The next one completes a
    // task when no day is left, and it must change nothing.
    CompleteNextTask();
    CompleteNextTask();
    Start();
    EXPECT_EQ(Crystals(), 103);
    // The skipped day counts as completed too: one skipped and one paid make 2.
    EXPECT_EQ(data.Data().CompletedDays.Value(), 2);
    EXPECT_FALSE(BarShows("Bar"));
}

}  // namespace
}  // namespace Tidewater
