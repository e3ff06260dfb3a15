#include "platform/hosted/remote_config_service.h"

#include "platform/json/mapper.h"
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
        _values = ReadLayers();
        if (const Json state = ToJson(_values); state != LoadState()) SaveState(state);
        _onFetchCompleted.Invoke(ConfigOrigin::Remote);
        done("");
    };
    const auto fail = [this, done](const std::string& error) {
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
    if (const auto text = ProfileFiles::Read(kProfileFile)) LayOver(values, Json::Parse(*text));
    if (const auto& path = Runtime::Options().remoteOverlay; !path.empty()) {
        const auto text = ReadWholeFile(path);
        if (!text) throw std::runtime_error("Cannot read " + path.string());
        LayOver(values, Json::Parse(*text));
    }
    for (const auto& [key, value] : _published) values[key] = value;
    return values;
}

void LocalRemoteConfig::AnswerFromCache() {
    const Json cache = LoadState();
    if (cache.IsObject()) LayOver(_values, cache);
    _onFetchCompleted.Invoke(cache.IsObject() ? ConfigOrigin::Cached : ConfigOrigin::Default);
}

}  // namespace Platform
