// The controller's tools, and the opening. What the board's events start is in triggered_tutorials.cpp.
#include "tutorials/board/board_step_controller.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/units/unit_factory.h"
#include "board/engine/units/units_queue.h"
#include "config/remote/experiments_manager.h"
#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_blocker.h"
#include "guidance/tutorial_hand.h"
#include "guidance/tutorial_hint_banner.h"
#include "hud/board/keystone_hud.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/screen/hud_manager.h"
#include "platform/widgets/button.h"
#include "tasks/todo/to_do_list_hud_panel.h"
#include "tasks/todo/todo_list_manager.h"
#include "tutorials/board/executors.h"
#include "ui/popups/popups.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {

using enum KeystoneTutorialStepName;
using Controller = KeystoneGameplayTutorialStepController;

// One round of the opening: the steps for its drop, merge, exit and task claim, with the key of
// the hint that closes it. The standard opening uses exit or claim according to progress, while
// the experiment plays the claim under the same hint.
struct Controller::Stage {
    Step drop, merge, exit, claim;
    const char* exitHint;

    static std::array<Stage, 3> All() {
        // The order here is the order of play. FirstMerge is absent because it comes before the
        // first drop, and GetGuidedStepsCommand adds it; that is why the merges are numbered one
        // ahead of the drops.
        return {{{FirstDrop, SecondMerge, FirstExit, FirstTaskComplete, "Exit_1"},
                 {SecondDrop, ThirdMerge, SecondExit, SecondTaskComplete, "Exit_2"},
                 {ThirdDrop, FourthMerge, ThirdExit, ThirdTaskComplete, "Exit_3"}}};
    }
};

Controller::KeystoneGameplayTutorialStepController(const Services& services, UiElementsContainer& uiElements)
    : KeystoneTutorialStepController(services.shared, uiElements),
      _services(services),
      _dropExecutor(std::make_unique<KeystoneDropTutorialExecutor>(*this)),
      _mergeExecutor(std::make_unique<KeystoneMergeTutorialExecutor>(*this)),
      _gameplayExecutor(std::make_unique<KeystoneGameplayTutorialExecutor>(*this)) {
    services.selectedUnit.Subscribe(Bind(&Controller::OnSelectedKeystoneUnitChanged));
    services.unitsQueue.OnUnitGenerate().Subscribe(Bind(&Controller::OnQueueChanged));
    services.unitsQueue.OnUnitAdded().Subscribe(Bind(&Controller::OnQueueAdded));
    services.tracker.OnUnitTap().Subscribe(Bind(&Controller::TryStartUnitTapTutorials));
    services.tracker.OnUnitCollected().Subscribe(Bind(&Controller::OnUnitClaimed));
    // The panels follow the progress state through this subscription, so no step has to show or
    // hide them itself.
    Tutorial().OnTutorialProgressStateChanged().Subscribe(Bind(&Controller::SetHudView));
    services.shared.popups.OnAnyPopupShownChanged().Subscribe(
        Bind([this](const PopupType&) { LetPopupsStandAbove(); }));
}

// Defined where executors.h is included, because destroying the unique_ptr members needs the
// complete executor types.
Controller::~KeystoneGameplayTutorialStepController() = default;

void Controller::Dispose() {
    if (Tutorial().IsStepInProgress(StarMerge)) EndStarTutorial(true);
    if (Tutorial().IsStepInProgress(EventPrey)) Tutorial().PauseStep(EventPrey);
    // Gives back each hold whose release has not run. If the controller goes away during a masked
    // step, the count is 1 and one Decrease follows; without it the screen's blocker would stay
    // raised.
    for (; _heldBlockers > 0; --_heldBlockers) StartFlow(Hud().Blocker().Decrease("Dispose"));
    if (_currentBlocker) _currentBlocker->StandAside(false);
    KeystoneTutorialStepController::Dispose();
}

void Controller::StartGameplayTutorials() {
    _services.isDefaultGame ? StartMainGameplayTutorials() : StartEventTutorials();
}

void Controller::StartMainGameplayTutorials() {
    // The entries of the inner chain are all built now, before the first of them runs, so a
    // condition tested while building sees the state at the opening of the board. Whatever depends
    // on earlier entries has to be wrapped in Lazy. A null entry means there is nothing to do.
    StartFlow(Parallel({
        Hud().Blocker().GetDelayBlocker("StartGameplayTutorials", 2, true),
        Consecutive({
            _services.experiments.IsFTUEExperimentActive().Value() ? GetExperimentFTUETutorials()
                                                                   : GetStandardFTUETutorials(),
            TryGetSellTutorial(),
            _gameplayExecutor->GetBubbleTutorialCommand(),
            _gameplayExecutor->TryStartUnlockingTutorial(),
            _gameplayExecutor->TryStartPlainBoxTutorial(),
        }),
    }));
}

