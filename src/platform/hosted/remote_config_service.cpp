#include "platform/hosted/remote_config_service.h"

#include "platform/hosted/live_calendar.h"
#include "platform/json/mapper.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

// A value is a text; anything else stands for its JSON text.
void LayOver(std::map<std::string, std::string>& values, const Json& layer) {
    for (const auto& [key, value] : layer.Members()) values[key] = value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : StandIn("RemoteConfig") {}

void LocalRemoteConfig::FetchConfigs(ConfigAttributes attributes, Fn<void(const std::string&)> done) {
    _attributes = std::move(attributes);
    const auto deliver = [this, done] {
        // ReadLayers builds a separate map, so if it throws, _values still holds the previous
        // configuration and StandIn::Serve goes on to the failure callback.
        _values = ReadLayers();
        if (const Json state = ToJson(_values); state != LoadState()) SaveState(state);
        _onFetchCompleted.Invoke(ConfigOrigin::Remote);
        done("");
    };
    const auto fail = [this, done](const std::string& error) {
        // Only being offline is answered from the cache, with an empty error; other failures pass
        // their error on and raise no signal.
        if (!IsOffline()) return done(error);
        AnswerFromCache();
        done("");
    };
    Answer(Bind(deliver), Bind(fail));
}

std::string LocalRemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

LocalRemoteConfig::Values LocalRemoteConfig::ReadLayers() const {
    Values values;
    LayOver(values, Json::Parse(Resources::Read("settings/RemoteConfig.json")));
    if (Runtime::Options().liveCalendar) {
        for (auto& [key, value] : LiveCalendarValues(Json::Parse(Resources::Read("settings/LiveCalendar.json")),
                                                     CalendarStart(), Clock::Now())) {
            values[key] = std::move(value);
        }
    }
    if (const auto text = ProfileFiles::Read(kProfileFile)) LayOver(values, Json::Parse(*text));
    // Unlike the profile's file, which may be absent, an overlay named in the options must be
    // readable, or the fetch fails.
    if (const auto& path = Runtime::Options().remoteOverlay; !path.empty()) {
        const auto text = ReadWholeFile(path);
        if (!text) throw std::runtime_error("Cannot read " + path.string());
        LayOver(values, Json::Parse(*text));
    }
    for (const auto& [key, value] : _published) values[key] = value;
    return values;
}

DateTime LocalRemoteConfig::CalendarStart() const {
    const auto text = ProfileFiles::Read(kCalendarStartFile);
    // The stored date is reused at later fetches; a missing or unreadable one is replaced by the
    // present moment, and the hours count from zero.
    if (const auto start = text ? DateTime::Parse(*text) : std::nullopt) return *start;
    if (text) Log::Warning(Format("{0} holds no date; the calendar of live features starts again", kCalendarStartFile));
    const DateTime now = Clock::Now();
    ProfileFiles::Write(kCalendarStartFile, now.ToString());
    return now;
}

void LocalRemoteConfig::AnswerFromCache() {
    const Json cache = LoadState();
    // Without a stored object _values is left as it is and the origin is Default.
    if (cache.IsObject()) LayOver(_values, cache);
    _onFetchCompleted.Invoke(cache.IsObject() ? ConfigOrigin::Cached : ConfigOrigin::Default);
}

}  // namespace Platform
