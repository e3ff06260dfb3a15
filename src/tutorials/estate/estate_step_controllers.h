// The tutorials of the garden and of the building.
#pragma once

#include "tutorials/keystone_step_controller.h"

namespace Tidewater {

class ElementCollectionManager;
class IExperimentsManager;

struct MetaTutorialServices {
    TutorialServices shared;
    const ElementCollectionManager& elementCollection;
    // Whether the permanent event has an event to offer, and whether one runs.
    Fn<bool()> hasAnyAvailablePermanentEvent;
    Fn<bool()> hasActivePermanentEvent;
    // Whether the short event's board is open over the garden, hiding the HUD.
    Condition isEventBoardOpen;
    const IExperimentsManager& experiments;
};

class KeystoneMetaTutorialStepController final : public KeystoneTutorialStepController {
public:
    KeystoneMetaTutorialStepController(const MetaTutorialServices& services, UiElementsContainer& uiElements)
        : KeystoneTutorialStepController(services.shared, uiElements), _services(services) {}

    // For when the garden has opened, and for after each task.
    CommandPtr GetTutorials();
    CommandPtr GetTaskCompletePostProcess();

private:
    CommandPtr GetIntroTutorialCommand();
    CommandPtr StartRegularTutorials();
    CommandPtr StartExperimentTutorials();
    CommandPtr GetStartingTasksCompleteTutorialCommand(Step step, bool isImmediate);
    CommandPtr TryStartGoToGameplayTutorials();
    CommandPtr TryStartRoomEnterTutorial();
    CommandPtr GetRoomButtonTapTutorialCommand();
    CommandPtr TryStartCollectionBook();
    CommandPtr TryStartPermanentEvent();
    CommandPtr TryEnterPermanentEvent();
    bool IsEnteredForDecor() const;

    MetaTutorialServices _services;
};

class KeystoneBuildingTutorialStepController final : public KeystoneTutorialStepController {
public:
    using KeystoneTutorialStepController::KeystoneTutorialStepController;

    void TryStartRoomTaskTutorials();
};

}  // namespace Tidewater
