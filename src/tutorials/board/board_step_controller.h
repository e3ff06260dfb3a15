// Decides which tutorials run on an open board, and in which order. It owns the dark mask around the board, hides
// the HUD during the guided merges and drops, and makes the steps for its executors.
#pragma once

#include "tutorials/keystone_step_controller.h"
#include "tutorials/steps/unit_steps.h"

namespace Tidewater {

class IExperimentsManager;
class IFramesManager;
class IRemoteConfigData;
class IUnitsQueueManager;
class KeystoneDropTutorialExecutor;
class KeystoneGameplayTutorialExecutor;
class KeystoneHud;
class KeystoneMergeTutorialExecutor;
class KeystoneWorldHud;
class TutorialBlocker;
class UnitGenerator;
class UnitsInteractableChangeManager;

class KeystoneGameplayTutorialStepController final : public KeystoneTutorialStepController {
public:
    static constexpr float DelayDuration = 0.2f;

    struct Services {
        TutorialServices shared;
        // Whether the shop is open to the player.
        const IUpdatingValue<bool>& isMarketActive;
        // The permanent event's popup, which presents the event.
        Fn<CommandPtr()> getPermanentEventPopup;
        const IRemoteConfigData& remoteConfig;
        const IExperimentsManager& experiments;
        IUnitsQueueManager& unitsQueue;
        // How many of the scripted first drops have fallen in the current step.
        Fn<int()> droppedInCurrentStep;
        IFramesManager& frames;
        const MergeEventTracker& tracker;
        KeystoneHud& boardHud;
        KeystoneWorldHud& worldHud;
        UnitsInteractableChangeManager& unitsInteractable;
        const IUpdatingValue<Ref<KeystoneUnit>>& selectedUnit;
        // Covers the cells: the hole in the mask.
        const Node& boardMask;
        bool isDefaultGame = true;
    };

    KeystoneGameplayTutorialStepController(const Services& services, UiElementsContainer& uiElements);
    ~KeystoneGameplayTutorialStepController() override;
    void Dispose() override;

    // Once the board is built.
    void StartGameplayTutorials();
    // After a bubble has appeared, a star has landed, a tap has found no energy, and a bubble has run out.
    CommandPtr TryStartBubbleTutorial();
    void TryStartStarMergeTutorial();
    bool TryStartEnergyRefillTutorial() override;
    bool IsAskingForATapOn(UnitType type) const override;
    void TryForceCompleteCurrentTutorial();

    // For the executors.

    const Services& Board() const { return _services; }
    bool IsNewTutorialsEnabled() const;
    // In the order of the cells.
    std::vector<UnitRef> FindUnits(const std::function<bool(const MergeableStorableData&)>& condition) const;
    UnitRef FindUnit(const std::function<bool(const MergeableStorableData&)>& condition) const;
    // A unit in a box never matches.
    static bool IsMatching(const MergeableStorableData& unit, UnitType unitType, int level, bool hasLayerCheck);
    // On the mask's banner, or on the board's when there is no mask.
    void ShowHintBanner(const std::string& key, const std::string& emotion,
                        TutorialHintBannerPosition position = TutorialHintBannerPosition::Bottom);
    void ShowBoardBanner(const std::string& key, const std::string& emotion,
                         TutorialHintBannerPosition position = TutorialHintBannerPosition::Bottom);
    void HideBoardBanner();
    // Raises and lowers the HUD's blocker. What is still raised when the board closes is lowered then.
    CommandPtr GetHoldBlockerCommand(std::string source);
    CommandPtr GetReleaseBlockerCommand(std::string source);
    // Each is made when its turn comes, and is the current step then.
    CommandPtr StartUnitDropTutorialStep(UnitRef generator, int dropCount, std::vector<std::string> hintEmotions = {});
    CommandPtr StartUnitMergeTutorialStep(std::vector<UnitRef> units, bool isOverPopup = false);
    CommandPtr StartUnitPreyTutorialStep(UnitRef eater, UnitRef food, bool isOverPopup);
    CommandPtr StartUnitTapTutorialStep(UnitRef unit, bool hasMask);

private:
    // One round of the opening: drops, merges, and the task that they were for.
    struct Stage;

    void StartMainGameplayTutorials();
    CommandPtr GetStandardFTUETutorials();
    CommandPtr GetExperimentFTUETutorials();
    CommandPtr GetGuidedStepsCommand(const Stage& stage);
    CommandPtr GetMaskedStepCommand(Step step, CommandPtr tutorial);
    CommandPtr GetBoardMaskShowCommand();
    CommandPtr GetBoardMaskHideCommand();
    void LetPopupsStandAbove();
    CommandPtr GetExitTutorial(Step step, std::string bannerKey);
    CommandPtr GetTaskImmediatelyCompleteTutorial(Step step, std::string bannerKey);
    void SetHudView();

    void StartEventTutorials();
    CommandPtr GetEventPreyTutorial();
    CommandPtr TryGetSellTutorial();
    void TryCompleteSellTutorialStep();
    void EndStarTutorial(bool isSkipped);
    void OnUnitClaimed(Mergeable& unit);
    void OnSelectedKeystoneUnitChanged();
    void OnQueueChanged();
    void OnQueueAdded();
    void TryStartUnitTapTutorials(Mergeable& unit);

    Services _services;
    std::unique_ptr<KeystoneDropTutorialExecutor> _dropExecutor;
    std::unique_ptr<KeystoneMergeTutorialExecutor> _mergeExecutor;
    std::unique_ptr<KeystoneGameplayTutorialExecutor> _gameplayExecutor;
    // The two stars of the star tutorial. Not Refs: a collected star is back in its pool when that is reported.
    std::vector<const Mergeable*> _currentActiveUnits;
    UpdatingValue<Ref<TutorialHintBanner>> _currentHintBanner;
    // Set while the mask is shown.
    TutorialBlocker* _currentBlocker = nullptr;
    int _heldBlockers = 0;
};

// Until the player has been shown how to open one, a brown chest opens in four fifths of its time.
class KeystoneFtueGeneratorManager final : public Object {
public:
    KeystoneFtueGeneratorManager(const ITutorialManager& tutorial, const UnitGenerator& unitGenerator);

private:
    void OnUnitGenerated(Mergeable& unit);

    const ITutorialManager& _tutorial;
};

}  // namespace Tidewater
