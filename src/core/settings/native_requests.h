#pragma once

namespace Tidewater::NativeRequestsUtil {

// Where the notification-permission flow would open the device's settings page of the app. There is no such page.
inline void OpenGameSettings() {}

}  // namespace Tidewater::NativeRequestsUtil
