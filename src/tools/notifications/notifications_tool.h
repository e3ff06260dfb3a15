// The system's side of local notifications: whether they are allowed, the question, cancelling and posting.
#pragma once

#include "core/commands/command.h"
#include "economy/notifications/notification_data.h"
#include "platform/hosted/local_notifications.h"

namespace Tidewater {

class NotificationsTool {
public:
    virtual ~NotificationsTool() = default;

    virtual bool IsNotificationRegistered() const = 0;
    // Completes once the system has had its answer.
    virtual CommandPtr RequestAuthorization() = 0;
    // Cancels every pending notification, and gives the callback data of the one the game was opened from, or the
    // empty text.
    virtual std::string ClearNotifications() = 0;
    virtual void ScheduleNotification(const NotificationData& notificationData, const std::string& title,
                                      const std::string& message) = 0;
};

class AndroidNotificationsTool final : public Object, public NotificationsTool {
public:
    // The app's own icon in the service's icon set.
    static constexpr int kSmallIconTidewater = 20;

    explicit AndroidNotificationsTool(ILocalNotificationsService& service) : _service(service) {}

    bool IsNotificationRegistered() const override { return _service.IsRegistered(); }
    CommandPtr RequestAuthorization() override;
    std::string ClearNotifications() override { return _service.ClearNotifications(); }
    void ScheduleNotification(const NotificationData& notificationData, const std::string& title,
                              const std::string& message) override;

private:
    ILocalNotificationsService& _service;
};

}  // namespace Tidewater
