#include "core/game_flow/game_flow_end_manager.h"

namespace Tidewater {

void GameFlowEndManager::DoWhenGameFlowComplete(CommandPtr command) {
    if (!IsAnyUnderWay() && _commands && !_commands->IsRunning()) {
        StartFlow(std::move(command));
    } else if (_commands) {
        _commands->AddCommand(Consecutive({Lazy(Bind([this]() -> CommandPtr {
                                               if (!IsAnyHoldingBackQueuedFlows()) return nullptr;
                                               return WaitWhile(Bind([this] { return IsAnyHoldingBackQueuedFlows(); }),
                                                                0);
                                           })),
                                           std::move(command)}));
    } else {
        _commands = Consecutive({std::move(command)}, 1);
        StartWhenIdle();
    }
}

bool GameFlowEndManager::IsAnyUnderWay() const {
    return std::ranges::any_of(_activities, [](const Activity& activity) { return activity.isUnderWay(); });
}

// Checked at the flow's turn: when nothing holds it back it runs in that frame.
bool GameFlowEndManager::IsAnyHoldingBackQueuedFlows() const {
    return std::ranges::any_of(
        _activities, [](const Activity& activity) { return activity.holdsBackQueuedFlows && activity.isUnderWay(); });
}

// All are looked at again once one is over, since another may have begun meanwhile. The one that has just called
// back is not: the story still counts as playing while it announces its end.
void GameFlowEndManager::StartWhenIdle(std::optional<size_t> justOver) {
    for (size_t at = 0; at < _activities.size(); ++at) {
        const Activity& activity = _activities[at];
        if (at == justOver || !activity.isUnderWay()) continue;
        const Callback next = Bind([this, at] { StartWhenIdle(at); });
        if (activity.callWhenOver) return activity.callWhenOver(next);
        StartFlow(Consecutive({WaitWhile(activity.isUnderWay, 0), Action(next)}));
        return;
    }
    StartQueue();
}

void GameFlowEndManager::StartQueue() {
    StartFlow(_commands, Bind([this] { _commands = nullptr; }));
}

}  // namespace Tidewater
