// Asks the player, at a good moment, for permission to send notifications.
#pragma once

#include "core/commands/command.h"
#include "core/events/safe_action.h"

namespace Tidewater {

class INotificationRequestManager {
public:
    virtual ~INotificationRequestManager() = default;

    virtual CommandPtr TryShowNotificationAllowPopup(bool callFromStoryline) = 0;
    // While a board is open: the event raised when all its generators have run out.
    virtual void SetGameplayData(const ISafeAction<>& onBoardGeneratorsExpire) = 0;
    virtual void RemoveGameplayData() = 0;
};

}  // namespace Tidewater
