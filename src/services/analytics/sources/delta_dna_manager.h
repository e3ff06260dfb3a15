// The start of the DeltaDNA service. Its user id is also the player's id at the attribution service and, in QA mode,
// at Amplitude.
#pragma once

#include "core/common_manager.h"
#include "platform/hosted/delta_dna.h"

namespace Tidewater {

class IDeltaDNAManager : public virtual ICommonManager {
public:
    // Asked of the service at every call: empty until its first start on this device.
    virtual std::string UserID() const = 0;
};

class DeltaDNAManager final : public CommonManager, public IDeltaDNAManager {
public:
    explicit DeltaDNAManager(IDeltaDNA& service) : CommonManager("DeltaDNAManager"), _service(service) {}

    // Ends at once with true; the service starts when it has answered the consent question.
    AsyncResult<bool> Initialize() override;
    std::string UserID() const override { return _service.UserID(); }

    IDeltaDNA& Service() const { return _service; }

private:
    void StartSDK(bool isPiplConsentRequired);

    IDeltaDNA& _service;
};

}  // namespace Tidewater
