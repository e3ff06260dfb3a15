/*
 * Simulates the cloud back end's start-up check, the game services' sign-in and the remote
 * configuration. Each request is journaled and then answered through Answer, with one handler for
 * success and one for failure. The configuration has layers: Publish writes the saved values that
 * play the server's part, fetching copies them into _fetched, and the game reads _active.
 * FetchAndActivate lays the fetched values over the defaults to make _active anew.
 */
#include "platform/hosted/cloud_app.h"

#include "platform/device/device.h"
#include "platform/runtime/clock.h"

namespace Platform {
namespace {

constexpr std::string_view kMissing = "UnavailableMissing";

}  // namespace

// The mode is read when the answer runs, not when the call is made, so a change in between counts.
// The second text is empty in either case.
void LocalCloudApp::CheckDependencies(Fn<void(const std::string&, const std::string&)> done) {
    Journal("CheckDependencies");
    // The check runs on the device itself, so that neither the network nor a person has a say in it.
    Answer(
        Bind([this, done] { done(GetMode() == Mode::Failing ? std::string(kMissing) : std::string(kAvailable), ""); }),
        Bind([done](const std::string&) { done(std::string(kMissing), ""); }));
}

// An empty text tells the caller that the repair worked; otherwise it is the reason for the
// failure.
void LocalCloudApp::FixDependencies(Fn<void(const std::string&)> done) {
    Journal("FixDependencies");
    Answer(Bind([done] { done(""); }), Bind([done](const std::string& reason) { done(reason); }));
}

void LocalGameServices::Initialize(Fn<void(const std::string&)> done) {
    Journal("Initialize");
    // The services start on the device; only signing in needs the network.
    Answer(Bind([done] { done(""); }), Bind([this, done](const std::string& reason) {
               // An empty text means success, so the reason is passed on only in the Failing mode,
               // and being unreachable for another cause still counts as started.
               done(GetMode() == Mode::Failing ? reason : std::string());
           }));
}

void LocalGameServices::SignInAnonymously(Fn<void(const GameServicesSignIn&)> done) {
    Journal("SignInAnonymously");
    Answer(Bind([this, done] {
               if (Cancels()) return done({.error = "The sign-in was declined (simulated)"});
               Json state = LoadState();
               if (!state.IsObject()) state = Json::Object();
               // The id is made at the first successful sign-in and saved, so later ones give the
               // same player. It is "player-" and up to 12 leading characters of the device's
               // identifier.
               if (!state.Find("PlayerId")) {
                   state.Set("PlayerId", "player-" + Device::UniqueIdentifier().substr(0, 12));
                   SaveState(state);
               }
               done({.playerId = state.At("PlayerId").AsString()});
           }),
           Bind([this, done](const std::string& reason) { done({.error = reason, .isRequestFailure = IsOffline()}); }));
}

// Changes only the saved values. The game sees the new one after a fetch has picked it up and it
// has become active.
void LocalCloudConfig::Publish(const std::string& key, const std::string& value) {
    Json state = LoadState();
    if (!state.IsObject()) state = Json::Object();
    state.Set(key, value);
    SaveState(state);
}

std::map<std::string, std::string> LocalCloudConfig::Published() const {
    std::map<std::string, std::string> values;
    const Json state = LoadState();
    // Values that are not texts are given as their JSON, so a saved number 5 reads as "5".
    for (const auto& [key, value] : state.Members()) values[key] = value.IsString() ? value.AsString() : value.Dump();
    return values;
}

void LocalCloudConfig::SetDefaults(std::map<std::string, std::string> defaults, Fn<void(const CloudOutcome&)> done) {
    Journal("SetDefaults", Json(static_cast<int>(defaults.size())));
    _defaults = std::move(defaults);
    // Only fills gaps: a key that already has an active value keeps it, so defaults set late do
    // not undo activated ones. With "speed" active as "3", a default of "1" shows only once
    // FetchAndActivate rebuilds the values without a published "speed".
    for (const auto& [key, value] : _defaults) _active.try_emplace(key, value);
    // Both handlers report success, since setting defaults needs no server.
    Answer(Bind([done] { done(CloudOutcome{}); }), Bind([done](const std::string&) { done(CloudOutcome{}); }));
}

void LocalCloudConfig::Fetch(double cacheAgeSeconds, Fn<void(const CloudOutcome&)> done) {
    Journal("Fetch", Json(cacheAgeSeconds));
    // Set before Answer, so that the status already reads as pending while a stalled request
    // waits.
    if (GetMode() == Mode::Stalled) _lastFetch.status = CloudFetchStatus::Pending;
    // Shared by the throttled and the failed answer, so that both leave the status, the cause and
    // the end of throttling in _lastFetch before the caller hears of it.
    const auto fail = [this, done](CloudFetchFailure failure, const std::string& reason) {
        _lastFetch.status = CloudFetchStatus::Failure;
        _lastFetch.failure = failure;
        _lastFetch.throttledEnd = _throttledEnd;
        done(CloudOutcome::Faulted(reason));
    };
    Answer(Bind([this, done, fail] {
               const int64_t now = Clock::Now().Ticks();
               // Both times are in clock ticks. The check comes before the values are read, so a
               // throttled fetch leaves _fetched as it was.
               if (now < _throttledEnd) return fail(CloudFetchFailure::Throttled, "throttled (simulated)");
               if (Cancels()) {
                   _lastFetch.status = CloudFetchStatus::Failure;
                   return done(CloudOutcome::Canceled());
               }
               // Leaves _active alone, so the game's values do not change under it because of a
               // fetch.
               _fetched = Published();
               // Replaces the whole record, which also clears the cause left by an earlier
               // failure.
               _lastFetch = {.status = CloudFetchStatus::Success, .fetchTime = now};
               done(CloudOutcome{});
           }),
           Bind([fail](const std::string& reason) { fail(CloudFetchFailure::Error, reason); }));
}

void LocalCloudConfig::FetchAndActivate(Fn<void(const CloudOutcome&)> done) {
    Journal("FetchAndActivate");
    Answer(Bind([this, done] {
               _fetched = Published();
               // Starting over from the defaults makes a withdrawn key fall back to its default,
               // or disappear if it has none. With the defaults a=1, b=2 and b=5 published, the
               // result is a=1, b=5.
               _active = _defaults;
               for (const auto& [key, value] : _fetched) _active[key] = value;
               done(CloudOutcome{});
           }),
           Bind([done](const std::string& reason) { done(CloudOutcome::Faulted(reason)); }));
}

std::vector<std::string> LocalCloudConfig::ActiveKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _active) keys.push_back(key);
    return keys;
}

std::string LocalCloudConfig::ActiveValue(const std::string& key) const {
    const auto found = _active.find(key);
    // An unknown key gives the empty text, the same as a key whose value is empty; ActiveKeys
    // tells the two apart.
    return found == _active.end() ? std::string() : found->second;
}

}  // namespace Platform
