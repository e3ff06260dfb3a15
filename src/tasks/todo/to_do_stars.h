// The stars over the decors of the place on show, as the to-do list and the day's end ask for them: a star for each
// active task whose decor stands there, and in the building a disabled one for the room tasks that come next. The
// estate shows them.
#pragma once

#include "core/commands/command.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {

class IToDoStarItemsManager {
public:
    virtual ~IToDoStarItemsManager() = default;

    // Refreshes the stars, or lets them all disappear.
    virtual CommandPtr ChangeStarsView(bool isEnabled, float duration) = 0;
    virtual CommandPtr ChangeToDoStarsVisibility(bool state) = 0;

    virtual bool IsToDoStarAvailable(const std::string& taskId) const = 0;
    // These do nothing when the task's decor is not in the place on show.
    virtual void TryAddToDoStarButton(const std::string& taskId) = 0;
    virtual void TryAddDisabledStarButtons(const ToDoListTaskData& task) = 0;
    virtual void TryRemoveToDoStarButton(const std::string& id) = 0;
    // Also hides them.
    virtual void ClearDisabledStarButtons() = 0;

    virtual CommandPtr DisableTaskStar(const std::string& taskDataId) = 0;
    virtual CommandPtr UpdateToDoStarButtonsState(float duration) = 0;
    virtual CommandPtr UpdateToDoStarButtonsIntractabilityState(bool isInteractable) = 0;
};

}  // namespace Tidewater