// One stage for each opening of the board. Its task is claimed in the garden, so its exit step is completed only when
// the board opens for the next.
CommandPtr Controller::GetStandardFTUETutorials() {
    // Finds the first stage whose task is unclaimed and closes the exit step of the stage before
    // it. With the first task claimed and the second not, FirstExit is completed and the second
    // stage is returned.
    std::optional<Step> previousExit;
    for (const Stage& stage : Stage::All()) {
        if (!Tutorial().IsStepComplete(stage.claim)) {
            if (previousExit) CompleteStep(*previousExit);
            return Consecutive({GetGuidedStepsCommand(stage), Tutorial().CanStartStep(stage.exit)
                                                                  ? GetExitTutorial(stage.exit, stage.exitHint)
                                                                  : nullptr});
        }
        previousExit = stage.exit;
    }
    // No further stage follows to close the last exit step, so it is closed once all the claims
    // are done.
    if (!Tutorial().IsStepComplete(ThirdExit)) CompleteStep(ThirdExit);
    return nullptr;
}

// All three stages in one visit, with the tasks claimed on the board.
CommandPtr Controller::GetExperimentFTUETutorials() {
    // The whole chain is put together at once. Steps that can't start at that moment are left out,
    // so a player who returns midway goes on from the remaining ones.
    const ConsecutivePtr chain = Consecutive();
    for (const Stage& stage : Stage::All()) {
        chain->AddCommand(GetGuidedStepsCommand(stage));
        if (Tutorial().CanStartStep(stage.claim))
            chain->AddCommand(GetTaskImmediatelyCompleteTutorial(stage.claim, stage.exitHint));
    }
    return chain;
}

// Only the first stage begins with a merge of its own. Each step asks for the mask, but the mask
// goes up just once, since the show command does nothing while one is present, and the hide
// command takes it down after the last step.
CommandPtr Controller::GetGuidedStepsCommand(const Stage& stage) {
    return Consecutive({
        stage.drop == FirstDrop
            ? GetMaskedStepCommand(FirstMerge, _mergeExecutor->TryStartStartingMergeTutorial(FirstMerge))
            : nullptr,
        GetMaskedStepCommand(stage.drop, _dropExecutor->GetDropTutorialCommand(stage.drop)),
        GetMaskedStepCommand(stage.merge, _mergeExecutor->TryStartStartingMergeTutorial(stage.merge)),
        GetBoardMaskHideCommand(),
    });
}

CommandPtr Controller::GetMaskedStepCommand(Step step, CommandPtr tutorial) {
    // The caller has built the tutorial by this point; if the step can't start, that command is
    // dropped without being run.
    return Tutorial().CanStartStep(step) ? Consecutive({GetBoardMaskShowCommand(), tutorial}) : nullptr;
}

CommandPtr Controller::GetBoardMaskShowCommand() {
    // Decided when the command runs, because an earlier step in the same chain may have put the
    // mask up by then.
    return Lazy(Bind([this]() -> CommandPtr {
        // Without the new tutorials no mask is made, and the hints go to the board's own banner.
        if (!IsNewTutorialsEnabled()) _currentHintBanner = _services.boardHud.HintHud().HintBanner();
        if (!IsNewTutorialsEnabled() || _currentBlocker) return nullptr;
        // The argument chooses the layer: false is the container over the popups, true the one
        // under them.
        _currentBlocker = &Container(false).TutorialBlocker<TutorialBlocker>();
        _currentHintBanner = _currentBlocker->HintBanner();
        // Over the dimmed board it stands where the board's own hints do.
        _currentBlocker->HintBanner().SetRooms(_services.boardHud.HintHud().Rooms());
        // The mask must let touches through to the units that the player is asked to use; hiding
        // it turns this back.
        _currentBlocker->ChangeBlockerImageRaycastState(false);
        // A popup may be open already, and the subscription reports only later changes.
        LetPopupsStandAbove();
        return Consecutive(
            {GetHoldBlockerCommand("GetBoardMaskShowCommand"), _currentBlocker->Show(_services.boardMask)});
    }));
}

CommandPtr Controller::GetBoardMaskHideCommand() {
    return Lazy(Bind([this]() -> CommandPtr {
        if (!_currentBlocker) return nullptr;
        // Undoes what the show command and an open popup changed on the blocker, before it is
        // hidden.
        _currentBlocker->ChangeBlockerImageRaycastState(true);
        _currentBlocker->StandAside(false);
        _currentBlocker->HintBanner().SetRooms({});
        // The hold is released and the pointer cleared only after the mask has gone, so a popup
        // that opens during the fade can still move it aside.
        return Consecutive({
            _currentBlocker->Hide(),
            GetReleaseBlockerCommand("GetBoardMaskHideCommand"),
            Action(Bind([this] { _currentBlocker = nullptr; })),
        });
    }));
}

