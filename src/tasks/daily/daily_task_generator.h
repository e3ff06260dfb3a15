// Makes the six tasks of a day. The first set is fixed. Later ones are drawn from the sheet of reward boxes, among the
// elements that the player can produce, and lean towards boxes that help with the active to-do tasks.
#pragma once

#include "core/logger.h"
#include "tasks/daily/daily_task_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {

class IBoardDataManager;
class IBoardElementsDataManagersContainer;
class IInventoryDataManager;

// A reward box, and what a task that pays it may ask for.
struct DailyTaskBoxServerData {
    Tidewater::UnitType UnitType{};
    ElementItemCountingDataArray Elements;
};

class DailyTaskServerDataContainer final : public SheetData {
public:
    const std::vector<DailyTaskBoxServerData>& Data() const { return _boxesServerData; }
    void SetData(std::vector<DailyTaskBoxServerData> rows) { _boxesServerData = std::move(rows); }

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<DailyTaskBoxServerData> _boxesServerData;
};

namespace DailyTaskStackGeneratorManager {

std::vector<DailyTaskData> GetTasks();

}

class DailyTaskGeneratorManager {
public:
    struct Services {
        const IUpdatingValue<ToDoTaskList>& activeTasks;
        const IBoardDataManager& board;
        const IInventoryDataManager& inventory;
        const IBoardElementsDataManagersContainer& elements;
        // The main board's types that a task may ask for.
        std::vector<UnitType> validTypes;
        const DailyTaskServerDataContainer& sheet;
    };

    explicit DailyTaskGeneratorManager(Services services) : _services(std::move(services)) {}

    // Three ordinary tasks and three for rare types. A position that finds nothing gets the default task.
    std::vector<DailyTaskData> GetTasks();

private:
    struct Attempt {
        std::optional<DailyTaskData> task;
        std::string text;
    };

    int NewtTaskIndex() const { return static_cast<int>(_generatedTasksList.size()) + 1; }
    Attempt GetTaskByRule();
    Attempt TryGetTask(const std::vector<UnitType>& taskTypes, const std::vector<UnitType>& rewardTypes,
                       bool isSteered) const;
    bool IsWantedType(UnitType type) const;
    bool IsWantedBox(UnitType boxType) const;
    bool IsNeededByToDoTask(UnitType type) const;
    std::vector<UnitType> GetRequiredTypes(bool includeRareItems) const;
    std::vector<UnitType> GetAvailable(std::vector<UnitType> types) const;
    bool IsAvailableType(UnitType type) const;
    bool IsTooEasy(const ElementItemCountingServerData& candidate) const;
    void LogSheet() const;

    Services _services;
    std::vector<DailyTaskData> _generatedTasksList;
    ConsoleOutDebugLogUtil _log{"DailyTaskGeneratorManager"};
};

}  // namespace Tidewater
