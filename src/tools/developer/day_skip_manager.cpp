#include "tools/developer/day_skip_manager.h"

#include "core/commands/flow.h"
#include "meta/data/meta_scene_data_manager.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {

DaySkipManager::DaySkipManager(DayProgressManager& dayProgress, MetaSceneDataManager& metaSceneData,
                               TodoListManager& todoList, std::vector<CommandPtr> callbackCommands)
    : _dayProgress(dayProgress),
      _metaSceneData(metaSceneData),
      _todoList(todoList),
      _callbackCommands(std::move(callbackCommands)) {}

void DaySkipManager::SkipCurrentDay() {
    StartFlow(GetSkipCurrentDayCommand());
}

CommandPtr DaySkipManager::GetSkipCurrentDayCommand() {
    std::vector<CommandPtr> steps;
    // All are built before any runs, in the order of the day.
    for (const ToDoListTaskData* task : _dayProgress.GetCurrentDayTasksData()) {
        if (_todoList.IsTaskCompleted(task->ID)) continue;
        const std::vector<DecorPackPtr> packs = _metaSceneData.GetDecorsInformationPackByQuestId(task->ID);
        // A task without a decor completes all the same, with no look to choose.
        steps.push_back(_todoList.GetClaimCommand(*task, packs.empty() ? nullptr : packs.front(), true, true));
    }
    for (const CommandPtr& command : _callbackCommands) steps.push_back(Lazy(Bind([command] { return command; })));
    return Consecutive(steps, 1);
}

}  // namespace Tidewater
