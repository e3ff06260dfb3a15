// What was handed to the system since the player last came back, and whether notifications may be sent at all.
#pragma once

#include "core/events/updating_value.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

struct FiredNotificationDataSaveFormat {
    std::string ID;
    int64_t FiredDateTimeTicks = 0;
};
BOOST_DESCRIBE_STRUCT(FiredNotificationDataSaveFormat, (), (ID, FiredDateTimeTicks))

// One notification handed to the system, with the time it is due (not the time it was handed over).
struct FiredNotificationData {
    FiredNotificationData();
    FiredNotificationData(std::string id, DateTime firedDateTime) : ID(std::move(id)), FiredDateTime(firedDateTime) {}
    explicit FiredNotificationData(const FiredNotificationDataSaveFormat& saved)
        : ID(saved.ID), FiredDateTime(saved.FiredDateTimeTicks) {}
    FiredNotificationDataSaveFormat ToSaveFormat() const { return {ID, FiredDateTime.Ticks()}; }

    // "ID->HH:mm:ss)"; the closing bracket is part of the format that the reports are read in.
    std::string ToString() const;

    std::string ID;
    DateTime FiredDateTime;
};

struct NotificationsDataSaveFormat {
    bool NotificationPermissionRequested = false;
    bool NotificationPermissionAllowed = false;
    std::vector<FiredNotificationDataSaveFormat> FiredNotifications;
};
BOOST_DESCRIBE_STRUCT(NotificationsDataSaveFormat, (),
                      (NotificationPermissionRequested, NotificationPermissionAllowed, FiredNotifications))

struct NotificationsData {
    NotificationsData() = default;
    explicit NotificationsData(const NotificationsDataSaveFormat& saved);
    NotificationsDataSaveFormat ToSaveFormat() const;

    // The fired records' texts joined by ",", cut to 512 characters.
    std::string GetFiredNotificationsData() const;

    bool NotificationPermissionRequested = false;
    UpdatingValue<bool> NotificationPermissionAllowed{false};
    std::vector<FiredNotificationData> FiredNotifications;
};

class NotificationsDataManager final : public BaseDataManager<NotificationsData, NotificationsDataSaveFormat> {
public:
    explicit NotificationsDataManager(IDataManager& store);

    // Whether this load made the record anew: the first start, or one after the record was lost.
    bool IsNewRecord() const { return _isNewRecord; }

    void AddFiredNotification(FiredNotificationData notification);
    void ResetFiredNotifications();
    void SetNotificationAllowState(bool isAllowed);
    void NotificationPermissionRequested();

private:
    bool _isNewRecord = false;
};

}  // namespace Tidewater
