// The permanent event with its own board, as the rest of the game sees it.
#pragma once

#include "core/commands/command.h"

namespace Tidewater {

struct MergeCoreGameSettingsData;

class IPermanentEventManager {
public:
    virtual ~IPermanentEventManager() = default;

    virtual bool HasAnyAvailableEvent() const = 0;
    // The game name of the running event; empty when none runs.
    virtual std::string CurrentEventName() const = 0;
    bool HasActiveEvent() const { return !CurrentEventName().empty(); }
    virtual void ShowEventsPopup() = 0;
    // Opens the popup that explains the event, and completes when it closes.
    virtual CommandPtr GetFlowPopupCommand() = 0;
    virtual void AddSessionDuration(TimeSpan duration) = 0;
};

class IFlashSaleEventManager {
public:
    virtual ~IFlashSaleEventManager() = default;

    // The event board's shop sells what that board's settings list.
    virtual void SetDat(const MergeCoreGameSettingsData& settings) = 0;
};

}  // namespace Tidewater
