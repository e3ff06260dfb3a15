/*
 * Decides which delivery tasks of the running plain event are on offer and carries out a delivery.
 * _availableTasks holds the ids on offer and is rebuilt from the table and the saved progress at
 * construction, at each event start and after each delivery. When no primary task is left on
 * offer, the repeatable ones are kept going by resetting them. CheckTaskInteraction pays for a
 * task and returns the flow that takes the units, records the completion, refreshes the offer and
 * then tells the listeners.
 */
#include "events/plain/plain_events_tasks_manager.h"

#include <algorithm>

#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "economy/inventory/inventory_data_manager.h"
#include "events/plain/plain_event_activation_manager.h"
#include "events/plain/plain_event_analytics.h"
#include "events/plain/plain_event_progress_manager.h"
#include "tasks/board_element_units_manager.h"

namespace Tidewater {

PlainEventsTasksManager::PlainEventsTasksManager(Services services) : _services(std::move(services)) {
    // Subscribed and then called once directly, since an event that is already active may send no
    // further start. Without an active event the call changes nothing.
    _services.data.OnPlainEventStart().Subscribe(Bind(&PlainEventsTasksManager::RefreshAvailableTasks));
    RefreshAvailableTasks();
}

// Looked up anew at each call, so it follows the Index of the current settings. Null means that
// the event's pictures or tables are lacking.
const PlainEventTasksServerDataContainer* PlainEventsTasksManager::Table() const {
    const auto assets = _services.assets.GetData(_services.data.Data().SettingsData.Index());
    return assets ? assets->TasksServerData : nullptr;
}

const PlainEventTasksServerData* PlainEventsTasksManager::GetTaskData(std::string_view id) const {
    const auto* table = Table();
    return table ? table->GetDataById(id) : nullptr;
}

// Keeps the order of the ids; the result can be shorter than the list given.
std::vector<const PlainEventTasksServerData*> PlainEventsTasksManager::GetTaskData(
    const std::vector<std::string>& ids) const {
    std::vector<const PlainEventTasksServerData*> rows;
    // Saved ids that the current table lacks are passed over.
    for (const std::string& id : ids) {
        if (const auto* row = GetTaskData(id)) rows.push_back(row);
    }
    return rows;
}

bool PlainEventsTasksManager::IsTaskCompleted(std::string_view id) const {
    return _services.data.Data().PlainEventTasksData.IsTaskCompleted(id);
}

// "0" stands for no blocker; beside a real one it blocks for good, as the tables have it.
bool PlainEventsTasksManager::IsBlocked(const PlainEventTasksServerData& row) const {
    const auto& blockers = row.BlockersId;
    // An empty list and {"0"} leave the row free; {"a", "b"} blocks it until both tasks are
    // completed.
    const bool hasReal = std::ranges::any_of(blockers, [](const std::string& id) { return id != "0"; });
    return hasReal && std::ranges::any_of(blockers, [this](const std::string& id) { return !IsTaskCompleted(id); });
}

bool PlainEventsTasksManager::IsOnOffer(const PlainEventTasksServerData& row) const {
    return std::ranges::find(_availableTasks, row.ID) != _availableTasks.end();
}

// Doesn't look for duplicates, so callers must make sure that the row is not on offer yet. The
// start is saved only once, however often the offer is rebuilt.
void PlainEventsTasksManager::Offer(const PlainEventTasksServerData& row) {
    _availableTasks.push_back(row.ID);
    if (_services.data.Data().PlainEventTasksData.IsTaskNotStarted(row.ID)) _services.data.AddStartedTaskId(row.ID);
}

void PlainEventsTasksManager::RefreshAvailableTasks() {
    const auto* table = Table();
    // Returns before the clear, so the previous offer stays in the list while no event is active.
    if (!_services.activation.IsActive() || !table) return;
    _availableTasks.clear();
    for (const auto& row : table->TaskItems()) {
        if (!IsTaskCompleted(row.ID) && !IsBlocked(row)) Offer(row);
    }
    const auto offered = AvailableTasks();
    // Secondary tasks don't count here: with only those left, the repeatable ones are still
    // refilled.
    const bool hasPrimary =
        std::ranges::any_of(offered, [](const auto* row) { return row->TaskType == PlainEventTaskType::Primary; });
    if (!hasPrimary) RefillRepeatableTasks(*table);
}

void PlainEventsTasksManager::RefillRepeatableTasks(const PlainEventTasksServerDataContainer& table) {
    // One reset at most: a table whose repeatable rows are all blocked offers none, rather than looping for ever.
    for (int pass = 0; pass < 2; ++pass) {
        // The refresh has already offered the open repeatable rows, so the first pass mainly finds
        // out whether there are any. If A and B are both completed, it finds none, resets them,
        // and the second pass offers those that are open again.
        for (const PlainEventTasksServerData* row : table.GetRepeatableTasksData()) {
            if (!IsTaskCompleted(row->ID) && !IsBlocked(*row) && !IsOnOffer(*row)) Offer(*row);
        }
        if (std::ranges::any_of(AvailableTasks(),
                                [](const auto* row) { return row->TaskType == PlainEventTaskType::Repeatable; }))
            return;
        if (pass == 0) _services.data.ResetRepeatableTasks();
    }
}

// Units on the board and in the inventory count alike.
int PlainEventsTasksManager::GetUnitsCount(const ElementItemCountingServerData& itemData) const {
    return _services.board.GetUnitsCount(itemData.UnitType, itemData.UnitLevel()) +
           _services.inventory.GetUnitsCount(itemData);
}

bool PlainEventsTasksManager::HasEnoughUnit(const ElementItemCountingServerData& itemData) const {
    return GetUnitsCount(itemData) >= itemData.UnitCount;
}

bool PlainEventsTasksManager::IsTaskValidForClaim(const PlainEventTasksServerData& task) const {
    // A task that asks for no units passes.
    return std::ranges::all_of(task.TaskItemsData.ElementItems,
                               [this](const auto& item) { return HasEnoughUnit(item); });
}

bool PlainEventsTasksManager::HasAnyValidForClaim() const {
    const auto offered = AvailableTasks();
    return std::ranges::any_of(offered, [this](const auto* row) { return IsTaskValidForClaim(*row); });
}

// Tells whether some task on offer asks for this type and level, whether or not the player already
// holds enough of them. Locked units never match.
bool PlainEventsTasksManager::IsUnitValidForTask(const KeystoneUnit& unit) const {
    const MergeableStorableData& data = unit.Data();
    if (!data.IsUnlocked() || !_services.activation.IsActive()) return false;
    const auto offered = AvailableTasks();
    return std::ranges::any_of(offered, [&data](const auto* row) {
        return std::ranges::any_of(row->TaskItemsData.ElementItems,
                                   [&data](const auto& item) { return item.Matches(data.UnitType, data.Level); });
    });
}

CommandPtr PlainEventsTasksManager::CheckTaskInteraction(const PlainEventTasksServerData& taskData) {
    // A second tap while the item hides would pay the rewards and the experience again.
    if (!IsOnOffer(taskData) || !IsTaskValidForClaim(taskData)) return Action();
    // The reward units are queued during this call, before the returned flow runs; the experience
    // is paid as its first step.
    for (const auto& reward : taskData.RewardsData.ElementItems) {
        _services.unitsQueue.AddUnit(reward.UnitType, reward.UnitLevel());
    }
    // A copy: the table's rows may be replaced while the flow runs.
    const auto task = std::make_shared<const PlainEventTasksServerData>(taskData);
    // Off the offer at once, so that nothing delivers it twice while the flow runs.
    std::erase(_availableTasks, task->ID);
    return Consecutive({
        _services.progress.IncrementProgress(task->RewardXp),
        Action(Bind([this, task] {
            _services.boardElementUnits.RemoveTaskUnitItems(task->TaskItemsData);
            // Has to be saved before the refresh, which would otherwise put this task back on
            // offer.
            _services.data.AddCompletedTaskId(task->ID);
            RefreshAvailableTasks();
        })),
        OneFrame(),
        Action(Bind([this, id = task->ID] {
            // Sent a frame after the refresh, so listeners that ask for the available tasks get
            // the new offer.
            _taskCompleteAction.Invoke(CompletedTaskData{id, true});
            _onAnyTaskCompleted.Invoke();
            using namespace PlainEventAnalyticsUtil;
            // Read after the refresh, so the loop count takes in a reset that this very delivery
            // brought about.
            const PlainEventData& data = _services.data.Data();
            Send(_services.analytics, EventAnalyticsText::Task,
                 {{ParameterAnalyticsText::Title, data.SettingsData.ID()},
                  {ParameterAnalyticsText::TaskId, id},
                  {ParameterAnalyticsText::Loop, std::to_string(data.PlainEventTasksData.RepeatableTasksResetCount)}});
        })),
    });
}

void PlainEventsTasksManager::Dispose() {
    // The subscription calls into this object, so it has to end before the manager does.
    _services.data.OnPlainEventStart().UnsubscribeAll(*this);
}

}  // namespace Tidewater
