#include "platform/hosted/tracking_consent.h"

#include "platform/device/device.h"

namespace Platform {
namespace {

constexpr std::string_view kLimitedId = "00000000-0000-0000-0000-000000000000";

}  // namespace

void LocalTrackingConsent::RequestAuthorization(Fn<void(TrackingAuthorization)> done) {
    Journal("RequestAuthorization");
    Answer(Bind([this, done] { done(Cancels() ? TrackingAuthorization::Denied : TrackingAuthorization::Authorized); }),
           Bind([done](const std::string&) { done(TrackingAuthorization::NotDetermined); }));
}

void LocalTrackingConsent::RequestAdvertisingId(Fn<void(const AdvertisingIdAnswer&)> done) {
    Journal("RequestAdvertisingId");
    const auto answer = [this, done] {
        if (Cancels()) return done({.advertisingId = std::string(kLimitedId)});
        Json state = LoadState();
        if (!state.IsObject()) state = Json::Object();
        if (!state.Find("AdvertisingId")) {
            // Shaped as the system's identifiers are, and apart from the device's own identifier.
            const std::string seed = Device::UniqueIdentifier() + "0000000000000000000000000000000000000000";
            state.Set("AdvertisingId", seed.substr(8, 8) + "-" + seed.substr(16, 4) + "-" + seed.substr(20, 4) + "-" +
                                           seed.substr(24, 4) + "-" + seed.substr(28, 12));
            SaveState(state);
        }
        done({.advertisingId = state.At("AdvertisingId").AsString(), .trackingEnabled = true});
    };
    Answer(Bind(answer), Bind([this, done, answer](const std::string& reason) {
               if (GetMode() != Mode::Failing) return answer();
               done({.error = reason});
           }));
}

}  // namespace Platform
