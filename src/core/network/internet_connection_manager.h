// The game needs the network. At start-up it waits for it; in play a lost connection is first an event, which the HUD
// shows as an icon, and after a minute a popup that keeps coming back. The popups are given as commands that end when
// the popup has closed; see ui/network/connection_popups.h.
#pragma once

#include "core/commands/command.h"
#include "core/events/safe_action.h"

namespace Tidewater {

namespace InternetAccess {

// Only asks the device, and logs a warning when the answer is no.
bool HasInternetAccess();

}  // namespace InternetAccess

class IInternetConnectionManager {
public:
    virtual ~IInternetConnectionManager() = default;
    // True when the connection has been gone for a while, and false when it is back.
    virtual const ISafeAction<bool>& OnFirstCheckFailedReach() const = 0;
};

class InternetConnectionManager final : public Object, public IInternetConnectionManager {
public:
    const ISafeAction<bool>& OnFirstCheckFailedReach() const override { return _onFirstCheckFailedReach; }

    // Starts the watcher afresh. It ends with the owner of the factory.
    void Init(CommandFactory showConnectionLostPopup);
    // Shows the popup again and again until the device is online. Without a popup it does not wait.
    CommandPtr GetCheckInternetOnStartCommand(CommandFactory showNoInternetPopup);

private:
    using Step = void (InternetConnectionManager::*)();

    void Check();
    void Recheck();
    void LostCheck();
    void OnPopupClosed();
    void OnReconnected();
    void After(CommandPtr wait, Step step);

    CommandFactory _showConnectionLostPopup;
    SafeAction<bool> _onFirstCheckFailedReach;
    // The steps belong to this object's present life.
    Object _watcher;
};

}  // namespace Tidewater
