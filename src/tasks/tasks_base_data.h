// What all kinds of task share: a row of configuration, and the saved state of a list. A task is not started (it has no
// record), on process, or completed.
#pragma once

#include <algorithm>

#include "board/engine/elements/element_item_counting.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

// The tabs of the tasks popup.
NAMED_ENUM(TaskTabType, ToDoTask, DailyTask)

struct TaskServerBaseData {
    std::string ID;
    // The tasks that must be completed first.
    std::vector<std::string> BlockersId;
    double RewardXp = 0;
    ElementItemCountingDataArray TaskItemsData;
    ElementItemCountingDataArray RewardsData;
};

struct TaskLocalData {
    void Complete() { IsCompleted = true; }
    std::string ToString() const;

    std::string ID;
    DateTime StartDateTimeTicks = Clock::Now();
    bool IsCompleted = false;
};
BOOST_DESCRIBE_STRUCT(TaskLocalData, (), (ID, StartDateTimeTicks, IsCompleted))

struct TasksBaseData {
    // Null for a task that has not started.
    const TaskLocalData* GetLocalTaskData(std::string_view id) const {
        const auto found = std::ranges::find(TasksData, id, &TaskLocalData::ID);
        return found == TasksData.end() ? nullptr : &*found;
    }
    bool IsTaskNotStarted(std::string_view id) const { return !GetLocalTaskData(id); }
    bool IsTaskLocked(std::string_view id) const { return IsTaskNotStarted(id); }
    bool IsTaskOnProcess(std::string_view id) const { return !IsTaskNotStarted(id) && !IsTaskCompleted(id); }
    bool IsTaskCompleted(std::string_view id) const {
        const TaskLocalData* task = GetLocalTaskData(id);
        return task && task->IsCompleted;
    }
    std::vector<std::string> GetCompletedIds() const;
    std::vector<std::string> GetOnProcessIds() const;
    // Gives a record to each task that is known only from StartedIds.
    void MigrateLegacyIds();

    // In the order in which they became active.
    std::vector<TaskLocalData> TasksData;
    // Of earlier versions: read, and written back unchanged.
    std::vector<std::string> StartedIds;
    std::vector<std::string> CompletedIds;
    // Those that the board's panel showed last.
    std::vector<std::string> ActiveIds;
};
BOOST_DESCRIBE_STRUCT(TasksBaseData, (), (TasksData, StartedIds, CompletedIds, ActiveIds))

struct CompletedTaskData {
    std::string ID;
    // Completed without its presentation, so no story plays.
    bool IsForceCompleted = false;
};

}  // namespace Tidewater