// The mask lies on the layer over the popups. A popup that opens meanwhile is the player's to answer, so the mask
// stands aside for it.
void Controller::LetPopupsStandAbove() {
    if (_currentBlocker) _currentBlocker->StandAside(Shared().popups.IsAnyPopupShown());
}

CommandPtr Controller::GetExitTutorial(Step step, std::string bannerKey) {
    // Points the hand at the first initialized task in the list. With no such task there is no
    // hand, though the step has been started.
    const auto pointAtTask = [this]() -> CommandPtr {
        const auto& items = _services.worldHud.TodoListPanel().ToDoListBaseItems();
        const auto first = std::ranges::find_if(items, &ToDoListBaseItem::IsInitialized);
        if (first == items.end()) return nullptr;
        return StartButtonTapTutorialStep({.Button = (*first)->InteractionButton(),
                                           .IsUnderPopups = true,
                                           .YShiftRatio = -0.2f,
                                           .Angle = 70,
                                           .IsWorldSpace = true,
                                           .StartFromCenter = true});
    };
    // Banner, step and input blocker start together, and the blocker lasts as long as the delay
    // before the hand. The task is looked up after that delay, since the list may change in the
    // meantime.
    return Lazy(Bind([=, this] {
        ShowBoardBanner(bannerKey, "02");
        StartStep(step);
        StartFlow(Hud().Blocker().GetDelayBlocker("GetExitTutorial", DelayDuration, false));
        return Consecutive({Delay(DelayDuration), Lazy(Bind(pointAtTask))});
    }));
}

CommandPtr Controller::GetTaskImmediatelyCompleteTutorial(Step step, std::string bannerKey) {
    return Lazy(Bind([=, this]() -> CommandPtr {
        ShowBoardBanner(bannerKey, "02");
        const auto& items = _services.worldHud.TodoListPanel().ToDoListBaseItems();
        // Takes the first task that can be claimed right now. If none is ready, the step isn't
        // started and the chain moves on.
        const auto ready = std::ranges::find_if(items, [](const ToDoListBaseItem* item) {
            return item->IsInitialized() && item->IsCompleteStateActive().Value();
        });
        if (ready == items.end()) return nullptr;
        StartStep(step);
        // The tap only starts the claim: the next stage's drops need the refill that ends it.
        const auto isClaiming = [this, id = (*ready)->Task().ID] {
            // Keeps the chain waiting until the task is recorded as completed and its direct claim
            // has ended too. It holds the task's ID and not the list item, which need not outlast
            // the claim.
            return !Shared().todoList.IsTaskCompleted(id) || Shared().todoList.IsTaskBeingClaimedDirectly(id);
        };
        return Consecutive({
            GetToDoListTutorialCommand((*ready)->InteractionButton()),
            GetCompleteStepCommand(step),
            WaitWhile(Bind(isClaiming), 0.1f),
            Action(Bind([this] { _services.boardHud.HintHud().HideHintBanner(); })),
        });
    }));
}

void Controller::SetHudView() {
    // A guided merge hides both panels, a guided drop hides the bottom one alone, and at other
    // times both are shown.
    const bool isMerging = Tutorial().IsStepFromListInProgress({FirstMerge, SecondMerge, ThirdMerge, FourthMerge});
    const bool isDropping = Tutorial().IsStepFromListInProgress({FirstDrop, SecondDrop, ThirdDrop});
    const bool isShown = !isMerging && !isDropping;
    // A guided drop spends energy, and the player sees it go: the top panel stays for the drops.
    Hud().HudVisibilityManager().ChangePanelsVisibilityByType({HudPanelType::Bottom}, isShown);
    Hud().HudVisibilityManager().ChangePanelsVisibilityByType({HudPanelType::Top}, !isMerging);
    // Without the mask, it is the board's own banner that gives the hints.
    _services.boardHud.SetActive(isShown || !IsNewTutorialsEnabled());
}

bool Controller::IsNewTutorialsEnabled() const {
    return _services.remoteConfig.GetData(RemoteConfigDataCustomKey::TutorialsAbScenario).GetAbScenario() ==
           AbTestScenario::A;
}

std::vector<UnitRef> Controller::FindUnits(const std::function<bool(const MergeableStorableData&)>& condition) const {
    std::vector<UnitRef> found;
    for (KeystoneUnit* unit : _services.frames.GetAllUnits<KeystoneUnit>()) {
        if (condition(unit->Data())) found.emplace_back(unit);
    }
    return found;
}

