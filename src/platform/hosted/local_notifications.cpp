#include "platform/hosted/local_notifications.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Platform {
namespace {

// FireTime is kept as its tick count, which FromJson turns back into a DateTime; the keys here
// must match the ones read there.
Json ToJson(const LocalNotification& notification) {
    Json json = Json::Object();
    json.Set("Identifier", notification.Identifier);
    json.Set("Title", notification.Title);
    json.Set("Message", notification.Message);
    json.Set("CallbackData", notification.CallbackData);
    json.Set("FireTime", notification.FireTime.Ticks());
    json.Set("SmallIcon", notification.SmallIcon);
    json.Set("LargeIcon", notification.LargeIcon);
    json.Set("CustomSound", notification.CustomSound);
    json.Set("IsSoundOn", notification.IsSoundOn);
    json.Set("IsVibrationOn", notification.IsVibrationOn);
    json.Set("IsLightOn", notification.IsLightOn);
    return json;
}

// A member that is missing or of the wrong type falls back to a default instead of stopping the
// load, so an incomplete record still gives a notification; sound falls back to on, as in
// LocalNotification.
LocalNotification FromJson(const Json& json) {
    const auto text = [&json](std::string_view key) {
        const Json* value = json.Find(key);
        return value && value->IsString() ? value->AsString() : std::string();
    };
    const auto flag = [&json](std::string_view key, bool fallback) {
        const Json* value = json.Find(key);
        return value && value->IsBool() ? value->AsBool() : fallback;
    };
    const Json* identifier = json.Find("Identifier");
    const Json* fireTime = json.Find("FireTime");
    return {
        .Identifier = identifier && identifier->IsNumber() ? identifier->AsInt() : 0,
        .Title = text("Title"),
        .Message = text("Message"),
        .CallbackData = text("CallbackData"),
        .FireTime = DateTime(fireTime && fireTime->IsNumber() ? fireTime->AsInt64() : 0),
        .SmallIcon = text("SmallIcon"),
        .LargeIcon = text("LargeIcon"),
        .CustomSound = text("CustomSound"),
        .IsSoundOn = flag("IsSoundOn", true),
        .IsVibrationOn = flag("IsVibrationOn", false),
        .IsLightOn = flag("IsLightOn", false),
    };
}

}  // namespace

LocalNotifications::LocalNotifications() : StandIn("notifications") {
    const Json state = LoadState();
    // Without a stored object the members keep their initial values: registered, nothing pending,
    // no launch data.
    if (!state.IsObject()) return;
    if (const Json* registered = state.Find("registered"); registered && registered->IsBool())
        _isRegistered = registered->AsBool();
    for (const Json& item : state.Find("pending") ? state.At("pending").Items() : std::vector<Json>()) {
        if (item.IsObject()) _pending.push_back(FromJson(item));
    }
    if (const Json* launch = state.Find("launch"); launch && launch->IsString()) _launchData = launch->AsString();
}

void LocalNotifications::RequestAuthorization(Fn<void(bool)> done) {
    Journal("request authorization");
    Answer(Bind([this, done] {
               // The person answers the system's question (simulated).
               if (!Cancels()) SetRegistered(true);
               Journal("authorization answered", Json(_isRegistered));
               done(_isRegistered);
           }),
           Bind([this, done](const std::string& error) {
               Log::Warning(error);
               done(_isRegistered);
           }));
}

std::string LocalNotifications::ClearNotifications() {
    // Emptied before Save, so that neither a second call nor the next run receives the same launch
    // data.
    std::string launchData = std::exchange(_launchData, {});
    Json given = Json::Object();
    given.Set("cancelled", _pending.size());
    given.Set("launch", launchData);
    Journal("clear", std::move(given));
    _pending.clear();
    Save();
    return launchData;
}

void LocalNotifications::Post(const LocalNotification& notification) {
    Journal("post", ToJson(notification));
    // Without permission the notification is journalled and then dropped; it is not kept for a
    // later grant.
    if (!_isRegistered) return;
    _pending.push_back(notification);
    Log::Info("Notification posted (simulated): " + Describe(notification));
    Save();
}

void LocalNotifications::SetRegistered(bool isRegistered) {
    _isRegistered = isRegistered;
    Journal("registered", Json(isRegistered));
    Save();
}

bool LocalNotifications::OpenFrom(const std::string& callbackData) {
    // Both searches return end() for an empty list. Among equal fire times min_element gives the
    // first posted, and callback data shared by several notifications also finds the oldest.
    const auto first = callbackData.empty()
                           ? std::ranges::min_element(_pending, {}, &LocalNotification::FireTime)
                           : std::ranges::find(_pending, callbackData, &LocalNotification::CallbackData);
    if (first == _pending.end()) return false;
    // The notification stays pending until ClearNotifications; saving the launch data lets a later
    // run receive it.
    _launchData = first->CallbackData;
    Journal("opened from", Json(_launchData));
    Save();
    return true;
}

std::string LocalNotifications::Describe(const LocalNotification& notification) {
    return Format("{0} at {1}: \"{2}\" - \"{3}\"", notification.CallbackData,
                  notification.FireTime.ToString("yyyy-MM-dd HH:mm:ss"), notification.Title, notification.Message);
}

void LocalNotifications::Save() const {
    Json state = Json::Object();
    state.Set("registered", _isRegistered);
    Json pending = Json::Array();
    for (const LocalNotification& notification : _pending) pending.Append(ToJson(notification));
    state.Set("pending", std::move(pending));
    state.Set("launch", _launchData);
    SaveState(state);
}

}  // namespace Platform
