/*
 * Sorts the saved task records into completed and on-process ids, and builds records from the
 * older lists of ids.
 */
#include "tasks/tasks_base_data.h"

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

std::vector<std::string> GetIds(const std::vector<TaskLocalData>& tasks, bool isCompleted) {
    std::vector<std::string> ids;
    for (const TaskLocalData& task : tasks) {
        if (task.IsCompleted == isCompleted) ids.push_back(task.ID);
    }
    return ids;
}

}  // namespace

std::string TaskLocalData::ToString() const {
    return Format("ID: {0}\nIsCompleted: {1}\nStartDateTime: {2}", ID, IsCompleted, StartDateTimeTicks);
}

std::vector<std::string> TasksBaseData::GetCompletedIds() const {
    return GetIds(TasksData, true);
}

std::vector<std::string> TasksBaseData::GetOnProcessIds() const {
    return GetIds(TasksData, false);
}

void TasksBaseData::MigrateLegacyIds() {
    for (const std::string& id : StartedIds) {
        // The test sees records added by this loop, so a repeated id gets one record and a second
        // run adds none. From StartedIds {a, b} and CompletedIds {b}, a becomes on process and b
        // completed.
        if (IsTaskNotStarted(id))
            TasksData.push_back({.ID = id, .IsCompleted = std::ranges::count(CompletedIds, id) > 0});
    }
}

}  // namespace Tidewater
