// The short event with its mini board, as the rest of the game sees it.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "core/game_flow/game_flow_manager.h"
#include "economy/notifications/notification_data.h"
#include "locations/game_location.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace Tidewater {

class InputManager;

class IShortEventGameplayManager {
public:
    virtual ~IShortEventGameplayManager() = default;

    virtual const IUpdatingValue<bool>& IsGameplayOpen() const = 0;
    // Each location tells the event where its board would open.
    virtual void SetSceneData(InputManager& inputManager, GameLocationDataPtr locationData) = 0;
};

// Both it and its activation take their turn after each completed to-do task. It announces the next event's start.
class IShortEventManager : public IGameFlowManagerSupportable, public INotificationsSupportable {
public:
    virtual IGameFlowManagerSupportable& ActivationManager() = 0;
    virtual IShortEventGameplayManager& ShortEventGameplayManager() = 0;
    virtual bool IsActive() const = 0;
    // The chance, in percent, that a generator's drop also gives an event item; and a draw of that item's level.
    virtual int ElementDropChance() const = 0;
    virtual int GetElementLevelBySignificance() = 0;
    // Queues an item of that level for the event's board.
    virtual CommandPtr OnShortEventItemClaim(int level) = 0;

    // The garden's two event buttons, and the board's event panel, by their nodes.
    virtual void InitHudButtons(Node& mainButton, Node& announceButton) = 0;
    virtual void DisposeHudButtons(Node& mainButton, Node& announceButton) = 0;
    virtual void InitBoardPanel(Node& panel) = 0;
    virtual void DisposeBoardPanel(Node& panel) = 0;
    // The panel's nod when an item lands in it.
    virtual CommandPtr PlayOnItemCollect(Node& panel) = 0;
};

}  // namespace Tidewater
