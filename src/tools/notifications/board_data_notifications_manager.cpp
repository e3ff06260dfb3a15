/*
 * Works out when a generator for the open tasks will be full and turns that into at most one
 * reminder. It gathers the unit types the tasks ask for, collects the board's generators for them,
 * and picks the one whose recharge ends soonest. It stores no results between calls, so the answer
 * follows the tasks, the board and the clock at the time of asking.
 */
#include "tools/notifications/board_data_notifications_manager.h"

#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "platform/runtime/clock.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {

// All three are kept by reference and must outlive the manager.
BoardDataNotificationsManager::BoardDataNotificationsManager(IBoardDataManager& boardData, const Tasks& availableTasks,
                                                             const IBoardElementsDataManagersContainer& elements)
    : _boardData(boardData), _availableTasks(availableTasks), _elements(elements) {}

std::vector<NotificationData> BoardDataNotificationsManager::GetNotificationsData() {
    std::vector<NotificationData> notifications;
    if (auto notification = GetActiveTaskGenRecharge()) notifications.push_back(std::move(*notification));
    return notifications;
}

std::optional<NotificationData> BoardDataNotificationsManager::GetActiveTaskGenRecharge() const {
    // The first level asked for of each type, in the order of the tasks and their items.
    std::vector<std::pair<UnitType, int>> needed;
    for (const ToDoListTaskData* task : _availableTasks.Value()) {
        for (const ElementItemCountingServerData& item : task->TaskItemsData.ElementItems) {
            if (std::ranges::none_of(needed, [&item](const auto& entry) { return entry.first == item.UnitType; }))
                needed.emplace_back(item.UnitType, item.UnitLevel());
        }
    }
    std::vector<BoardUnitGenerator> candidates;
    for (const auto& [unitType, level] : needed) {
        // Lower levels are asked for too, and one generator can come up for several of them; the
        // check on unit and drop type keeps it from being listed twice.
        for (int targetLevel = 0; targetLevel <= level; ++targetLevel) {
            for (BoardUnitGenerator& generator : _boardData.GetUnitGenerators(unitType, targetLevel)) {
                const bool isKnown = std::ranges::any_of(candidates, [&generator](const BoardUnitGenerator& known) {
                    return known.Unit == generator.Unit && known.DropType == generator.DropType;
                });
                if (!isKnown) candidates.push_back(std::move(generator));
            }
        }
    }
    const DateTime now = Clock::Now();
    const MergeableStorableData* nearest = nullptr;
    DateTime nearestFullTime;
    for (const BoardUnitGenerator& candidate : candidates) {
        // A unit that turns into the type, rather than dropping it, ends the search.
        if (!candidate.DropType) return std::nullopt;
        const MergeableDropData& dropData = candidate.Unit->GetMergeableDropData(*candidate.DropType);
        const DropsData& definition = _elements.GetBoardElementData(candidate.Unit->UnitType, candidate.Unit->Level)
                                          .GetDropsData(*candidate.DropType);
        const DateTime fullTime = dropData.RechargeDateTime.AddMinutes(definition.RechargeTime);
        // A recharge that began at 12:00 and takes 30 minutes ends at 12:30: at 12:25 it still
        // counts, at 12:26 it is less than five minutes away and is passed over. So is a generator
        // with drops left.
        if (fullTime < now.AddMinutes(5) || dropData.HasDropCount()) continue;
        if (!nearest || fullTime < nearestFullTime) {
            // The pointer stays valid because candidates holds the unit until the function
            // returns. On equal times the earlier candidate stays.
            nearest = candidate.Unit.get();
            nearestFullTime = fullTime;
        }
    }
    if (!nearest) return std::nullopt;
    return NotificationData{
        .Key = NotificationsKey::GeneratorRecharge,
        .TimeType = NotificationsTimeType::CallToAction,
        .FireDateTime = nearestFullTime,
        .AdditionalData =
            IBoardElementsDataManagersContainer::GetElementLocalization(nearest->UnitType, nearest->Level),
    };
}

}  // namespace Tidewater
