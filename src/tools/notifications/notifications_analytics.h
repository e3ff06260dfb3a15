// The analytics names of local notifications.
#pragma once

#include "platform/runtime/enum.h"

namespace Tidewater::NotificationsAnalyticsUtil {

// Ties the events and parameters of local notifications to their analytics texts, which AllEvents
// gathers for the events. The text need not match the identifier: BackGamePushNotification stands
// for "back game push notification", Key for "key", so renaming an identifier leaves its text
// alone.
NAMED_ENUM(EventAnalyticsText, PushNotificationRequest ENUM_TEXT("PushNotificationRequest"),
           BackGameNotificationState ENUM_TEXT("BackGameNotificationState"),
           BackGamePushNotification ENUM_TEXT("back game push notification"))
NAMED_ENUM(ParameterAnalyticsText, PushNotificationState ENUM_TEXT("PushNotificationState"),
           BackGameNotificationKey ENUM_TEXT("BackGameNotificationKey"),
           GameInBackgroundDuration ENUM_TEXT("GameInBackgroundDuration"),
           FiredNotificationsList ENUM_TEXT("FiredNotificationsList"), Key ENUM_TEXT("key"), Type ENUM_TEXT("type"),
           Duration ENUM_TEXT("duration"))

std::vector<std::string> AllEvents();

}  // namespace Tidewater::NotificationsAnalyticsUtil