// Gives the first match in the order of GetAllUnits, or a null reference when nothing matches,
// which callers have to check.
UnitRef Controller::FindUnit(const std::function<bool(const MergeableStorableData&)>& condition) const {
    const std::vector<UnitRef> found = FindUnits(condition);
    return found.empty() ? nullptr : found.front();
}

bool Controller::IsMatching(const MergeableStorableData& unit, UnitType unitType, int level, bool hasLayerCheck) {
    // A unit in a box never matches. One with a layer is turned down only when hasLayerCheck is
    // set.
    return unit.Matches(unitType, level) && !unit.IsInBox.Value() && !(hasLayerCheck && unit.HasLayer.Value());
}

void Controller::ShowHintBanner(const std::string& key, const std::string& emotion,
                                TutorialHintBannerPosition position) {
    // Goes to whichever banner the mask command chose last; before any choice the hint is dropped.
    if (const auto& banner = _currentHintBanner.Value()) StartFlow(banner->ShowHint(key, emotion, position));
}

void Controller::ShowBoardBanner(const std::string& key, const std::string& emotion,
                                 TutorialHintBannerPosition position) {
    // Bypasses _currentHintBanner for the board's own banner, because the exit and claim hints
    // come after the mask has been hidden.
    _services.boardHud.HintHud().ShowHintBanner(key, emotion, position);
}

void Controller::HideBoardBanner() {
    StartFlow(_services.boardHud.HintHud().HideHintBannerWithAnimation());
}

CommandPtr Controller::GetHoldBlockerCommand(std::string source) {
    return Action(Bind([this, source] {
        // Counted when the command runs, not when it is created, so a command that never runs
        // leaves Dispose nothing to give back. Each hold needs one matching release.
        ++_heldBlockers;
        StartFlow(Hud().Blocker().Increase(source));
    }));
}

CommandPtr Controller::GetReleaseBlockerCommand(std::string source) {
    return Action(Bind([this, source] {
        --_heldBlockers;
        StartFlow(Hud().Blocker().Decrease(source));
    }));
}

CommandPtr Controller::StartUnitDropTutorialStep(UnitRef generator, int dropCount,
                                                 std::vector<std::string> hintEmotions) {
    // Built at run time so that it picks up the banner set by the mask command just before it.
    return Lazy(Bind([=, this] {
        return MakeCurrent(std::make_shared<UnitDropTutorialStep>(
            UnitDropTutorialStepData{_services.tracker, _currentHintBanner, generator, dropCount, hintEmotions},
            Container(true).Hand()));
    }));
}

// With isOverPopup the hand comes from the container above the popups, for units that are shown
// inside one.
CommandPtr Controller::StartUnitMergeTutorialStep(std::vector<UnitRef> units, bool isOverPopup) {
    return Lazy(Bind([=, this] {
        return MakeCurrent(
            std::make_shared<UnitMergeTutorialStep>(_services.tracker, units, Container(!isOverPopup).Hand()));
    }));
}

CommandPtr Controller::StartUnitPreyTutorialStep(UnitRef eater, UnitRef food, bool isOverPopup) {
    return Lazy(Bind([=, this] {
        return MakeCurrent(
            std::make_shared<UnitPreyTutorialStep>(_services.tracker, eater, food, Container(!isOverPopup).Hand()));
    }));
}

CommandPtr Controller::StartUnitTapTutorialStep(UnitRef unit, bool hasMask) {
    return Lazy(Bind([=, this] {
        return MakeCurrent(std::make_shared<UnitTapTutorialStep>(
            UnitTapTutorialStepData{_services.tracker, Container(true).TutorialBlocker(), unit, hasMask},
            Container(true).Hand()));
    }));
}

KeystoneFtueGeneratorManager::KeystoneFtueGeneratorManager(const ITutorialManager& tutorial,
                                                           const UnitGenerator& unitGenerator)
    : _tutorial(tutorial) {
    unitGenerator.OnUnitGenerated().Subscribe(Bind(&KeystoneFtueGeneratorManager::OnUnitGenerated));
}

void KeystoneFtueGeneratorManager::OnUnitGenerated(Mergeable& unit) {
    // Changes each brown chest generated until the OpenChest1 step is complete; later ones keep
    // their normal duration.
    if (!UnitsCompareUtil::IsUnitTypeMatch(unit, UnitType::BrownChest) || _tutorial.IsStepComplete(OpenChest1)) return;
    // The reference cast throws std::bad_cast for any other class, so a generated brown chest has
    // to be a KeystoneUnit.
    auto& chest = dynamic_cast<KeystoneUnit&>(unit);
    chest.SetDurationMultiplier(-0.2f);
    chest.UpdateUnitView();
}

}  // namespace Tidewater
