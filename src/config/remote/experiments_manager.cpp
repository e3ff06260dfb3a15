/*
 * Turns remote scenarios and to-do progress into yes-or-no answers, worked out at each call,
 * except that the first-time experiment's running state is kept and changes only when
 * CheckFTUEExperimentActive is called.
 */
#include "config/remote/experiments_manager.h"

#include "config/remote/remote_config_data.h"

namespace Tidewater {

using Key = RemoteConfigDataCustomKey;

ExperimentsManager::ExperimentsManager(Services services) : _services(std::move(services)) {
    CheckFTUEExperimentActive();
}

// With the built-in values, scenario B and task "46", this turns true once task 46 is completed.
bool ExperimentsManager::IsOnGameplayExperiment() const {
    return _services.remoteConfig.GetData(Key::GameplayExperiment).GetAbScenario() == AbTestScenario::B &&
           _services.isTaskCompleted(_services.remoteConfig.GetData(Key::GameplayExperimentTaskId).Value);
}

bool ExperimentsManager::IsOnFTUEExperimentActive() const {
    return _services.remoteConfig.GetData(Key::FTUEExperiment).GetAbScenario() == AbTestScenario::B;
}

bool ExperimentsManager::IsRechargeModeActive() const {
    const std::string& taskId = _services.remoteConfig.GetData(Key::RechargeModeActivationTaskId).Value;
    // Both an empty id and "0", the built-in value, mean off; whether the task is completed plays
    // no part.
    return _services.sessionCount() <= 1 && !taskId.empty() && taskId != "0";
}

void ExperimentsManager::CheckFTUEExperimentActive() {
    _isFTUEExperimentActive = IsOnFTUEExperimentActive() && !_services.isTaskCompleted(FTUEExperimentLastTaskId());
}

}  // namespace Tidewater
