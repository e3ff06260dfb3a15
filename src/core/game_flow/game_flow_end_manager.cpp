#include "core/game_flow/game_flow_end_manager.h"

namespace Tidewater {

void GameFlowEndManager::DoWhenGameFlowComplete(CommandPtr command) {
    if (!_story.isUnderWay() && !_popups.isUnderWay() && _commands && !_commands->IsRunning()) {
        StartFlow(std::move(command));
    } else if (_commands) {
        _commands->AddCommand(std::move(command));
    } else {
        _commands = Consecutive({std::move(command)}, 1);
        _story.callWhenOver(Bind([this] { _popups.callWhenOver(Bind(&GameFlowEndManager::StartQueue)); }));
    }
}

void GameFlowEndManager::StartQueue() {
    StartFlow(_commands, Bind([this] { _commands = nullptr; }));
}

}  // namespace Tidewater
