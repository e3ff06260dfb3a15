/*
 * Watches the connection as a chain of steps, each of which schedules the next through After.
 * Check repeats while online; a failure leads to Recheck, then LostCheck and the popup, until
 * OnReconnected returns to Check.
 */
#include "core/network/internet_connection_manager.h"

#include "core/commands/flow.h"
#include "platform/device/device.h"
#include "platform/runtime/log.h"

namespace Tidewater {
namespace {

constexpr float kOnlineCheckSeconds = 5;
constexpr float kSecondsBeforeIcon = 15;
// Counted from the icon, so the popup comes 15 + 45 = 60 seconds after the first failed check.
constexpr float kSecondsBeforePopup = 45;

}  // namespace

using InternetAccess::HasInternetAccess;

bool InternetAccess::HasInternetAccess() {
    if (Device::IsReachable()) return true;
    Log::Warning("Cant connect to Internet");
    return false;
}

void InternetConnectionManager::Init(CommandFactory showConnectionLostPopup) {
    _showConnectionLostPopup = std::move(showConnectionLostPopup);
    // Steps still waiting from an earlier Init are bound to the old life, so two chains do not run
    // side by side.
    _watcher.BeginNewLife();
    Check();
}

CommandPtr InternetConnectionManager::GetCheckInternetOnStartCommand(CommandFactory showNoInternetPopup) {
    return While(Bind([showNoInternetPopup] { return !HasInternetAccess() && showNoInternetPopup; }),
                 Bind([showNoInternetPopup] { return Consecutive({showNoInternetPopup(), OneFrame()}); }));
}

void InternetConnectionManager::Check() {
    if (HasInternetAccess()) return After(Delay(kOnlineCheckSeconds), &InternetConnectionManager::Check);
    After(Delay(kSecondsBeforeIcon), &InternetConnectionManager::Recheck);
}

void InternetConnectionManager::Recheck() {
    // Back before the icon was announced, so there is no event to take back.
    if (HasInternetAccess()) return Check();
    _onFirstCheckFailedReach.Invoke(true);
    After(Delay(kSecondsBeforePopup), &InternetConnectionManager::LostCheck);
}

void InternetConnectionManager::LostCheck() {
    if (HasInternetAccess()) return OnReconnected();
    After(_showConnectionLostPopup(), &InternetConnectionManager::OnPopupClosed);
}

void InternetConnectionManager::OnPopupClosed() {
    if (HasInternetAccess()) return OnReconnected();
    // Lets a frame pass before the popup can return, even if it closed at once.
    After(OneFrame(), &InternetConnectionManager::LostCheck);
}

void InternetConnectionManager::OnReconnected() {
    _onFirstCheckFailedReach.Invoke(false);
    Check();
}

void InternetConnectionManager::After(CommandPtr wait, Step step) {
    StartFlow(std::move(wait), _watcher.BindToLife([this, step] {
        // Once the factory is empty no step runs, and so none schedules another.
        if (_showConnectionLostPopup) (this->*step)();
    }));
}

}  // namespace Tidewater
