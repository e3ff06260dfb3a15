// What the tutorials of the garden, the building and the board share. A scene controller makes one, registers it
// with SetTutorialStepController, and disposes it with itself.
#pragma once

#include "guidance/tutorial_step_controller.h"

namespace Tidewater {

class CharacterStateDataManager;
class HudManager;
class ILocationChangeBaseManager;
class IPopupManager;
class ToDoStarButton;
class ToDoStarItemsManager;
class TodoListManager;

struct TutorialServices {
    KeystoneTutorialBaseManager& tutorial;
    TodoListManager& todoList;
    ToDoStarItemsManager& stars;
    IPopupManager& popups;
    HudManager& hud;
    const CharacterStateDataManager& charactersState;
    const ILocationChangeBaseManager& locations;
};

class KeystoneTutorialStepController : public TutorialStepController {
public:
    KeystoneTutorialStepController(const TutorialServices& services, UiElementsContainer& uiElements);
    // A step that is still running can start again later.
    void Dispose() override;

    CommandPtr GetGoToGameplayCommand(bool isHardTutorial);
    CommandPtr GetOpenTaskCommand(Ref<ToDoStarButton> starItem);
    // Starts the step and points at a star that can be claimed; nothing when there is none.
    CommandPtr GetTaskCompleteTutorialCommand(Step step, bool withComplete);
    void TryStartLevelUpTutorial(bool isProgressFull, Step step, bool isHard);

    const TutorialServices& Shared() const { return _services; }
    HudManager& Hud() const { return _services.hud; }

private:
    TutorialServices _services;
};

}  // namespace Tidewater
