/*
 * Queues actions until the service is ready, then runs them.
 */
#include "core/common_manager.h"

#include "platform/runtime/log.h"

namespace Tidewater {

void CommonManager::CallOnInit(Callback action) {
    if (IsInitialize()) return action();
    _onInitActions.push_back(std::move(action));
}

AsyncResult<bool> CommonManager::FinishedWith(bool result) {
    AsyncResult<bool> task;
    task.Finish(result);
    return task;
}

void CommonManager::CompleteInitialize() {
    _isInitialize = true;
    _isOnInitializeProcess = false;
    // The queue is emptied first, and an action that calls CallOnInit now runs its own at once.
    for (const Callback& action : std::exchange(_onInitActions, {})) Guard(action);
}

}  // namespace Tidewater
