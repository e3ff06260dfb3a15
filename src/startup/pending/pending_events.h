// Until the timed events are built: none is running, and none is coming.
#pragma once

#include "core/commands/flow.h"
#include "events/permanent_event_manager.h"
#include "startup/pending/pending_manager.h"

namespace Tidewater {

class PendingPermanentEventManager : public Object, public IPermanentEventManager {
public:
    bool HasAnyAvailableEvent() const override { return false; }
    std::string CurrentEventName() const override { return {}; }
    void ShowEventsPopup() override {}
    CommandPtr GetFlowPopupCommand() override { return Action(); }
    void AddSessionDuration(TimeSpan) override {}
};

class PendingFlashSaleEventManager : public Object, public IFlashSaleEventManager {
public:
    void SetDat(const MergeCoreGameSettingsData&) override {}
};

}  // namespace Tidewater
