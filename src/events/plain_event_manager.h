// The plain event with its delivery tasks, as the rest of the game sees it.
#pragma once

#include "core/commands/command.h"
#include "core/events/safe_action.h"
#include "core/game_flow/game_flow_manager.h"
#include "economy/notifications/notification_data.h"
#include "platform/runtime/enum.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace Tidewater {

class IItemViewAssetsManager;
class KeystoneUnit;

// What the event's views on a board need of that board.
struct PlainEventBoardServices {
    const IItemViewAssetsManager& itemViews;
};

NAMED_ENUM(PlainEventAvailableState, Start, End)

class IPlainEventsTasksManager {
public:
    virtual ~IPlainEventsTasksManager() = default;

    virtual bool IsUnitValidForTask(const KeystoneUnit& unit) const = 0;
    virtual const ISafeAction<>& OnAnyTaskCompleted() const = 0;
};

// Both it and its activation take their turn after each completed to-do task. It announces the next event's start.
class IPlainEventManager : public IGameFlowManagerSupportable, public INotificationsSupportable {
public:
    virtual IGameFlowManagerSupportable& ActivationManager() = 0;
    virtual IPlainEventsTasksManager& TasksManager() = 0;
    // Of the event started last.
    virtual std::string EventId() const = 0;
    // Opens the popup that presents the event, and completes when it closes.
    virtual CommandPtr GetShowcaseCommand(PlainEventAvailableState state) = 0;
    virtual void ShowProgressPopup() = 0;

    // The board HUD's event button, on every board, and its task panel, on the main board only (null elsewhere).
    virtual void InitBoardViews(Node& button, Node* tasksPanel, const PlainEventBoardServices& services) = 0;
    virtual void DisposeBoardViews(Node& button, Node* tasksPanel) = 0;
    // When the board's task views are refreshed.
    virtual void UpdateTasksPanel(Node& tasksPanel) = 0;
};

}  // namespace Tidewater
