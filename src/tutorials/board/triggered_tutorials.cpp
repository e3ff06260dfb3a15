// An event board's tutorials, and those that something on the board sets off.
#include "core/commands/flow.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "tutorials/board/executors.h"

namespace Tidewater {

using enum KeystoneTutorialStepName;
using Controller = KeystoneGameplayTutorialStepController;

// The prey step is wrapped in Lazy because building it already starts the step and searches the
// board, which has to wait until the drop and merge steps are over. The popup depends on two
// checks made at different times: whether the prey step can start is asked now, while the list is
// built, and whether it is complete is asked when the flow gets there. A prey step that ended
// paused brings no popup.
void Controller::StartEventTutorials() {
    const auto presentEvent = [this] {
        return Tutorial().IsStepComplete(EventPrey) ? _services.getPermanentEventPopup() : nullptr;
    };
    StartFlow(Consecutive({
        Hud().Blocker().GetDelayBlocker("StartGameplayTutorials", 2, true),
        GetMaskedStepCommand(EventDrop, _dropExecutor->GetDropTutorialCommand(EventDrop)),
        GetMaskedStepCommand(EventMerge, _mergeExecutor->TryStartStartingMergeTutorial(EventMerge)),
        GetMaskedStepCommand(EventPrey, Lazy(Bind(&Controller::GetEventPreyTutorial))),
        GetBoardMaskHideCommand(),
        Tutorial().CanStartStep(EventPrey) ? Lazy(Bind(presentEvent)) : nullptr,
    }));
}

CommandPtr Controller::GetEventPreyTutorial() {
    Tutorial().StartStep(EventPrey);
    ShowHintBanner("Prey_Event", "01", TutorialHintBannerPosition::Top);
    const UnitRef eater =
        FindUnit([](const auto& unit) { return unit.IsInteractable() && unit.UnitType == UnitType::WoodChipper_101; });
    // Without an eater nothing matches, so finding food also proves that there is an eater. Only
    // the first wanted item counts: if the list holds A and then B, a B on the board is not food.
    const UnitRef food = FindUnit([&eater](const MergeableStorableData& unit) {
        if (!eater || !unit.IsInteractable()) return false;
        const auto& wanted = eater->Data().PreyLocalData.TargetPreyItems.ElementItems;
        return !wanted.empty() && wanted.front().Matches(unit.UnitType, unit.Level);
    });
    const bool canFeed = static_cast<bool>(food);
    return Consecutive({
        canFeed ? StartUnitPreyTutorialStep(eater, food, true) : nullptr,
        Action(Bind([this, canFeed] {
            // With nothing to feed, the step is paused instead of completed, and
            // StartEventTutorials then shows no popup.
            canFeed ? Tutorial().CompleteStep(EventPrey) : Tutorial().PauseStep(EventPrey);
            // Hiding runs as a flow of its own, so the sequence does not wait for the animation.
            StartFlow(_currentHintBanner.Value()->HideHintWithAnimation());
        })),
    });
}

// The next tap on a unit, or on the queue, completes it.
CommandPtr Controller::TryGetSellTutorial() {
    // The conditions are read when the flow reaches this action, not when the command is built.
    // The action itself does not wait for the player: it leaves the step in progress for
    // TryCompleteSellTutorialStep.
    return Action(Bind([this] {
        if (!_services.isMarketActive.Value() || !Tutorial().IsFtueTutorialsPassed() || !Tutorial().CanStartStep(Sell))
            return;
        ShowBoardBanner("Sell", "01");
        StartStep(Sell);
    }));
}

void Controller::TryCompleteSellTutorialStep() {
    // OnQueueChanged and TryStartUnitTapTutorials call this whatever tutorial is on, so it must do
    // nothing unless the sell step is running.
    if (!Tutorial().IsStepInProgress(Sell)) return;
    HideBoardBanner();
    CompleteStep(Sell);
}

CommandPtr Controller::TryStartBubbleTutorial() {
    return _gameplayExecutor->GetBubbleTutorialCommand();
}

void Controller::TryStartStarMergeTutorial() {
    if (!Tutorial().CanStartStep(StarMerge) || !IsNewTutorialsEnabled()) return;
    // Only stars free to be dragged are paired: one in a box or a bubble cannot be merged at all, and the main board
    // keeps one in a box.
    auto stars = FindUnits(
        [](const MergeableStorableData& unit) { return unit.Matches(UnitType::Star, 0) && unit.IsInteractable(); });
    if (stars.size() < 2) return;
    stars.resize(2);
    ShowBoardBanner("Merge_Star", "01");
    // Kept so that OnUnitClaimed can tell the two stars of this tutorial from any other unit.
    _currentActiveUnits = {stars[0].Get(), stars[1].Get()};
    StartStep(StarMerge);
    StartFlow(StartUnitMergeTutorialStep(stars), Bind([this] {
                  // OnUnitClaimed may already have skipped the step, and then the end of the flow
                  // must not complete it as well.
                  if (CurrentTutorialStepName() == StarMerge) EndStarTutorial(false);
              }));
}

void Controller::OnUnitClaimed(Mergeable& unit) {
    if (Tutorial().IsStepInProgress(StarMerge) && std::ranges::count(_currentActiveUnits, &unit)) EndStarTutorial(true);
}

void Controller::EndStarTutorial(bool isSkipped) {
    HideBoardBanner();
    _currentActiveUnits.clear();
    isSkipped ? SkipCurrentTutorialStep() : CompleteStep(StarMerge);
}

bool Controller::IsAskingForATapOn(UnitType type) const {
    return _dropExecutor->IsAskingForATapOn(type);
}

bool Controller::TryStartEnergyRefillTutorial() {
    if (!Tutorial().CanStartStep(EnergyRefill) || !IsNewTutorialsEnabled()) return false;
    _gameplayExecutor->StartEnergyRefillTutorial();
    return true;
}

void Controller::TryForceCompleteCurrentTutorial() {
    const auto step = CurrentTutorialStepName();
    if (CurrentTutorialStep().Value() && step && Tutorial().IsStepInProgress(*step)) SkipCurrentTutorialStep();
}

void Controller::OnSelectedKeystoneUnitChanged() {
    const auto& unit = _services.selectedUnit.Value();
    if (!unit) return;
    const auto step = CurrentTutorialStepName();
    // The step is optional, and an empty one equals neither name, so nothing is skipped when no
    // step is current.
    if ((step == Bubble2 && !unit->Data().IsInBubble()) || (step == OpenChest2 && unit->Data().IsAvailable())) {
        TryForceCompleteCurrentTutorial();
    }
}

void Controller::OnQueueChanged() {
    TryCompleteSellTutorialStep();
    StartFlow(
        Consecutive({_gameplayExecutor->TryStartUnlockingTutorial(), _gameplayExecutor->TryStartPlainBoxTutorial()}));
}

void Controller::OnQueueAdded() {
    StartFlow(Consecutive({Delay(0.5f), _gameplayExecutor->TryStartPlainBoxTutorial()}));
}

void Controller::TryStartUnitTapTutorials(Mergeable& unit) {
    TryCompleteSellTutorialStep();
    // Any other kind of Mergeable gives null here and only completes the sell step.
    if (auto* keystoneUnit = dynamic_cast<KeystoneUnit*>(&unit))
        _gameplayExecutor->TryStartSpeedUpTutorial(*keystoneUnit);
}

}  // namespace Tidewater
