// The operating system's local notifications, and their local stand-in. The stand-in keeps what was posted in the
// profile, so that a notification outlives the run that posted it as it would on a phone; headless it only records.
// Tests and the driver decide what a person would do: refuse the permission (SetRegistered(false), or the
// Cancelling mode while asked) or open the game from a notification (OpenFrom).
#pragma once

#include "platform/hosted/stand_in.h"
#include "platform/runtime/date_time.h"

namespace Platform {

struct LocalNotification {
    int Identifier = 0;
    std::string Title;
    std::string Message;
    // Handed back when the game is opened from this notification.
    std::string CallbackData;
    DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string CustomSound;
    bool IsSoundOn = true;
    bool IsVibrationOn = false;
    bool IsLightOn = false;
};

class ILocalNotificationsService {
public:
    virtual ~ILocalNotificationsService() = default;

    // Whether the system lets the game post notifications.
    virtual bool IsRegistered() const = 0;
    // Asks the person; answers on a later frame with whether they allowed it.
    virtual void RequestAuthorization(Fn<void(bool)> done) = 0;
    // The callback data of the notification that opened the game, or the empty text; and every pending notification
    // is cancelled.
    virtual std::string ClearNotifications() = 0;
    virtual void Post(const LocalNotification& notification) = 0;
};

class LocalNotifications final : public StandIn, public ILocalNotificationsService {
public:
    LocalNotifications();

    bool IsRegistered() const override { return _isRegistered; }
    void RequestAuthorization(Fn<void(bool)> done) override;
    std::string ClearNotifications() override;
    void Post(const LocalNotification& notification) override;

    // What a person decided in the system's settings.
    void SetRegistered(bool isRegistered);
    // The person opens the game from the pending notification with this callback data, or from the one that fires
    // first when none is named; the next ClearNotifications hands it over. False when there is no such notification.
    bool OpenFrom(const std::string& callbackData = {});
    // Oldest first, as posted.
    const std::vector<LocalNotification>& Pending() const { return _pending; }
    // The desktop says what the phone would show.
    static std::string Describe(const LocalNotification& notification);

private:
    void Save() const;

    bool _isRegistered = true;
    std::vector<LocalNotification> _pending;
    std::string _launchData;
};

}  // namespace Platform
