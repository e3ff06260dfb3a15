// Reminds the player when the generator that the open tasks need next has filled up again.
#pragma once

#include "core/events/updating_value.h"
#include "economy/notifications/notification_data.h"

namespace Tidewater {

class IBoardDataManager;
class IBoardElementsDataManagersContainer;
struct ToDoListTaskData;

class BoardDataNotificationsManager final : public Object, public INotificationsSupportable {
public:
    // The to-do list's open tasks, in list order.
    using Tasks = IUpdatingValue<std::vector<const ToDoListTaskData*>>;

    BoardDataNotificationsManager(IBoardDataManager& boardData, const Tasks& availableTasks,
                                  const IBoardElementsDataManagersContainer& elements);

    // The generator-recharge reminder, or none.
    std::vector<NotificationData> GetNotificationsData() override;

private:
    std::optional<NotificationData> GetActiveTaskGenRecharge() const;

    IBoardDataManager& _boardData;
    const Tasks& _availableTasks;
    const IBoardElementsDataManagersContainer& _elements;
};

}  // namespace Tidewater
