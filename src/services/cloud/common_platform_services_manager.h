// The start of the game engine maker's services, with an anonymous sign-in of the player. The store waits for it.
// Whether or not the sign-in works, the services count as started.
#pragma once

#include "core/common_manager.h"
#include "platform/hosted/cloud_app.h"

namespace Tidewater {

class ICommonPlatformServicesManager : public virtual ICommonManager {};

class CommonPlatformServicesManager final : public CommonManager, public ICommonPlatformServicesManager {
public:
    explicit CommonPlatformServicesManager(IGameServices& services)
        : CommonManager("CommonPlatformServicesManager"), _services(services) {}

    AsyncResult<bool> Initialize() override;

private:
    IGameServices& _services;
};

}  // namespace Tidewater
