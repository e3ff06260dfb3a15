// The permanent event with its own board, as the rest of the game sees it.
#pragma once

#include <memory>

#include "core/commands/command.h"
#include "core/events/safe_action.h"
#include "core/time/countdown.h"
#include "platform/runtime/enum.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace Tidewater {

class IProgressDataManager;
struct MergeCoreGameSettingsData;

// The questions that the manager answers about an event.
NAMED_ENUM(PermanentEventCondition, Available = 0, InProgress = 1, Completed = 2, CanStart = 3, CanComplete = 4)

// The shop of an event's board: its limited-time offer and its flash sale.
class ICombinedMarketEventManager {
public:
    virtual ~ICombinedMarketEventManager() = default;
    virtual void ShowCombinedMarket() = 0;
};

class IPermanentEventManager {
public:
    virtual ~IPermanentEventManager() = default;

    virtual void ShowEventsPopup() = 0;
    virtual void ShowEventProgressPopup() = 0;
    // Throws for a condition outside the five.
    virtual bool GetEventCondition(const std::string& eventName, PermanentEventCondition condition) const = 0;
    // Counts down to the end of the current event's days.
    virtual TimerHandlerUtil& EventTimerHandler() = 0;
    // Some defined event's to-do task has started, or is done.
    virtual bool HasAnyAvailableEvent() const = 0;
    // The game name of the running event; empty when none runs.
    virtual std::string CurrentEventName() const = 0;
    bool HasActiveEvent() const { return !CurrentEventName().empty(); }
    virtual const ISafeAction<>& OnEventStateChanged() const = 0;
    // To the event's board while it runs; to its rewards once its days are over.
    virtual void TryEnterEventGameplay() = 0;
    // Opens the popup that explains the event, and completes when it closes.
    virtual CommandPtr GetFlowPopupCommand() = 0;

    // The garden HUD's button of the running event.
    virtual void InitHudButton(Node& button) = 0;
    // The board HUD's button, with the board's own level; on the main board `isGameplay` is false and it stays hidden.
    virtual void InitGameplayButton(Node& button, const IProgressDataManager& progress, bool isGameplay) = 0;
    virtual void DisposeButton(Node& button) = 0;
    // Each board that is not the main one builds its shop when it is set up.
    virtual std::unique_ptr<ICombinedMarketEventManager> MakeCombinedMarketEventManager() = 0;
};

// What a board that is not the main one reports.
class IPermanentEventExtraManager {
public:
    virtual ~IPermanentEventExtraManager() = default;
    // Time spent on the board.
    virtual void AddSessionDuration(TimeSpan duration) = 0;
};

class IFlashSaleEventManager {
public:
    virtual ~IFlashSaleEventManager() = default;

    // The board that was set up last: the event's flash sale queues its units there.
    virtual void SetDat(const MergeCoreGameSettingsData& settings) = 0;
};

}  // namespace Tidewater
