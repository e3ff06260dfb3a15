/*
 * Converts the notification record to its saved form and back, and keeps the stored copy in step
 * with the one in memory. The manager loads once, in its constructor; each of its setters then
 * changes the local data and calls SaveData at once, so callers need no save of their own.
 */
#include "tools/notifications/notifications_data.h"

#include "platform/runtime/clock.h"

namespace Tidewater {

FiredNotificationData::FiredNotificationData() : ID("None"), FiredDateTime(Clock::Now()) {}

std::string FiredNotificationData::ToString() const {
    return ID + "->" + FiredDateTime.ToString("HH:mm:ss") + ")";
}

NotificationsData::NotificationsData(const NotificationsDataSaveFormat& saved)
    : NotificationPermissionRequested(saved.NotificationPermissionRequested),
      NotificationPermissionAllowed(saved.NotificationPermissionAllowed),
      FiredNotifications(ConvertRecords<FiredNotificationData>(saved.FiredNotifications)) {}

// Only the bare bool inside the UpdatingValue is saved; the constructor above wraps it again.
NotificationsDataSaveFormat NotificationsData::ToSaveFormat() const {
    return {
        .NotificationPermissionRequested = NotificationPermissionRequested,
        .NotificationPermissionAllowed = NotificationPermissionAllowed.Value(),
        .FiredNotifications = ConvertRecords<FiredNotificationDataSaveFormat>(FiredNotifications),
    };
}

std::string NotificationsData::GetFiredNotificationsData() const {
    constexpr size_t kLongestReport = 512;
    std::string text;
    for (const FiredNotificationData& notification : FiredNotifications) {
        if (!text.empty()) text += ",";
        text += notification.ToString();
    }
    // The finished text is cut, so the last record may break off in the middle: at 30 characters
    // each, comma included, 17 records take 510 and the 18th keeps two.
    if (text.size() > kLongestReport) text.resize(kLongestReport);
    return text;
}

NotificationsDataManager::NotificationsDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "NotificationsDataManager", .oldNames = {"NotificationsData"}}) {
    LoadData();
    // Taken now: a new record is saved at once, and is read back from the save from then on.
    _isNewRecord = !IsFromSave();
}

void NotificationsDataManager::AddFiredNotification(FiredNotificationData notification) {
    LocalData().FiredNotifications.push_back(std::move(notification));
    SaveData();
}

void NotificationsDataManager::ResetFiredNotifications() {
    LocalData().FiredNotifications.clear();
    SaveData();
}

void NotificationsDataManager::SetNotificationAllowState(bool isAllowed) {
    LocalData().NotificationPermissionAllowed = isAllowed;
    SaveData();
}

// Nothing in this class clears the flag again; the register command of NotificationsManager asks
// the system only while it is false.
void NotificationsDataManager::NotificationPermissionRequested() {
    LocalData().NotificationPermissionRequested = true;
    SaveData();
}

}  // namespace Tidewater
