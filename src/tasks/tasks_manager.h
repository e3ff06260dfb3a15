// Opens the tasks popup, with a tab for the to-do list and one for the daily tasks.
#pragma once

#include "tasks/task_type_base_manager.h"

namespace Tidewater {

class IPopupManager;
class Popup;

class ITasksManager {
public:
    virtual ~ITasksManager() = default;

    // It opens on the daily tasks, whichever tab is named.
    virtual Popup& ShowTasksPopup(TaskTabType taskTabType, bool isValidCheckNewItems = true) = 0;
};

class TasksManager final : public Object, public ITasksManager {
public:
    TasksManager(IPopupManager& popupManager, ITaskTabSource& todoListManager, ITaskTabSource& dailyTaskManager)
        : _popupManager(popupManager), _todoListManager(todoListManager), _dailyTaskManager(dailyTaskManager) {}

    Popup& ShowTasksPopup(TaskTabType taskTabType, bool isValidCheckNewItems = true) override;

private:
    IPopupManager& _popupManager;
    ITaskTabSource& _todoListManager;
    ITaskTabSource& _dailyTaskManager;
};

}  // namespace Tidewater
