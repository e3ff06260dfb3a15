/*
 * Starts the cloud back end by asking the app whether its dependencies are available and, when
 * they are not, having them fixed once and checking again. One task is carried through the whole
 * chain of callbacks, and Resolve ends it with the answer.
 */
#include "services/cloud/fire_base_manager.h"

#include "platform/runtime/format.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {
namespace {

constexpr int kRetryHintSeconds = 5;

}  // namespace

AsyncResult<bool> FireBaseManager::Initialize() {
    // A call made during or after a start gets its own finished false; it does not join the task
    // that is still running.
    if (IsInitialize() || IsOnInitializeProcess()) return FinishedWith(false);
    BeginInitialize();
    DebugLogUtil.Log("Start -> CheckDependenciesAsync");
    AsyncResult<bool> task;
    CheckDependencies(task, false);
    return task;
}

void FireBaseManager::CheckDependencies(const AsyncResult<bool>& task, bool isAfterFix) {
    _app.CheckDependencies(Bind([this, task, isAfterFix](const std::string& status, const std::string& error) {
        // The check after a fix goes straight to Resolve whatever it found, so the longest chain
        // is check, fix, check, answer, and never a second fix.
        if (isAfterFix) return Resolve(task, status);
        LogStatus("Callback -> CheckDependenciesAsync", status, error);
        if (status == ICloudApp::kAvailable) return Resolve(task, status);
        _app.FixDependencies(Bind([this, task, status](const std::string& fixError) {
            // An error from the fix is only logged, since the second check decides.
            LogStatus("Start -> FixDependenciesAsync", status, fixError);
            CheckDependencies(task, true);
        }));
    }));
}

void FireBaseManager::Resolve(const AsyncResult<bool>& task, const std::string& status) {
    if (status != ICloudApp::kAvailable) {
        DebugLogUtil.LogWarning(Format("Could not resolve all Firebase dependencies: {0}\nTry again after {1} seconds.",
                                       status, kRetryHintSeconds));
    } else {
        DebugLogUtil.Log("IsInitialize: True");
    }
    const bool isAvailable = status == ICloudApp::kAvailable;
    // The answer waits a tenth of a second of real time, so a stopped game clock does not hold it
    // back.
    Schedule::AfterRealtime(0.1, Bind([this, task, isAvailable] {
                                if (!isAvailable) return task.Finish(false);
                                // The queued actions run once; those that come later run at once.
                                CompleteInitialize();
                                // Finished last, so that whoever waits on the task finds the
                                // manager already marked ready.
                                task.Finish(true);
                            }));
}

void FireBaseManager::LogStatus(std::string_view title, const std::string& status, const std::string& error) const {
    std::string line = Format("{0}\nStatus: {1}", title, status);
    if (!error.empty()) line += Format("\nException: {0}", error);
    DebugLogUtil.Log(line);
}

}  // namespace Tidewater
