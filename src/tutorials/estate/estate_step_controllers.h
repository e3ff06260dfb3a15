// The tutorials of the garden and of the building.
#pragma once

#include "tutorials/keystone_step_controller.h"

namespace Tidewater {

class ElementCollectionManager;
class IExperimentsManager;
class IGameFlowEndManager;
class IStorylineManager;

struct MetaTutorialServices {
    TutorialServices shared;
    const ElementCollectionManager& elementCollection;
    // Whether the permanent event has an event to offer, and whether one runs.
    Fn<bool()> hasAnyAvailablePermanentEvent;
    Fn<bool()> hasActivePermanentEvent;
    // Whether the short event's board is open over the garden, hiding the HUD.
    Condition isEventBoardOpen;
    const IExperimentsManager& experiments;
    IStorylineManager& storyline;
    IGameFlowEndManager& gameFlowEnd;
};

class KeystoneMetaTutorialStepController final : public KeystoneTutorialStepController {
public:
    KeystoneMetaTutorialStepController(const MetaTutorialServices& services, UiElementsContainer& uiElements)
        : KeystoneTutorialStepController(services.shared, uiElements), _services(services) {}

    void Dispose() override;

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
    CommandPtr GetCollectionBookAfterClaim();
    void QueueCollectionBookAfterStory();
    CommandPtr TryStartPermanentEvent();
    CommandPtr TryEnterPermanentEvent();
    bool IsEnteredForDecor() const;
    bool IsLeavingGarden() const;

    MetaTutorialServices _services;
    // Owns the wait for the story of the claim that an arrival for a decor comes with.
    Object _claimStoryWatch;
};

class KeystoneBuildingTutorialStepController final : public KeystoneTutorialStepController {
public:
    using KeystoneTutorialStepController::KeystoneTutorialStepController;

    void TryStartRoomTaskTutorials();
};

}  // namespace Tidewater
