// The step of start-up that settles whether the player lets apps track them. This platform asks nothing, so the step
// is settled as soon as it begins.
#pragma once

#include "core/common_manager.h"
#include "platform/hosted/tracking_consent.h"

namespace Tidewater {

class IAppTrackingTransparencyManager {
public:
    virtual ~IAppTrackingTransparencyManager() = default;
    virtual AsyncResult<bool> Initialize() = 0;
};

class AppTrackingTransparencyManager final : public CommonManager, public IAppTrackingTransparencyManager {
public:
    AppTrackingTransparencyManager() : CommonManager("AppTrackingTransparencyManager") {}

    // Ends when the step is settled, checking every 10 ms.
    AsyncResult<bool> Initialize() override;
    void RequestAuthorization() { _isSettled = true; }
    // The answer changes nothing: what the platform allows is asked where it is needed.
    void AppTransparencyTrackingRequestCompleted(TrackingAuthorization) {}
    void Dispose() override {}
    bool IsSettled() const { return _isSettled; }

private:
    void AwaitSettled(const AsyncResult<bool>& task);

    bool _isSettled = false;
};

}  // namespace Tidewater
