// The online services that start-up waits for, as it sees them. Each starts with Initialize.
#pragma once

#include "core/commands/command.h"
#include "core/common_manager.h"
#include "core/events/updating_value.h"
#include "platform/json/json.h"

namespace Tidewater {

class IUserDataSynchronizationManager {
public:
    virtual ~IUserDataSynchronizationManager() = default;

    // The remote switch is on and a cloud user id is stored.
    virtual bool IsFeatureActive() const = 0;
    // Whether it reads the cloud save at all is decided when the command is built. The callback hears whether any
    // cloud value was found.
    virtual CommandPtr LoadUserData(Fn<void(bool)> callback = {}, bool isServerCheck = false) = 0;
    // While it is true, no local write is pushed.
    virtual const IUpdatingValue<bool>& IsSyncInProcess() const = 0;
    virtual void SetSyncProcessState(bool state) = 0;
};

}  // namespace Tidewater
