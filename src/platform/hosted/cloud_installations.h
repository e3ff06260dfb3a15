// The cloud back end's installation id, which names this install of the app to the back end's services, and its
// local stand-in.
#pragma once

#include "platform/hosted/stand_in.h"

namespace Platform {

class ICloudInstallations {
public:
    virtual ~ICloudInstallations() = default;

    // On a later frame: the id, or an error and no id.
    virtual void GetId(Fn<void(const std::string& id, const std::string& error)> done) = 0;
};

// The id is made on the first request and kept in hosted/installations.json, so that it lasts as long as the profile.
class LocalCloudInstallations final : public StandIn, public ICloudInstallations {
public:
    LocalCloudInstallations() : StandIn("installations") {}

    void GetId(Fn<void(const std::string&, const std::string&)> done) override;
};

}  // namespace Platform
