/*
 * Turns the rows of the to-do sheet into task records and finds them again by id or position.
 * OnLoadComplete reads the rows, checks them together and only then stores them, so an exception
 * from either step leaves the earlier list in place. Lookups search the stored list in sheet
 * order.
 */
#include "tasks/todo/todo_list_server_data.h"

#include <set>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const RegisterSheet<ToDoListServerData> kToDoList("ToDoList");

// A blank cell gives a default-constructed T and never reaches Get.
template <class T>
T GetOrEmpty(const SheetRow& row, std::string_view column) {
    return IsBlank(row.Text(column)) ? T() : row.Get<T>(column);
}

std::vector<std::string> GetIds(const SheetRow& row, std::string_view column) {
    return GetOrEmpty<ElementItemCountingStringDataArray>(row, column).ElementItems;
}

// By its exact name, where a JSON value could also be a number or in another letter case.
ToDoListTaskType GetTaskType(const std::string& text) {
    for (ToDoListTaskType type : EnumValues<ToDoListTaskType>()) {
        if (EnumName(type) == text) return type;
    }
    throw std::invalid_argument("Unknown task type: " + text);
}

int GetTargetLevel(const std::string& text) {
    if (const auto level = ParseInt(text)) return *level;
    throw std::invalid_argument("Not a level: " + text);
}

ToDoListTaskData ReadTask(const SheetRow& row) {
    ToDoListTaskData task;
    task.ID = row.Text("ID");
    task.TaskType = GetTaskType(row.Text("Task Type"));
    task.Difficulty = row.Get<int>("Difficulty");
    task.AvailabilityDecorIds = GetIds(row, "Decor ID (Availability)");
    task.VariationDecorIds = GetIds(row, "Decor ID (Variation)");
    task.DecorsVisibilityData = GetOrEmpty<std::optional<DecorsVisibilityServerData>>(row, "Decors Visibility");
    // One y in either case is enough: "Yes" and "y" give true, "No" and an empty cell false.
    task.IsNotBelongDay = row.Text("Not belong Day").find_first_of("Yy") != std::string::npos;
    task.LocalizationKey = row.Text("Localization Key");
    task.BlockersId = GetIds(row, "Blocker ID");
    task.RewardXp = row.Get<double>("Reward Xp");
    task.RewardsData = GetOrEmpty<ElementItemCountingDataArray>(row, "Reward Elements");
    // "Task Data" holds a level for LevelUp and items for the rest, so the type must be read
    // first. A cell of "5" gives OneBasedTargetLevel 5 and thus TargetLevel() 4.
    if (task.TaskType == ToDoListTaskType::LevelUp) {
        task.OneBasedTargetLevel = GetTargetLevel(row.Text("Task Data"));
    } else {
        task.TaskItemsData = GetOrEmpty<ElementItemCountingDataArray>(row, "Task Data");
    }
    return task;
}

// A list that would strand the player: no task, one without an id or twice the same, a blocker that no task is, or a
// difficulty or level that no play reaches.
void CheckTasks(const std::vector<ToDoListTaskData>& tasks) {
    std::vector<std::string> ids;
    for (const ToDoListTaskData& task : tasks) ids.push_back(task.ID);
    CheckIds(ids, "The to-do list");
    // Filled from the whole sheet before the blockers are looked at, so a task may wait for one in
    // a later row.
    const std::set<std::string> known(ids.begin(), ids.end());
    for (const ToDoListTaskData& task : tasks) {
        for (const std::string& blocker : task.BlockersId) {
            // The blocker "0" passes without a task of that id.
            if (blocker != "0" && !known.contains(blocker))
                throw std::runtime_error(Format("Task {0} waits for {1}, which is no task", task.ID, blocker));
        }
        if (task.Difficulty < 0)
            throw std::runtime_error(Format("Task {0} has the difficulty {1}", task.ID, task.Difficulty));
        // Other types keep the struct's level 0, so just LevelUp is held to 1 or more.
        if (task.TaskType == ToDoListTaskType::LevelUp && task.OneBasedTargetLevel < 1)
            throw std::runtime_error(Format("Task {0} asks for level {1}", task.ID, task.OneBasedTargetLevel));
    }
}

}  // namespace

const ToDoListTaskData* ToDoListServerData::GetDataById(std::string_view id) const {
    // An unknown id gives the row count: with 3 rows, 3 < 3 fails and the answer is null. The
    // pointer leads into _todoListData, so it must not be used after the next SetData.
    const size_t index = GetIndexById(id);
    return index < _todoListData.size() ? &_todoListData[index] : nullptr;
}

int ToDoListServerData::GetIndexById(std::string_view id) const {
    return static_cast<int>(std::ranges::find(_todoListData, id, &ToDoListTaskData::ID) - _todoListData.begin());
}

void ToDoListServerData::OnLoadComplete(const SheetTable& table) {
    std::vector<ToDoListTaskData> rows;
    for (const SheetRow& row : table.Rows()) rows.push_back(ReadTask(row));
    CheckTasks(rows);
    SetData(std::move(rows));
}

}  // namespace Tidewater
