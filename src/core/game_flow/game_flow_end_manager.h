// The idle queue: a feature that wants to show something hands over its flow, which runs once nothing else holds the
// player's attention (no story block is being played, no popup is open, no event's board is open), in turn with the
// other waiting flows.
#pragma once

#include "core/commands/flow.h"

namespace Tidewater {

class IGameFlowEndManager {
public:
    virtual ~IGameFlowEndManager() = default;
    virtual void DoWhenGameFlowComplete(CommandPtr command) = 0;
};

class GameFlowEndManager final : public Object, public IGameFlowEndManager {
public:
    // Something that takes up the player's attention.
    struct Activity {
        Condition isUnderWay;
        // Calls back when it is over; at once when it is not under way. Without it the queue looks again each frame.
        Fn<void(Callback)> callWhenOver;
        // Also waited for before each queued flow after the first, since one of them may open it: the short event's
        // start opens its board. The others hold back only the start of the queue.
        bool holdsBackQueuedFlows = false;
    };

    // Waited for one after another, in this order.
    explicit GameFlowEndManager(std::vector<Activity> activities) : _activities(std::move(activities)) {}

    void DoWhenGameFlowComplete(CommandPtr command) override;

private:
    bool IsAnyUnderWay() const;
    bool IsAnyHoldingBackQueuedFlows() const;
    void StartWhenIdle(std::optional<size_t> justOver = {});
    void StartQueue();

    std::vector<Activity> _activities;
    ConsecutivePtr _commands;
};

}  // namespace Tidewater
