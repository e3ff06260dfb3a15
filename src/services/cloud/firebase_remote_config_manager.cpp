/*
 * Fetches the back end's configuration and hands it to the base class as a pair of lookups. The
 * pointer to the service stays null until the back end is ready, and both entry points test it
 * before use. A fetch passes from FetchDataAsync to HandleFetch, which goes by the service's own
 * record of the last fetch and finishes the task on every path.
 */
#include "services/cloud/firebase_remote_config_manager.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Tidewater {

FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(IFireBaseManager& fireBase, ICloudConfig& config,
                                                         std::unique_ptr<RemoteConfigDataManager> dataManager)
    : RemoteConfigBaseManager("FirebaseRemoteConfigManager", std::move(dataManager)), _service(config) {
    fireBase.CallOnInit(Bind([this] {
        // Set before CompleteInitialize, because an action that this releases may use the
        // configuration at once.
        _config = &_service;
        CompleteInitialize();
    }));
}

// Being ready comes from the back end's start, not from this call, which only sets an empty list
// of defaults. The task ends with true whatever the outcome of that, so true means that the step
// is over.
AsyncResult<bool> FirebaseRemoteConfigManager::Initialize() {
    if (!IsInitialize() || !_config) return FinishedWith(false);
    const AsyncResult<bool> task;
    _config->SetDefaults({}, Bind([task](const CloudOutcome&) { task.Finish(true); }));
    return task;
}

AsyncTask FirebaseRemoteConfigManager::FetchDataAsync() {
    DebugLogUtil.Log("FetchDataAsync");
    const AsyncTask task;
    if (!_config) {
        task.Finish();
        return task;
    }
    _config->Fetch(0, Bind([this, task](const CloudOutcome& outcome) {
                       // This only logs. HandleFetch runs after a cancelled or faulted fetch too,
                       // or the task would never finish.
                       switch (outcome.state) {
                           case CloudOutcome::State::Canceled: DebugLogUtil.Log("Fetch canceled."); break;
                           case CloudOutcome::State::Faulted:
                               DebugLogUtil.Log("Fetch encountered an error.\nException: " + outcome.error);
                               break;
                           case CloudOutcome::State::Completed:
                               DebugLogUtil.Log("Fetch completed successfully!");
                               break;
                       }
                       HandleFetch(task);
                   }));
    return task;
}

void FirebaseRemoteConfigManager::HandleFetch(const AsyncTask& task) {
    const CloudFetchInfo info = _config->LastFetch();
    switch (info.status) {
        case CloudFetchStatus::Success:
            // Returns without finishing the task: the values can be read only once they are
            // active, so the inner callback finishes it.
            return _config->FetchAndActivate(Bind([this, task, info](const CloudOutcome&) {
                DebugLogUtil.Log(Format("Remote data loaded and ready (last fetch time {0}).",
                                        DateTime::FromTicks(info.fetchTime).ToString()));
                // The lookups ask the service each time they are called and hold no copy. The
                // requested type is ignored, and the value is passed on as the service gives it.
                UpdateData({
                    .hasKey = Bind(
                        [this](const std::string& key) { return std::ranges::count(_config->ActiveKeys(), key) > 0; }),
                    .getValue = Bind([this](DataType, const std::string& key) { return _config->ActiveValue(key); }),
                });
                task.Finish();
            }));
        case CloudFetchStatus::Pending: DebugLogUtil.Log("Latest Fetch call still pending."); break;
        case CloudFetchStatus::Failure:
            switch (info.failure) {
                case CloudFetchFailure::Invalid: DebugLogUtil.LogError("FetchFailureReason.Invalid"); break;
                case CloudFetchFailure::Throttled:
                    DebugLogUtil.Log("Fetch throttled until " + DateTime::FromTicks(info.throttledEnd).ToString());
                    break;
                case CloudFetchFailure::Error: DebugLogUtil.Log("Fetch failed for unknown reason"); break;
                default: DebugLogUtil.LogError("Unhandled FetchFailureReason"); break;
            }
            break;
        default: DebugLogUtil.LogError("Unhandled LastFetchStatus"); break;
    }
    // Reached by every status but success, so a caller waiting for the fetch goes on without new
    // data.
    task.Finish();
}

}  // namespace Tidewater
