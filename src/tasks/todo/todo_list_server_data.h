// The to-do sheet: one row for each task, in the order of the story.
#pragma once

#include "config/sheets/sheet_data.h"
#include "tasks/tasks_base_data.h"
#include "tasks/todo/decors_visibility.h"

namespace Tidewater {

NAMED_ENUM(ToDoListTaskType, Items, LevelUp)

struct ToDoListTaskData : TaskServerBaseData {
    // Zero-based, as the player's level is.
    int TargetLevel() const { return OneBasedTargetLevel - 1; }

    ToDoListTaskType TaskType = ToDoListTaskType::Items;
    int Difficulty = 0;
    // The decors that the task is about, and those whose look the player chooses after it.
    std::vector<std::string> AvailabilityDecorIds;
    std::vector<std::string> VariationDecorIds;
    // What appears and vanishes when the task is completed.
    std::optional<DecorsVisibilityServerData> DecorsVisibilityData;
    // A side task.
    bool IsNotBelongDay = false;
    // Under "ToDoList/".
    std::string LocalizationKey;
    int OneBasedTargetLevel = 0;
};

// Rows of the sheet, which outlives every manager.
using ToDoTaskList = std::vector<const ToDoListTaskData*>;

class ToDoListServerData final : public SheetData {
public:
    const std::vector<ToDoListTaskData>& TodoListData() const { return _todoListData; }
    void SetData(std::vector<ToDoListTaskData> rows) { _todoListData = std::move(rows); }
    // Null when no row has the id.
    const ToDoListTaskData* GetDataById(std::string_view id) const;
    // The number of rows when none has the id.
    int GetIndexById(std::string_view id) const;

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<ToDoListTaskData> _todoListData;
};

}  // namespace Tidewater
