/*
 * Keeps a player's analytics state and passes on what the game reports about them. Settings and
 * the user id go straight to the journal, past the offline queue. A property change updates the
 * cached object, schedules one file write for the end of the frame, and goes to Send at once.
 * Events and revenue wait in _pending until a full batch or UploadEvents hands them to Send, so a
 * property change can arrive before an event logged earlier.
 */
#include "platform/hosted/amplitude.h"

#include "platform/runtime/log.h"
#include "platform/runtime/scheduler.h"

namespace Platform {
namespace {

constexpr size_t kUploadBatch = 30;

// The plain form kept in the state file: a whole number 3 stays 3, without the type label that
// TypedProperty adds for the journal.
Json PropertyJson(const AmplitudePropertyValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, Json>) {
                return held;
            } else {
                return Json(held);
            }
        },
        value);
}

// The journal's form: 2.5f becomes {"float":2.5}. JSON gets its own "json" label here because
// ServiceValue has no alternative that could hold it.
Json TypedProperty(const AmplitudePropertyValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, Json>) {
                Json typed = Json::Object();
                typed.Set("json", held);
                return typed;
            } else {
                return TypedJson(ServiceValue(held));
            }
        },
        value);
}

}  // namespace

void LocalAmplitude::SetServerUrl(const std::string& url) {
    Journal("server url", Json(url));
}

void LocalAmplitude::SetLogging(bool isOn) {
    Journal("logging", Json(isOn));
}

void LocalAmplitude::TrackSessionEvents(bool isOn) {
    Journal("track sessions", Json(isOn));
}

void LocalAmplitude::Init(const std::string& apiKey) {
    Json given = Json::Object();
    given.Set("hasApiKey", !apiKey.empty());
    Journal("init", std::move(given));
}

void LocalAmplitude::SetUserId(const std::string& userId) {
    Journal("user id", Json(userId));
}

// A change made this frame may still wait for its end-of-frame write; it is written here, or the
// file would miss it.
LocalAmplitude::~LocalAmplitude() {
    if (_isWriteScheduled) Guard([this] { WriteProperties(); });
}

// Once filled, the cache answers instead of the file, so changes not yet written are already seen.
// A missing or non-object entry counts as no properties.
Json LocalAmplitude::UserProperties() const {
    if (!_properties) {
        const Json state = LoadState();
        const Json* properties = state.Find("userProperties");
        _properties = properties && properties->IsObject() ? *properties : Json::Object();
    }
    return *_properties;
}

void LocalAmplitude::SaveProperties(const Json& properties) {
    _properties = properties;
    // The exchange sets the flag and tells whether it was set before. Three changes in one frame
    // thus replace the cache three times but schedule one write, which saves the third state.
    if (std::exchange(_isWriteScheduled, true)) return;
    Schedule::AtEndOfFrame(Bind([this] {
        // Cleared before writing, so that a write that throws does not stop later changes from
        // scheduling another.
        _isWriteScheduled = false;
        WriteProperties();
    }));
}

// Loads the state again and replaces only "userProperties", so other entries in it survive.
void LocalAmplitude::WriteProperties() const {
    Json state = LoadState();
    if (!state.IsObject()) state = Json::Object();
    state.Set("userProperties", UserProperties());
    SaveState(state);
}

void LocalAmplitude::ChangeProperties(std::string_view what, const std::string& key, const Json& value) {
    Json given = Json::Object();
    given.Set("key", key);
    given.Set("value", value);
    Send(what, std::move(given));
}

void LocalAmplitude::SetUserProperty(const std::string& key, const AmplitudePropertyValue& value) {
    Json properties = UserProperties();
    properties.Set(key, PropertyJson(value));
    SaveProperties(properties);
    ChangeProperties("set user property", key, TypedProperty(value));
}

// Adds by kind: 2 onto a held 5 gives 7, and 2 onto an absent property sets 2. Any other mix, such
// as a number onto a text, leaves the property as it was, yet the call is still sent. Sums are
// made as doubles.
void LocalAmplitude::AddUserProperty(const std::string& key, const Json& value) {
    Json properties = UserProperties();
    const Json* held = properties.Find(key);
    if (value.IsNumber() && held && held->IsNumber()) {
        properties.Set(key, Json(held->AsDouble() + value.AsDouble()));
    } else if (value.IsNumber() && !held) {
        properties.Set(key, value);
    } else if (value.IsObject()) {
        // Objects are added member by member: {"a":1,"b":2} plus {"b":3} gives {"a":1,"b":5}. A
        // member that is not a number on both sides is overwritten, and a held value that is not
        // an object is replaced.
        Json merged = held && held->IsObject() ? *held : Json::Object();
        for (const auto& [name, amount] : value.Members()) {
            const Json* before = merged.Find(name);
            merged.Set(name, before && before->IsNumber() && amount.IsNumber()
                                 ? Json(before->AsDouble() + amount.AsDouble())
                                 : amount);
        }
        properties.Set(key, std::move(merged));
    }
    SaveProperties(properties);
    ChangeProperties("add user property", key, value);
}

void LocalAmplitude::AppendUserProperty(const std::string& key, const AmplitudePropertyValue& value) {
    Json properties = UserProperties();
    const Json* held = properties.Find(key);
    Json list = Json::Array();
    // A held list grows, and a single held value becomes the first element: "x" with "y" appended
    // gives ["x","y"]. An absent or null property starts a new list.
    if (held && held->IsArray()) {
        list = *held;
    } else if (held && !held->IsNull()) {
        list.Append(*held);
    }
    list.Append(PropertyJson(value));
    properties.Set(key, std::move(list));
    SaveProperties(properties);
    ChangeProperties("append user property", key, TypedProperty(value));
}

void LocalAmplitude::ClearUserProperties() {
    SaveProperties(Json::Object());
    Send("clear user properties", {});
}

void LocalAmplitude::UnsetUserProperty(const std::string& key) {
    Json properties = UserProperties();
    properties.Remove(key);
    SaveProperties(properties);
    Send("unset user property", Json(key));
}

// Groups are only reported; the user properties held here do not change.
void LocalAmplitude::SetGroup(const std::string& groupType, const Json& groupNames) {
    ChangeProperties("set group", groupType, groupNames);
}

// The record that brings the count to 30 sends the whole batch, itself included.
void LocalAmplitude::Log(std::string_view what, Json given) {
    _pending.emplace_back(std::string(what), std::move(given));
    if (_pending.size() >= kUploadBatch) UploadEvents();
}

void LocalAmplitude::LogEvent(const std::string& name, const ServiceParameters& properties) {
    Json given = Json::Object();
    given.Set("name", name);
    given.Set("parameters", TypedJson(properties));
    Log("event", std::move(given));
}

void LocalAmplitude::LogRevenue(const AmplitudeRevenue& revenue) {
    Json given = Json::Object();
    given.Set("productId", revenue.productId);
    given.Set("quantity", revenue.quantity);
    given.Set("price", revenue.price);
    given.Set("receiptLength", revenue.receipt.size());
    given.Set("receiptSignatureLength", revenue.receiptSignature.size());
    given.Set("revenueType", revenue.revenueType);
    given.Set("parameters", TypedJson(revenue.eventProperties));
    Log("revenue", std::move(given));
}

// The list is taken out whole before the first Send, so _pending is already empty while the
// records go out in the order logged.
void LocalAmplitude::UploadEvents() {
    // Handed to the device's queue, which keeps them in the profile while the service cannot be reached.
    for (auto& [what, given] : std::exchange(_pending, {})) Send(what, std::move(given));
}

}  // namespace Platform
