/*
 * Opens the event's board over the current location, gives it the scene's input, and restores the
 * HUD and the to-do stars when it closes. The first opening makes the board and keeps it in
 * _currentGameplayTemplate; later openings reuse it and only renew its title. _isGameplayOpen ties
 * the flows together: the opening raises it, OnGameplayClose lowers it, and GetGameplayOpenCommand
 * reads it to decide whether there is a closing to wait for. SetSceneData has to run before an
 * opening, or the board gets no input.
 */
#include "events/short/short_event_gameplay_manager.h"

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "events/short/short_event_assets.h"
#include "events/short/short_event_gameplay_controller.h"
#include "hud/screen/hud_manager.h"
#include "platform/scene/template.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/blocker.h"
#include "ui/touch/input_manager.h"

namespace Tidewater {

ShortEventGameplayManager::ShortEventGameplayManager(Services services) : _services(std::move(services)) {}

ShortEventGameplayManager::~ShortEventGameplayManager() = default;

void ShortEventGameplayManager::SetSceneData(InputManager& inputManager, GameLocationDataPtr locationData) {
    _inputManager = Ref(inputManager);
    _locationData = std::move(locationData);
}

// Without location data this is false, so the opening raises its flag early, as it does away from
// the merge board.
bool ShortEventGameplayManager::IsOnMergeBoard() const {
    return _locationData && _locationData->Location == GameLocation::MergeCoreGame;
}

CommandPtr ShortEventGameplayManager::OpenGameplayPopup() {
    BoardServices& board = _services.board;
    return Parallel({
        Action(Bind([this] {
            if (!IsOnMergeBoard()) _isGameplayOpen = true;
        })),
        board.hud.HudVisibilityManager().Increase("OpenGameplayPopup"),
        board.todoList.ChangeToDoStarsVisibility(false),
        Consecutive({
            Action(Bind([this] {
                // A board that exists gets only the current event's title; Init is not run a
                // second time.
                if (_currentGameplayTemplate) return _currentGameplayTemplate->SetTitle(_services.getEventId());
                auto& made = Instantiate<ShortEventGameplayController>(_services.assets.GetGameplayTemplate(),
                                                                       &_services.board.container);
                made.GetNode().SetActive(false);
                made.Init(_services.board, _services.locations, _services.progress, _services.addUnitToQueue,
                          _services.getEventId());
                // Kept only after Init, so the steps below never find a half-prepared board.
                _currentGameplayTemplate = Ref(made);
            })),
            Lazy(Bind([this]() -> CommandPtr {
                // Read lazily, because on the first opening the board does not exist yet when this
                // command is built.
                return _currentGameplayTemplate ? _currentGameplayTemplate->OpenPopup() : nullptr;
            })),
            Action(Bind([this] {
                if (!_currentGameplayTemplate) return;
                // On the board, its own queue lets go first, and the event's board takes it.
                if (IsOnMergeBoard()) _isGameplayOpen = true;
                if (_inputManager) _currentGameplayTemplate->SetData(*_inputManager);
                // A closing uses up the one-time action, so each opening sets it again.
                _currentGameplayTemplate->OnCloseAction().SetOneTimeAction(
                    Bind(&ShortEventGameplayManager::OnGameplayClose));
            })),
        }),
    });
}

void ShortEventGameplayManager::OnGameplayClose() {
    _isGameplayOpen = false;
    StartFlow(Parallel({
        _services.board.hud.HudVisibilityManager().Decrease("ShortEventGameplayController"),
        _services.board.todoList.ChangeToDoStarsVisibility(true),
    }));
}

CommandPtr ShortEventGameplayManager::GetGameplayOpenCommand() {
    return Consecutive({
        OpenGameplayPopup(),
        Lazy(Bind([this]() -> CommandPtr {
            // The player may have closed the board before this step is reached; waiting then would
            // be for a closing that has already happened.
            if (!_currentGameplayTemplate || !_isGameplayOpen.Value()) return nullptr;
            return WaitFor(*_currentGameplayTemplate, _currentGameplayTemplate->OnCloseAction());
        })),
    });
}

void ShortEventGameplayManager::CompleteEvent() {
    const std::string gameName = _services.board.settings.GameName();
    // A board that is made would write its units back at its next save.
    if (_currentGameplayTemplate) _currentGameplayTemplate->RemoveAllUnits();
    _services.board.boards.GetDataManager(gameName).ResetBoard();
    // The queue is stored apart from the board, under the same game name, so it needs its own
    // reset.
    _services.board.unitsQueue.DataManagersContainer().GetDataManagerLocal(gameName).ResetData();
}

void ShortEventGameplayManager::Dispose() {
    if (_currentGameplayTemplate) _currentGameplayTemplate->Dispose();
}

}  // namespace Tidewater
