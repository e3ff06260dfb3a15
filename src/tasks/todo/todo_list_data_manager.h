// The saved state of the to-do list. Many features open when one of its tasks is completed.
#pragma once

#include "core/events/safe_action.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {

class ITodoListDataManager {
public:
    virtual ~ITodoListDataManager() = default;

    virtual const TasksBaseData& Data() const = 0;
    virtual const ISafeAction<>& OnAnyTaskCompleted() const = 0;
};

}  // namespace Tidewater
