// The cloud back end's app, which must find what it depends on before any of its services works; the game engine
// maker's services, which sign the player in anonymously; and the back end's own remote configuration. Each with its
// local stand-in.
#pragma once

#include <map>

#include "platform/hosted/cloud_database.h"
#include "platform/runtime/enum.h"

namespace Platform {

class ICloudApp {
public:
    static constexpr std::string_view kAvailable = "Available";

    virtual ~ICloudApp() = default;

    // The status is kAvailable when the app can start; the error is empty unless the check itself broke.
    virtual void CheckDependencies(Fn<void(const std::string& status, const std::string& error)> done) = 0;
    virtual void FixDependencies(Fn<void(const std::string& error)> done) = 0;
};

// Working, offline or cancelling, everything is there. Failing, a dependency is missing and cannot be fixed.
class LocalCloudApp final : public StandIn, public ICloudApp {
public:
    LocalCloudApp() : StandIn("CloudApp") {}

    void CheckDependencies(Fn<void(const std::string&, const std::string&)> done) override;
    void FixDependencies(Fn<void(const std::string&)> done) override;
};

struct GameServicesSignIn {
    std::string playerId;
    std::string error;
    // The request never reached the service, rather than being refused by it.
    bool isRequestFailure = false;
};

class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Initialize(Fn<void(const std::string& error)> done) = 0;
    virtual void SignInAnonymously(Fn<void(const GameServicesSignIn&)> done) = 0;
};

// The anonymous player id is made once and kept in hosted/GameServices.json.
class LocalGameServices final : public StandIn, public IGameServices {
public:
    LocalGameServices() : StandIn("GameServices") {}

    void Initialize(Fn<void(const std::string&)> done) override;
    void SignInAnonymously(Fn<void(const GameServicesSignIn&)> done) override;
};

NAMED_ENUM(CloudFetchStatus, NoFetchYet, Success, Failure, Pending)
NAMED_ENUM(CloudFetchFailure, Unknown, Invalid, Throttled, Error)

struct CloudFetchInfo {
    CloudFetchStatus status = CloudFetchStatus::NoFetchYet;
    CloudFetchFailure failure = CloudFetchFailure::Unknown;
    // In ticks of the local clock.
    int64_t fetchTime = 0;
    int64_t throttledEnd = 0;
};

class ICloudConfig {
public:
    virtual ~ICloudConfig() = default;

    virtual void SetDefaults(std::map<std::string, std::string> defaults, Fn<void(const CloudOutcome&)> done) = 0;
    // Fetched values wait to be activated.
    virtual void Fetch(double cacheAgeSeconds, Fn<void(const CloudOutcome&)> done) = 0;
    virtual void FetchAndActivate(Fn<void(const CloudOutcome&)> done) = 0;
    virtual CloudFetchInfo LastFetch() const = 0;
    virtual std::vector<std::string> ActiveKeys() const = 0;
    virtual std::string ActiveValue(const std::string& key) const = 0;
};

// Serves the object of texts in hosted/CloudConfig.json. Failing, a fetch fails with an error; stalled, it stays
// pending; and a throttle makes the fetches before its end fail as throttled.
class LocalCloudConfig final : public StandIn, public ICloudConfig {
public:
    LocalCloudConfig() : StandIn("CloudConfig") {}

    void Publish(const std::string& key, const std::string& value);
    void ThrottleUntil(int64_t ticks) { _throttledEnd = ticks; }

    void SetDefaults(std::map<std::string, std::string> defaults, Fn<void(const CloudOutcome&)> done) override;
    void Fetch(double cacheAgeSeconds, Fn<void(const CloudOutcome&)> done) override;
    void FetchAndActivate(Fn<void(const CloudOutcome&)> done) override;
    CloudFetchInfo LastFetch() const override { return _lastFetch; }
    std::vector<std::string> ActiveKeys() const override;
    std::string ActiveValue(const std::string& key) const override;

private:
    std::map<std::string, std::string> Published() const;

    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    CloudFetchInfo _lastFetch;
    int64_t _throttledEnd = 0;
};

}  // namespace Platform
