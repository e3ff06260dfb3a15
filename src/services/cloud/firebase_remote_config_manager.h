// A remote-configuration source that reads the cloud back end's own configuration. The game's loader builds the
// platform's source instead; this one stands ready for a game that wants the back end's.
#pragma once

#include "config/remote/remote_config_manager.h"
#include "platform/hosted/cloud_app.h"
#include "services/cloud/fire_base_manager.h"

namespace Tidewater {

class FirebaseRemoteConfigManager final : public RemoteConfigBaseManager {
public:
    FirebaseRemoteConfigManager(IFireBaseManager& fireBase, ICloudConfig& config,
                                std::unique_ptr<RemoteConfigDataManager> dataManager);

    // False at once while the back end is not ready.
    AsyncResult<bool> Initialize() override;

private:
    AsyncTask FetchDataAsync() override;
    void HandleFetch(const AsyncTask& task);

    ICloudConfig& _service;
    // None until the back end is ready.
    ICloudConfig* _config = nullptr;
};

}  // namespace Tidewater
