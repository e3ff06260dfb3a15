#include "tools/notifications/notifications_tool.h"

#include "core/commands/flow.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace Tidewater {

CommandPtr AndroidNotificationsTool::RequestAuthorization() {
    return WaitFor(*this,
                   Bind([this](Callback done) { _service.RequestAuthorization(Bind([done](bool) { done(); })); }));
}

void AndroidNotificationsTool::ScheduleNotification(const NotificationData& notificationData, const std::string& title,
                                                    const std::string& message) {
    _service.Post({
        // Not drawn from the source of play: when the player leaves must not change what drops.
        .Identifier = Random::Cosmetic().Range(0, 2147483647),
        .Title = title,
        .Message = message,
        .CallbackData = std::string(EnumText(notificationData.Key)),
        .FireTime = notificationData.FireDateTime,
        // Tinted white, as the status bar wants it.
        .SmallIcon = Format("Tidewater ({0}) #FFFFFFFF", kSmallIconTidewater),
        .LargeIcon = "app_icon",
        .CustomSound = "notification",
        .IsSoundOn = true,
        .IsVibrationOn = false,
        .IsLightOn = false,
    });
}

}  // namespace Tidewater
