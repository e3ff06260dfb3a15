/*
 * Settles the tracking step without a prompt. Initialize marks it settled before AwaitSettled
 * makes its first check, so that check passes and the task is already finished when it is
 * returned; the timed repeat serves only an unsettled step.
 */
#include "services/consent/app_tracking_transparency_manager.h"

#include "platform/runtime/scheduler.h"

namespace Tidewater {

AsyncResult<bool> AppTrackingTransparencyManager::Initialize() {
    // No prompt on this platform.
    RequestAuthorization();
    const AsyncResult<bool> task;
    AwaitSettled(task);
    return task;
}

void AppTrackingTransparencyManager::AwaitSettled(const AsyncResult<bool>& task) {
    if (!_isSettled) {
        Schedule::AfterRealtime(0.01, Bind([this, task] { AwaitSettled(task); }));
        return;
    }
    CompleteInitialize();
    task.Finish(true);
}

}  // namespace Tidewater
