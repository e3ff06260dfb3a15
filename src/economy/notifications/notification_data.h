// What a feature tells the notifications manager that it wants scheduled.
#pragma once

#include "config/remote/remote_config_keys.h"
#include "core/prelude.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(NotificationsKey, EnergyRefilled ENUM_TEXT("EnergyRefilled"),
           GeneratorRecharge ENUM_TEXT("GeneratorRecharge"), AreaUnlocked ENUM_TEXT("AreaUnlocked"),
           PushAfter4 ENUM_TEXT("PushAfter4"), PushAfter8 ENUM_TEXT("PushAfter8"),
           RandomAfterWork ENUM_TEXT("RandomAfterWork"), StarterPack ENUM_TEXT("StarterPack"),
           BPStart ENUM_TEXT("BPStart"), PlainEventStart ENUM_TEXT("PlainEventStart"),
           ShortEventStart ENUM_TEXT("ShortEventStart"), EventStart24 ENUM_TEXT("EventStart24"),
           LimitedTimeOffer2 ENUM_TEXT("LimitedTimeOffer2"))

namespace NotificationsKeyUtil {

inline constexpr std::string_view LocalizationKey = "PushNotifications";

// "PushNotifications/" + the key's text + the scenario's letter ("None", "A" ... "G").
std::string GetTitleLocalizationKey(NotificationsKey key, AbTestScenario scenario);
// The title's key + "_Description".
std::string GetMessageLocalizationKey(NotificationsKey key, AbTestScenario scenario);

}  // namespace NotificationsKeyUtil

// Chooses the hours of the day in which a notification may arrive.
NAMED_ENUM(NotificationsTimeType, CallToAction, Humor, Urgency)

struct NotificationData {
    static constexpr const char* LocalizationKey = "PushNotifications";

    NotificationsKey Key;
    NotificationsTimeType TimeType;
    // The scheduling may move it.
    DateTime FireDateTime;
    bool IsDayCountLimitIgnored = false;
    // Fills "{0}" in the title and the message.
    std::string AdditionalData;
    DateTime FireDateTimeAtStart = FireDateTime;
};

class INotificationsSupportable {
public:
    virtual ~INotificationsSupportable() = default;

    virtual std::vector<NotificationData> GetNotificationsData() = 0;
};

}  // namespace Tidewater
