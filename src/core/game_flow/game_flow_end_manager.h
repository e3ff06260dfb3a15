// The idle queue: a feature that wants to show something hands over its flow, which runs once no story block is being
// played and no popup is open, in turn with the other waiting flows.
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
        // Calls back when it is over; at once when it is not under way.
        Fn<void(Callback)> callWhenOver;
    };

    GameFlowEndManager(Activity popups, Activity story) : _popups(std::move(popups)), _story(std::move(story)) {}

    void DoWhenGameFlowComplete(CommandPtr command) override;

private:
    void StartQueue();

    Activity _popups;
    Activity _story;
    ConsecutivePtr _commands;
};

}  // namespace Tidewater
