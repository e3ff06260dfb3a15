/*
 * Checks which recharging generator on the board gets a reminder and when it fires. The fixture
 * fills the element table, the task list and the board by hand, and Reminders then asks the
 * manager for its notifications.
 */
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/saves/board_data_manager.h"
#include "core/saves/data_manager.h"
#include "platform/runtime/clock.h"
#include "support/runtime_test.h"
#include "tasks/todo/todo_list_server_data.h"
#include "tools/notifications/board_data_notifications_manager.h"

namespace Tidewater {
namespace {

using enum UnitType;

class GeneratorReminder : public RuntimeTest {
protected:
    GeneratorReminder() {
        // Drop tables count levels from 1.
        toolbox.DoubleClickDropsData = {
            .DropElementsData = {{Wood, 1, {{1, 1}}}}, .DropsPerRecharge = 10, .RechargeTime = 30};
        // Has to follow the filling of the drop data above, since the braces copy the toolbox as
        // it stands.
        table.SetData({{Wood, {{}, {}}}, {Vase, {{}}}, {Toolbox, {toolbox, toolbox}}});
        // The list points at the fixture's own task, so later changes to it are seen without
        // setting the list again.
        tasks.Set({&task});
    }

    // A toolbox whose charge started that many minutes ago, with that many drops left.
    MergeableStorableDataPtr Generator(int level, double startedMinutesAgo, int dropsLeft) {
        auto unit = std::make_shared<MergeableStorableData>(Toolbox, level, 0, toolbox);
        MergeableDropData& drops = unit->GetMergeableDropData(DropType::DoubleClick);
        drops.DropsCount = dropsLeft;
        // A charge takes 30 minutes, so one started 10 minutes ago is full in 20.
        drops.RechargeDateTime = Clock::Now().AddMinutes(-startedMinutesAgo);
        return unit;
    }

    std::vector<NotificationData> Reminders(MergeableStorableDataList units) {
        boards.GetDataManagerLocal().UpdateBoardState(std::move(units), true);
        return reminder.GetNotificationsData();
    }

    DataManager store;
    BoardElementData toolbox;
    BoardElementsData table;
    BoardElementsDataManagersContainer elements{{&table}};
    BoardDataManagersContainer boards{store, elements};
    ToDoListTaskData task;
    UpdatingValue<std::vector<const ToDoListTaskData*>> tasks;
    // Declared last because it is built on the boards, the tasks and the elements above.
    BoardDataNotificationsManager reminder{boards.GetDataManager(), tasks, elements};
};

TEST_F(GeneratorReminder, NamesTheGeneratorThatTheTasksNeedWhenItIsFullAgain) {
    task.TaskItemsData.ElementItems = {{Wood, 1, 2}};
    // One will be full in three minutes and one still has drops: neither is worth a reminder.
    const auto reminders =
        Reminders({Generator(0, 27, 0), Generator(1, 25, 3), Generator(1, 10, 0), Generator(0, 0, 0)});
    // Two candidates remain, one with 20 minutes to go and one with 30, yet there is a single
    // reminder.
    ASSERT_EQ(reminders.size(), 1u);
    const NotificationData& reminder = reminders.front();
    EXPECT_EQ(reminder.Key, NotificationsKey::GeneratorRecharge);
    EXPECT_EQ(reminder.TimeType, NotificationsTimeType::CallToAction);
    EXPECT_FALSE(reminder.IsDayCountLimitIgnored);
    // Exact equality needs the clock to read the same as when the units were made.
    EXPECT_EQ(reminder.FireDateTime, Clock::Now().AddMinutes(20));
    EXPECT_EQ(reminder.AdditionalData, IBoardElementsDataManagersContainer::GetElementLocalization(Toolbox, 1));
}

TEST_F(GeneratorReminder, SaysNothingWhenNoTaskNeedsWhatTheBoardMakes) {
    // The toolbox drops Wood and nothing else, so no generator here serves this task.
    task.TaskItemsData.ElementItems = {{Vase, 1, 1}};
    EXPECT_TRUE(Reminders({Generator(0, 0, 0)}).empty());
    task.TaskItemsData.ElementItems = {{Wood, 1, 1}};
    // The task now fits, but one generator is full in two minutes and the other has four drops
    // left.
    EXPECT_TRUE(Reminders({Generator(0, 28, 0), Generator(0, 0, 4)}).empty());
}

}  // namespace
}  // namespace Tidewater
