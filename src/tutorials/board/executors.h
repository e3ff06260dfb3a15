// The board's tutorials, by kind. The controller puts them in order. Their callbacks are bound to it, and so end
// when the board closes.
#pragma once

#include "core/logger.h"
#include "tutorials/board/board_step_controller.h"

namespace Tidewater {

// Guides one merge at a time, always the highest pair, until the step's unit exists.
class KeystoneMergeTutorialExecutor final {
public:
    explicit KeystoneMergeTutorialExecutor(KeystoneGameplayTutorialStepController& controller)
        : _controller(controller) {}

    CommandPtr TryStartStartingMergeTutorial(KeystoneTutorialStepName step);

private:
    struct Plan;

    CommandPtr GetMergeTutorialCommand(const Plan& plan);
    // Null when the board has no pair of that level.
    CommandPtr TryGetTutorialCommand(const Plan& plan, int level);

    KeystoneGameplayTutorialStepController& _controller;
    ConsoleOutDebugLogUtil _debugLogUtil{"KeystoneMergeTutorialExecutor"};
};

// Has the player tap a generator for the units that the next merges need.
class KeystoneDropTutorialExecutor final {
public:
    explicit KeystoneDropTutorialExecutor(KeystoneGameplayTutorialStepController& controller);

    // For FirstDrop, SecondDrop, ThirdDrop and EventDrop.
    CommandPtr GetDropTutorialCommand(KeystoneTutorialStepName step);
    // While a drop step points at a generator of that type.
    bool IsAskingForATapOn(UnitType type) const;

private:
    struct Plan;

    CommandPtr Begin(const Plan& plan);
    // A step that was interrupted asks only for the drops still missing.
    int GetDropCountInCurrentStep() const;
    void TryChangeHIntInFirstDrop();

    KeystoneGameplayTutorialStepController& _controller;
    // The plan of the last step that found its generator.
    const Plan* _current = nullptr;
};

// The tutorials that follow the opening. Each looks at the board when its turn comes, and does nothing unless it fits.
class KeystoneGameplayTutorialExecutor final {
public:
    explicit KeystoneGameplayTutorialExecutor(KeystoneGameplayTutorialStepController& controller)
        : _controller(controller) {}

    CommandPtr GetBubbleTutorialCommand();
    CommandPtr TryStartUnlockingTutorial();
    CommandPtr TryStartPlainBoxTutorial();
    void TryStartSpeedUpTutorial(KeystoneUnit& unit);
    void StartEnergyRefillTutorial();

private:
    using Build = CommandPtr (KeystoneGameplayTutorialExecutor::*)(KeystoneTutorialStepName);

    CommandPtr IfCanStart(KeystoneTutorialStepName step, Build build);
    CommandPtr GetBubbleTapCommand(KeystoneTutorialStepName step);
    CommandPtr GetDropFromQueueTutorialCommand(KeystoneTutorialStepName step);
    CommandPtr GetUnlockingTutorialCommand(KeystoneTutorialStepName step);
    CommandPtr GetPlainBoxDropTutorialCommand(KeystoneTutorialStepName step);
    CommandPtr PointAt(ButtonTapTutorialData data);

    KeystoneGameplayTutorialStepController& _controller;
};

}  // namespace Tidewater
