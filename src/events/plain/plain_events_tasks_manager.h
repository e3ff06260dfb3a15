// The plain event's delivery tasks: which rows of the event's table are on offer (not done, not blocked, and the
// repeatable ones in loops once no primary task is left), the delivery itself, and which board units the offer needs.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "events/plain/plain_event_tables.h"
#include "events/plain_event_manager.h"
#include "tasks/tasks_base_data.h"

namespace Tidewater {

class BoardElementUnitsManager;
class IAnalyticsManager;
class IBoardDataManager;
class IInventoryDataManager;
class IUnitsQueueBaseManager;
class PlainEventActivationManager;
class PlainEventDataManager;
class PlainEventProgressManager;

class PlainEventsTasksManager final : public Object, public IPlainEventsTasksManager {
public:
    struct Services {
        PlainEventDataManager& data;
        PlainEventProgressManager& progress;
        IUnitsQueueBaseManager& unitsQueue;
        const IBoardDataManager& board;
        BoardElementUnitsManager& boardElementUnits;
        const IInventoryDataManager& inventory;
        IAnalyticsManager& analytics;
        const PlainEventAssetsDataContainer& assets;
        PlainEventActivationManager& activation;
    };

    explicit PlainEventsTasksManager(Services services);

    // In the order they were offered, as rows of the current table: its rows may be replaced meanwhile.
    std::vector<const PlainEventTasksServerData*> AvailableTasks() const { return GetTaskData(_availableTasks); }
    const ISafeAction<const CompletedTaskData&>& TaskCompleteAction() const { return _taskCompleteAction; }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return _onAnyTaskCompleted; }
    const PlainEventTasksServerData* GetTaskData(std::string_view id) const;
    // Of the rows the current table has, in the given order.
    std::vector<const PlainEventTasksServerData*> GetTaskData(const std::vector<std::string>& ids) const;
    // The delivery; nothing at all unless the row is on offer and its units are at hand.
    CommandPtr CheckTaskInteraction(const PlainEventTasksServerData& taskData);
    bool HasEnoughUnit(const ElementItemCountingServerData& itemData) const;
    int GetUnitsCount(const ElementItemCountingServerData& itemData) const;
    bool IsTaskValidForClaim(const PlainEventTasksServerData& task) const;
    bool HasAnyValidForClaim() const;
    bool IsUnitValidForTask(const KeystoneUnit& unit) const override;
    bool IsTaskCompleted(std::string_view id) const;
    void Dispose();

private:
    const PlainEventTasksServerDataContainer* Table() const;
    bool IsBlocked(const PlainEventTasksServerData& row) const;
    bool IsOnOffer(const PlainEventTasksServerData& row) const;
    void Offer(const PlainEventTasksServerData& row);
    void RefreshAvailableTasks();
    void RefillRepeatableTasks(const PlainEventTasksServerDataContainer& table);

    Services _services;
    std::vector<std::string> _availableTasks;
    SafeAction<const CompletedTaskData&> _taskCompleteAction;
    SafeAction<> _onAnyTaskCompleted;
};

}  // namespace Tidewater
