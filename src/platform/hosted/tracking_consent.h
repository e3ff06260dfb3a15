// The device's ad-tracking authorisation and its advertising identifier, and their local stand-in.
#pragma once

#include "platform/hosted/stand_in.h"
#include "platform/runtime/enum.h"

namespace Platform {

NAMED_ENUM(TrackingAuthorization, NotDetermined, Restricted, Denied, Authorized)

struct AdvertisingIdAnswer {
    std::string advertisingId;
    bool trackingEnabled = false;
    // Empty unless the device could not answer; what it answers then still counts.
    std::string error;
};

class ITrackingConsent {
public:
    virtual ~ITrackingConsent() = default;

    // The system's question to the player, where the platform has one.
    virtual void RequestAuthorization(Fn<void(TrackingAuthorization)> done) = 0;
    virtual void RequestAdvertisingId(Fn<void(const AdvertisingIdAnswer&)> done) = 0;
};

// The identifier is made once for the profile and kept in hosted/TrackingConsent.json. Cancelling, the player has
// limited ad tracking: the identifier is all zeros. Failing, the device answers with an error and nothing else. It
// needs no network.
class LocalTrackingConsent final : public StandIn, public ITrackingConsent {
public:
    LocalTrackingConsent() : StandIn("TrackingConsent") {}

    void RequestAuthorization(Fn<void(TrackingAuthorization)> done) override;
    void RequestAdvertisingId(Fn<void(const AdvertisingIdAnswer&)> done) override;
};

}  // namespace Platform
