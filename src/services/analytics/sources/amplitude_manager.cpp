/*
 * Starts the Amplitude service in the constructor and afterwards writes user properties to it.
 * Sets of properties go through Apply, which gives each entry its own property and turns any
 * failure into a log line and a false result. The calls that take a key and a set instead store
 * the whole set as one JSON object under that key.
 */
#include "services/analytics/sources/amplitude_manager.h"

#include "platform/device/device.h"
#include "platform/runtime/format.h"
#include "services/analytics/sources/service_parameters.h"

namespace Tidewater {

AmplitudeManager::AmplitudeManager(const AmplitudeSettingsData& settings, bool isQaModeActive,
                                   const std::string& userId, IAmplitude& service)
    : _instance(service) {
    // The server address, logging and session tracking are set before Init, so that they are in
    // place when the service starts with its key.
    _instance.SetServerUrl(settings._serverUrl);
    _instance.SetLogging(false);
    _instance.TrackSessionEvents(true);
    _instance.Init(isQaModeActive ? settings._devApiKey : settings._releaseApiKey);
    // Outside QA mode no user id is set here, and the summary below has no line for it.
    if (isQaModeActive) _instance.SetUserId(userId);
    // The key stays out of the log.
    std::string summary = Format("\nIsQaModeActive: {0}", isQaModeActive);
    if (isQaModeActive) summary += "\nUserID: " + userId;
    summary += "\nServerUrl: " + settings._serverUrl;
    summary += Format("\n{0}: {1}", "systemMemorySize", Device::MemoryMegabytes());
    summary += "\nprocessorType: " + Device::ProcessorType();
    _debugLogUtil.Log(summary);
    // This needs the service after Init and the logger, which is already built when the
    // constructor body runs. The class is final, so the virtual call lands on the method below.
    SetUserProperties(
        {{"SystemInfo.MemorySize", Device::MemoryMegabytes()}, {"SystemInfo.ProcessorType", Device::ProcessorType()}});
}

// Works entry by entry with no rollback: for a whole number, then a Decimal, then a text, the
// number is applied, the Decimal is logged as an error and the text is never reached.
bool AmplitudeManager::Apply(const AnalyticsParameters& properties, bool isAppend) {
    try {
        for (const auto& [key, value] : properties.Entries()) {
            AmplitudePropertyValue property;
            // Null must be skipped before the kinds are tested, or it would fall through to the
            // throw and end the loop.
            if (std::holds_alternative<std::monostate>(value.value)) continue;
            if (const int* whole = std::get_if<int>(&value.value)) {
                property = int32_t{*whole};
            } else if (const float* real = std::get_if<float>(&value.value)) {
                property = *real;
            } else if (const std::string* text = std::get_if<std::string>(&value.value)) {
                property = *text;
            } else {
                // The exception only leaves the loop: the catch below logs it and returns false,
                // so callers never see it. Standard exceptions from the service calls end the same
                // way.
                throw std::invalid_argument(
                    Format("The user property {0} cannot hold the value {1}", key.text, value.ToString()));
            }
            isAppend ? _instance.AppendUserProperty(key.text, property) : _instance.SetUserProperty(key.text, property);
        }
    } catch (const std::exception& error) {
        _debugLogUtil.LogError(error.what());
        return false;
    }
    return true;
}

void AmplitudeManager::SetUserProperties(const AnalyticsParameters& properties) {
    // The list of properties is logged only after every entry was applied. After a failure the log
    // holds just the error from Apply.
    if (!Apply(properties, false)) return;
    std::string applied = "SetUserProperties\n";
    for (const auto& [key, value] : properties.Entries()) {
        // Nulls are left out here as in Apply, so that the log names only what was really set.
        if (!std::holds_alternative<std::monostate>(value.value)) applied += Format("{0} -> {1}\n", key.text, value);
    }
    _debugLogUtil.Log(applied);
}

void AmplitudeManager::SetUserProperty(const std::string& key, const AnalyticsParameters& value) {
    // One property holds the whole set: {a: 1, b: 2} under "k" becomes the object k, not two
    // properties a and b.
    _instance.SetUserProperty(key, ToPlainJson(value));
}

void AmplitudeManager::AddUserPropertyDict(const std::string& key, const AnalyticsParameters& value) {
    _instance.AddUserProperty(key, ToPlainJson(value));
}

void AmplitudeManager::AppendUserProperty(const std::string& key, const AnalyticsParameters& value) {
    _instance.AppendUserProperty(key, ToPlainJson(value));
}

void AmplitudeManager::AppendUserProperty(const AnalyticsParameters& properties) {
    // The result can be dropped because Apply has already logged a failure. Unlike
    // SetUserProperties, success leaves no log line.
    Apply(properties, true);
}

void AmplitudeManager::ClearUserProperties() {
    _instance.ClearUserProperties();
}

void AmplitudeManager::UnsetUserProperty(const std::string& key) {
    _instance.UnsetUserProperty(key);
}

void AmplitudeManager::SetGroup(const std::string& key, const std::vector<std::string>& values) {
    // The service gets an array whatever the count, so one name is an array of one and no names an
    // empty array.
    Json names = Json::Array();
    for (const std::string& value : values) names.Append(value);
    _instance.SetGroup(key, names);
}

}  // namespace Tidewater
