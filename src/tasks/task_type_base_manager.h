// What the managers of all kinds of task share: they take units from the main board, and fill a tab of the tasks popup.
#pragma once

#include "core/logger.h"
#include "platform/runtime/fn.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {

class BoardElementUnitsManager;
class IBoardDataManager;

struct TaskBaseTabData {
    TaskBaseTabData(bool isFeatureActive, std::string unlockDataText)
        : IsFeatureActive(isFeatureActive), UnlockDataText(std::move(unlockDataText)) {}
    virtual ~TaskBaseTabData() = default;

    virtual Tidewater::TaskTabType TaskTabType() const = 0;

    // Otherwise the tab is locked, and its button shows the text.
    const bool IsFeatureActive;
    std::string UnlockDataText;
};

struct TaskTabRequest {
    std::shared_ptr<TaskBaseTabData> data;
    // Runs when the popup has closed on this tab.
    Callback onClosed;
};

class ITaskTabSource {
public:
    virtual ~ITaskTabSource() = default;

    virtual TaskTabRequest GetTaskTabData(bool isValidCheckNewItems) = 0;
};

class TaskTypeBaseManager : public Object, public virtual ITaskTabSource {
public:
    // From the board, or else from the inventory.
    void RemoveTaskUnitItems(const ElementItemCountingDataArray& elements);
    void RemoveTaskUnitItems(const ElementItemCountingServerData& element);

protected:
    TaskTypeBaseManager(std::string_view logTag, IBoardDataManager& boardDataManager,
                        BoardElementUnitsManager& boardElementUnitsManager)
        : _boardDataManager(boardDataManager),
          _boardElementUnitsManager(boardElementUnitsManager),
          _debugLogUtil(logTag) {}

    IBoardDataManager& _boardDataManager;
    BoardElementUnitsManager& _boardElementUnitsManager;
    ConsoleOutDebugLogUtil _debugLogUtil;
};

}  // namespace Tidewater
