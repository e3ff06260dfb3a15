/*
 * Keeps the saved record of to-do tasks: which were started, which were completed and which are
 * active. Each change goes into the local data first, then SaveData, and the events fire last, so
 * a listener reads state that is already updated. Completion also marks the task's decors as
 * available.
 */
#include "tasks/todo/todo_list_data_manager.h"

#include "tasks/todo/decor_packs.h"

namespace Tidewater {

TodoListDataManager::TodoListDataManager(IDataManager& store, IDecorPacks& metaSceneDataManager)
    : BaseDataManager(store, {"TodoListDataManager", "", {"ToDoListData", "TodoListDataManager_ToDoListData"}}),
      _metaSceneDataManager(metaSceneDataManager) {
    LoadData();
}

void TodoListDataManager::AddStartedId(const std::string& questID) {
    // Adds without looking for an existing entry, so the caller checks IsTaskNotStarted first, as
    // SetAvailableTasks does.
    LocalData().TasksData.push_back({.ID = questID});
    SaveData();
    _onAnyTaskStarted.Invoke();
}

void TodoListDataManager::AddCompletedId(const std::string& taskId) {
    std::vector<TaskLocalData>& tasks = LocalData().TasksData;
    // A task can be completed without having been started, as in RecoverData. The entry is added
    // here because the search below dereferences its result unchecked.
    if (Data().IsTaskNotStarted(taskId)) tasks.push_back({.ID = taskId});
    std::ranges::find(tasks, taskId, &TaskLocalData::ID)->Complete();
    SaveData();

    for (const DecorPackPtr& pack : _metaSceneDataManager.GetDecorsInformationPackByQuestId(taskId)) {
        pack->MetaSceneZoneItemData->IsAvailable = true;
        _metaSceneDataManager.SaveMetaSceneZoneItemChanges();
    }
    // Comes after the decor loop, so listeners find the decors already available.
    _onAnyTaskCompleted.Invoke();
}

void TodoListDataManager::ChangeActiveTasks(std::vector<std::string> activeIDs) {
    LocalData().ActiveIds = std::move(activeIDs);
    SaveData();
}

}  // namespace Tidewater
