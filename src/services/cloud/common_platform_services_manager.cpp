/*
 * Starts the game services and then signs the player in anonymously, each step beginning in the
 * answer to the one before. The returned task finishes after the sign-in has answered.
 */
#include "services/cloud/common_platform_services_manager.h"

namespace Tidewater {

AsyncResult<bool> CommonPlatformServicesManager::Initialize() {
    // False means that this call started nothing, as the manager is already started or still
    // starting.
    if (IsInitialize() || IsOnInitializeProcess()) return FinishedWith(false);
    BeginInitialize();
    const AsyncResult<bool> task;
    _services.Initialize(Bind([this, task](const std::string& error) {
        // The services themselves did not start: the operation fails and the manager stays starting.
        if (!error.empty()) return task.Fail(error);
        _services.SignInAnonymously(Bind([this, task](const GameServicesSignIn& answer) {
            // Both branches go on to completion; a failed sign-in leaves only an error in the log.
            if (answer.error.empty()) {
                DebugLogUtil.Log("Sign in anonymously succeeded!");
                DebugLogUtil.Log("PlayerID: " + answer.playerId);
            } else {
                DebugLogUtil.LogError("SignInAnonymouslyAsync in InitializeRemoteConfigAsync methods. Error: " +
                                      (answer.isRequestFailure ? "Error code: " + answer.error : answer.error));
                DebugLogUtil.Log("IsInitialize: True");
            }
            // Completed before the task finishes, so whoever waits on the task finds the manager
            // initialised.
            CompleteInitialize();
            task.Finish(true);
        }));
    }));
    return task;
}

}  // namespace Tidewater
