// The remote-configuration service, and its local stand-in.
#pragma once

#include <map>

#include "platform/hosted/stand_in.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/signal.h"

namespace Platform {

NAMED_ENUM(ConfigOrigin, Default, Cached, Remote)

// What the service may choose values by.
struct ConfigAttributes {
    Json user;
    Json app;
    Json filter;
};

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual void SetCustomUserId(std::string id) = 0;
    // Raises OnFetchCompleted and then calls `done` with the empty text, or only calls `done` with an error.
    virtual void FetchConfigs(ConfigAttributes attributes, Fn<void(const std::string& error)> done) = 0;
    virtual const ISignal<ConfigOrigin>& OnFetchCompleted() const = 0;

    // The configuration that the last fetch delivered.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual std::string GetJson(const std::string& key, const std::string& fallback) const = 0;
};

// Answers from four layers, each laid over the one before and read anew at every fetch: the shipped
// settings/RemoteConfig.json, the calendar of live features in settings/LiveCalendar.json (counted from this profile's
// first fetch), remote-config.json in the profile, and the file named in the runtime's options.
class LocalRemoteConfig final : public StandIn, public IRemoteConfigService {
public:
    static constexpr std::string_view kProfileFile = "remote-config.json";
    // Where the calendar's hours count from.
    static constexpr std::string_view kCalendarStartFile = "hosted/LiveCalendarStart.txt";

    LocalRemoteConfig();

    // Laid over the files, from the next fetch on.
    void Publish(const std::string& key, std::string value) { _published[key] = std::move(value); }
    const std::string& CustomUserId() const { return _userId; }
    const ConfigAttributes& LastAttributes() const { return _attributes; }

    void SetCustomUserId(std::string id) override { _userId = std::move(id); }
    void FetchConfigs(ConfigAttributes attributes, Fn<void(const std::string&)> done) override;
    const ISignal<ConfigOrigin>& OnFetchCompleted() const override { return _onFetchCompleted; }
    bool HasKey(const std::string& key) const override { return _values.contains(key); }
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    std::string GetJson(const std::string& key, const std::string& fallback) const override {
        return GetString(key, fallback);
    }

private:
    using Values = std::map<std::string, std::string>;

    Values ReadLayers() const;
    DateTime CalendarStart() const;
    void AnswerFromCache();

    Values _values;
    Values _published;
    std::string _userId;
    ConfigAttributes _attributes;
    Signal<ConfigOrigin> _onFetchCompleted;
};

}  // namespace Platform
