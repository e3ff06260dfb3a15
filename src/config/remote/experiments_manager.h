// The A/B experiments of board play, from the remote configuration and the player's progress. It lives for the whole
// run.
#pragma once

#include <string>

#include "core/events/updating_value.h"

namespace Tidewater {

class IRemoteConfigData;

class IExperimentsManager {
public:
    virtual ~IExperimentsManager() = default;
    // Whether generators recharge by the fast rule.
    virtual bool IsOnGameplayExperiment() const = 0;
    // Whether the player is in the first-time experiment's group, and whether that experiment still runs.
    virtual bool IsOnFTUEExperimentActive() const = 0;
    virtual const IUpdatingValue<bool>& IsFTUEExperimentActive() const = 0;
    virtual std::string FTUEExperimentLastTaskId() const = 0;
    // Only ever in the player's first session.
    virtual bool IsRechargeModeActive() const = 0;
};

class ExperimentsManager final : public Object, public IExperimentsManager {
public:
    struct Services {
        const IRemoteConfigData& remoteConfig;
        // Of this run among the player's runs, from 1.
        Fn<int()> sessionCount;
        // Of the to-do list.
        Fn<bool(const std::string& taskId)> isTaskCompleted;
    };

    explicit ExperimentsManager(Services services);

    bool IsOnGameplayExperiment() const override;
    bool IsOnFTUEExperimentActive() const override;
    const IUpdatingValue<bool>& IsFTUEExperimentActive() const override { return _isFTUEExperimentActive; }
    std::string FTUEExperimentLastTaskId() const override { return "4"; }
    bool IsRechargeModeActive() const override;

    // To be called whenever a to-do task has been completed.
    void CheckFTUEExperimentActive();

private:
    Services _services;
    UpdatingValue<bool> _isFTUEExperimentActive;
};

}  // namespace Tidewater
