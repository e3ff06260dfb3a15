/*
 * Looks up the public address, asks for the record that belongs to it, and keeps the answer in the
 * preferences. Both requests are bound to the shared Lookups object, which also holds the
 * settings. Failures are logged and turned into an empty address or the previously stored record,
 * so callers get a result without handling errors.
 */
#include "core/network/ip_location.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "platform/net/http.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

constexpr double kTimeoutSeconds = 5;
// 64 * 1024 = 65536 bytes, applied to each of the two requests.
constexpr size_t kMaxAnswerBytes = 64 << 10;

// Owns the replies of lookups, which nobody else holds.
struct Lookups final : Object {
    IpLocationSettings settings = LoadSettings<IpLocationSettings>("IpLocation");
};

Lookups& TheLookups() {
    return Runtime::Get<Lookups>();
}

IpData ParseRecord(const std::string& text) {
    const Json json = Json::Parse(text);
    // Valid JSON such as a bare list is refused too, with the same exception type as the callers
    // already catch.
    if (!json.IsObject()) throw JsonError("The answer is not a record");
    return FromJson<IpData>(json);
}

std::string ReadAddress(const HttpResponse& response) {
    const ConsoleOutDebugLogUtil log("IPManager");
    // Trimmed first, so a line break after the address does not make it invalid.
    const std::string address = Trim(response.body);
    if (response.IsSuccess() && Http::IsIpAddress(address)) {
        log.Log("External IP: " + address);
        return address;
    }
    log.LogWarning("No external IP: " + (response.IsSuccess() ? "The answer is not an address" : response.error));
    return "";
}

void StoreRecord(const HttpResponse& response) {
    const ConsoleOutDebugLogUtil log("LocationDataManager");
    if (!response.IsSuccess()) return log.LogWarning(Format("Result: {0} Error: {1}", response.result, response.error));
    log.Log("LocationDataManager\n" + response.body);
    if (response.body.empty()) return;
    log.Log("CurrentData:\n" + response.body);
    try {
        // Parsed only as a test: a throw skips the write below, and the last good record stays.
        ParseRecord(response.body);
        Preferences::SetString(LocationDataManager::DataPrefName, response.body);
    } catch (const JsonError& error) {
        log.LogWarning(Format("LocationDataManager\n{0}", error.what()));
    }
}

}  // namespace

AsyncResult<std::string> IPManager::GetExternalIP() {
    const AsyncResult<std::string> result;
    const std::string& url = TheLookups().settings.IpEchoUrl;
    if (url.empty()) {
        // Finished before it is returned, so the caller gets a result even when no request is
        // made.
        result.Finish("");
    } else {
        Http::Get({url, kTimeoutSeconds, kMaxAnswerBytes},
                  TheLookups().Bind([result](const HttpResponse& response) { result.Finish(ReadAddress(response)); }));
    }
    return result;
}

IpLocationSettings& LocationDataManager::Settings() {
    return TheLookups().settings;
}

std::optional<IpData> LocationDataManager::Data() {
    if (!Preferences::HasKey(DataPrefName)) return std::nullopt;
    try {
        // Parsed anew on each call; stored text that no longer parses counts as no record.
        return ParseRecord(Preferences::GetString(DataPrefName));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

AsyncResult<std::optional<IpData>> LocationDataManager::GetLocationData(
    Fn<void(const std::optional<IpData>&)> callback) {
    const AsyncResult<std::optional<IpData>> result;
    // Reads the preferences when it runs, so it must follow StoreRecord to hand out the new
    // record. After a failed request it finds the old one.
    const auto deliver = [result, callback] {
        const auto record = Data();
        callback(record);
        result.Finish(record);
    };
    const auto address = IPManager::GetExternalIP();
    address.Then(TheLookups().Bind([address, deliver] {
        // Without an address or a service to ask, the stored record is delivered straight away.
        if (address.Result().empty() || Settings().GeolocationUrl.empty()) return deliver();
        Http::Get({Settings().GeolocationUrl + address.Result() + "/json/", kTimeoutSeconds, kMaxAnswerBytes},
                  TheLookups().Bind([deliver](const HttpResponse& response) {
                      StoreRecord(response);
                      deliver();
                  }));
    }));
    return result;
}

CommandPtr LocationDataManager::UpdateLocationData(float timeoutDuration) {
    // The two requests follow one another with up to 5 seconds each, so a lookup can outlast the
    // default wait of 5 seconds.
    return Await(GetLocationData(), timeoutDuration);
}

}  // namespace Tidewater
