// The start of the cloud back end. Every user of the back end queues its own start here with CallOnInit; the queue
// runs once, in the order it was filled, when the back end has found what it depends on.
#pragma once

#include "core/common_manager.h"
#include "platform/hosted/cloud_app.h"

namespace Tidewater {

class IFireBaseManager : public virtual ICommonManager {};

class FireBaseManager final : public CommonManager, public IFireBaseManager {
public:
    explicit FireBaseManager(ICloudApp& app) : CommonManager("FireBaseManager"), _app(app) {}

    // Ends with true when this call made the back end ready. Dependencies that cannot be resolved leave it not ready
    // for the rest of the run, with every queued action waiting.
    AsyncResult<bool> Initialize() override;

private:
    void CheckDependencies(const AsyncResult<bool>& task, bool isAfterFix);
    void Resolve(const AsyncResult<bool>& task, const std::string& status);
    void LogStatus(std::string_view title, const std::string& status, const std::string& error) const;

    ICloudApp& _app;
};

}  // namespace Tidewater
