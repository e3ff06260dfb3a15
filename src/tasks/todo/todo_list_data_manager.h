// The saved state of the to-do list. Many features open when one of its tasks is completed.
#pragma once

#include "core/events/safe_action.h"
#include "core/saves/record_manager.h"
#include "economy/completed_tasks.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {

class IDecorPacks;

using ToDoListDataSaveFormat = TasksBaseData;

// Building from a saved record runs MigrateLegacyIds at once, so ids are migrated before other
// code reads them. A default-constructed record skips that step.
struct ToDoListData : TasksBaseData {
    ToDoListData() = default;
    explicit ToDoListData(const ToDoListDataSaveFormat& saved) : TasksBaseData(saved) { MigrateLegacyIds(); }
};

// Answers the completed-task question through Data(), so an implementer supplies the data and
// cannot change the rule, which is final.
class ITodoListDataManager : public ICompletedTasks {
public:
    virtual const TasksBaseData& Data() const = 0;
    bool IsTaskCompleted(std::string_view id) const final { return Data().IsTaskCompleted(id); }
};

class TodoListDataManager final : public BaseDataManager<ToDoListData, ToDoListDataSaveFormat>,
                                  public ITodoListDataManager {
public:
    TodoListDataManager(IDataManager& store, IDecorPacks& metaSceneDataManager);

    // Both bases have a Data(), and this override settles which one a call on the class means. The
    // qualified call is needed, since a plain Data() would call this method again without end.
    const TasksBaseData& Data() const override { return BaseDataManager::Data(); }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return _onAnyTaskCompleted; }
    const ISafeAction<>& OnAnyTaskStarted() const { return _onAnyTaskStarted; }

    void AddStartedId(const std::string& questID);
    // Also makes the task's decors available.
    void AddCompletedId(const std::string& taskId);
    // Replaces the whole list rather than adding to it, and invokes neither of the two events.
    void ChangeActiveTasks(std::vector<std::string> activeIDs);
    void ResetLocalData() { ResetData(); }

private:
    // Held by reference, so it must outlive this object.
    IDecorPacks& _metaSceneDataManager;
    SafeAction<> _onAnyTaskCompleted;
    SafeAction<> _onAnyTaskStarted;
};

}  // namespace Tidewater
