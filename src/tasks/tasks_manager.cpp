/*
 * Gathers a record from each task manager, opens one popup on both, and on its completion notifies
 * only the manager whose tab was open last.
 */
#include "tasks/tasks_manager.h"

#include "tasks/popup/tasks_popup.h"
#include "ui/popups/popups.h"

namespace Tidewater {

Popup& TasksManager::ShowTasksPopup(TaskTabType, bool isValidCheckNewItems) {
    const TaskTabRequest todo = _todoListManager.GetTaskTabData(isValidCheckNewItems);
    const TaskTabRequest daily = _dailyTaskManager.GetTaskTabData(isValidCheckNewItems);
    const AnyPopupData data = TasksPopupData{.TabsData = {todo.data, daily.data}, .CurrentTab = TaskTabType::DailyTask};
    Popup& popup = _popupManager.ShowPopup(PopupTypeOf<TasksPopup>(), data);
    // CurrentTab is read at completion, after TasksPopup has written its last tab there.
    popup.SetCompleteCallback(Bind([data, todo, daily] {
        (data.As<TasksPopupData>()->CurrentTab == TaskTabType::DailyTask ? daily : todo).onClosed();
    }));
    return popup;
}

}  // namespace Tidewater
