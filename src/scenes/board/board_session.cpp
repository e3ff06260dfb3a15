/*
 * Builds the managers for one visit to a merge board, wires them to each other and to the game's
 * services, and takes the visit down again. The constructor runs the Build steps in dependency
 * order, and Connect then subscribes to signals. Managers talk largely through bound callbacks:
 * many lead to the units, generators and merges flows, and a lambda that captures the session
 * stands in where the manager it needs is built later. Dispose saves the board, silences the
 * listeners and only then returns the remaining units.
 */
#include "scenes/board/board_session.h"
#include "board/gameplay/actions/auto_play_manager.h"

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/merge/merge_controller.h"
#include "board/engine/merge/merge_sound_manager.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/units/unit_factory.h"
#include "board/engine/units/units_order_manager.h"
#include "board/gameplay/actions/element_affect_manager.h"
#include "board/gameplay/actions/unit_unlocking_manager.h"
#include "board/gameplay/boosters/booster_affect_manager.h"
#include "board/gameplay/boosters/boosters_manager.h"
#include "board/gameplay/bubbles/bubbling_manager.h"
#include "board/gameplay/collectables/board_collectable_factories_controller.h"
#include "board/gameplay/drops/drop_generator_manager.h"
#include "board/gameplay/drops/ftue_drop_data_container.h"
#include "board/gameplay/drops/ftue_drop_data_manager.h"
#include "board/gameplay/drops/ftue_drop_manager.h"
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"
#include "board/gameplay/drops/task_difficulty_manager.h"
#include "board/gameplay/hints/unit_hint_manager.h"
#include "board/gameplay/merge_core_location_data.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "board/gameplay/rules/box_layers_manager.h"
#include "board/gameplay/rules/idle_motion.h"
#include "board/gameplay/rules/keystone_board_manager.h"
#include "board/gameplay/rules/keystone_unit_merger.h"
#include "board/gameplay/rules/merge_core_analytics_manager.h"
#include "board/gameplay/rules/unit_prey_manager.h"
#include "config/remote/experiments_manager.h"
#include "config/remote/remote_config_data.h"
#include "economy/inventory/inventory_button.h"
#include "economy/inventory/inventory_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/market/combined_market_manager.h"
#include "events/permanent_event_manager.h"
#include "events/plain_event_manager.h"
#include "events/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/board/keystone_hud.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/board/unit_queue_button.h"
#include "hud/screen/hud_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "platform/render/camera.h"
#include "scenes/board/board_units_flow.h"
#include "scenes/board/generator_flow.h"
#include "scenes/board/merge_flow.h"
#include "scenes/board/unit_collecting_manager.h"
#include "services/retention/retention_data_manager.h"
#include "tasks/board_element_units_manager.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/notifications/notification_request_manager.h"
#include "tutorials/board/board_step_controller.h"
#include "ui/camera/camera_controller.h"
#include "ui/touch/input_manager.h"

namespace Tidewater {
namespace {

// Until this many tasks are done, ready generators show a hand that asks for a tap.
constexpr size_t kTapHandTasks = 8;

const TasksBaseData& TodoData(const BoardServices& game) {
    return game.todoList.DataManager().Data();
}

const IUpdatingValue<bool>& IsShortEventOpen(const BoardServices& game) {
    return game.shortEvent.ShortEventGameplayManager().IsGameplayOpen();
}

// Takes a snapshot of the current day's tasks, with the state of each looked up at this moment.
// Completed is tested first, so a task found in both lists would count as completed.
std::vector<TaskDifficultySnapshot::Task> GetDayTasks(const BoardServices& game) {
    using State = TaskDifficultySnapshot::TaskState;
    const TasksBaseData& data = TodoData(game);
    std::vector<TaskDifficultySnapshot::Task> tasks;
    for (const ToDoListTaskData* row : game.dayProgress.GetCurrentDayTasksData()) {
        const State state = data.IsTaskCompleted(row->ID)   ? State::Completed
                            : data.IsTaskOnProcess(row->ID) ? State::OnProcess
                                                            : State::NotStarted;
        tasks.push_back({state, row->Difficulty, row->TaskItemsData.ElementItems});
    }
    return tasks;
}

}  // namespace

// Members are initialised in the order of their declaration, so visit must be declared ahead of
// boardData, which reads its settings. The three flows are made before the body runs because the
// Build steps bind callbacks to them. They receive a session whose managers don't exist yet, so
// their constructors may keep the reference but must not reach for those managers.
BoardSession::BoardSession(Node& node, const BoardServices& services, BoardVisit boardVisit)
    : game(services),
      visit(std::move(boardVisit)),
      boardData(game.boards.GetDataManagerLocal(visit.settings.GameName())),
      root(node),
      unitFactory(root.Require<KSUnitFactory>("UnitFactory")),
      worldHud(root.Require<KeystoneWorldHud>("WorldHud")),
      screenHud(root.Require<KeystoneHud>("ScreenHud")),
      units(std::make_unique<BoardUnitsFlow>(*this)),
      generators(std::make_unique<GeneratorFlow>(*this)),
      merges(std::make_unique<MergeFlow>(*this)) {
    // The order matters, because a step dereferences what earlier ones made: the unit factory
    // needs the matrix and the unlocking manager, merging needs the merger and the hints, the HUD
    // needs the merge controller, bubbles need the tutorials, and the unit actions need bubbling
    // and collecting.
    BuildCells();
    InitUnitFactory();
    BuildDrops();
    BuildHints();
    BuildTouchAndMerge();
    BuildInventoryAndHud();
    BuildTutorials();
    BuildTaskDifficulty();
    BuildBubbles();
    BuildCollecting();
    BuildUnitActions();
    BuildBoosterEffects();
    Connect();
}

// Defined here, where the managers' headers are included, because a unique_ptr needs the complete
// type to delete what it holds. Saving and detaching are left to Dispose, which the destructor
// doesn't call.
BoardSession::~BoardSession() = default;

void BoardSession::BuildCells() {
    boosters = std::make_unique<BoostersManager>(visit.settings, visit.elements);
    events = std::make_unique<MergeEventTracker>();
    mergeSound = std::make_unique<MergeSoundManager>(game.sound);
    // The frames ask the boosters through this callback, so the boosters are made first. Much of
    // what follows is handed the frames by reference and depends on them staying alive.
    frames = std::make_unique<MergeCoreFramesManager>(root.Require<FrameContainer>("Frames"),
                                                      boosters->Bind(&BoostersManager::HasAnyMergeableBooster));
    unlocking = std::make_unique<UnitUnlockingManager>(*frames);
    order = std::make_unique<UnitsOrderManager>(root.Require("Units"));
    board = std::make_unique<KeystoneBoardManager>(boardData, *frames);
    matrix = std::make_unique<BoardMatrixManager>(*frames);
}

void BoardSession::InitUnitFactory() {
    // Whether a unit suits a task is passed as a question to ask, since tasks change during the
    // visit. The tap hand is decided once, here: with 7 completed tasks, 7 < 8 gives true, and
    // this data still says true if the eighth is completed before the visit ends.
    const UnitViewChangerData viewData{
        .Elements = &visit.elements,
        .IsValidForToDoTask = Bind([this](const KeystoneUnit& unit) {
            // The to-do check wants a mutable unit while the view hands over a const one, hence
            // the cast.
            return game.todoList.IsUnitValidForTask(const_cast<KeystoneUnit&>(unit));
        }),
        .IsValidForDailyTask =
            Bind([this](const KeystoneUnit& unit) { return game.dailyTasks.IsUnitValidForTask(unit); }),
        .IsValidForPlainEventTask =
            Bind([this](const KeystoneUnit& unit) { return game.plainEvent.TasksManager().IsUnitValidForTask(unit); }),
        .IsAnyUnitInUnlockProcess = unlocking->IsAnyUnitInUnlockProcess(),
        .IsTapObjectActive = TodoData(game).GetCompletedIds().size() < kTapHandTasks,
        .IsLessonRunning = game.tutorial.Bind([tutorial = &game.tutorial] { return tutorial->IsAnyStepInProgress(); }),
    };
    // input is still empty here and is made in BuildTouchAndMerge. The lambda holds the session
    // and follows the pointer only when called; binding straight to input, as is done with the
    // managers that exist, would dereference null. The matrix goes in as a plain pointer and stays
    // owned by the session.
    unitFactory.Init(
        root.Require("Units"),
        {
            .boardMatrix = matrix.get(),
            .viewChangerData = viewData,
            .isOnGameplayExperiment = game.experiments.Bind(&ExperimentsManager::IsOnGameplayExperiment),
            .isUnitNotTakeEnergy = Bind([this](UnitType type) { return visit.settings.IsUnitNotTakeEnergy(type); }),
            .setUnitUnlockProcessState = unlocking->Bind(&UnitUnlockingManager::SetUnitUnlockProcessState),
            .onGeneratorExpire = board->Bind(&KeystoneBoardManager::OnGeneratorEmpty),
            .returnUnitAction = units->Bind(&BoardUnitsFlow::ReturnUnit),
            .orderChangeAction = order->Bind(&UnitsOrderManager::SetUnitOrder),
            .forceDropCurrentDraggable = Bind([this] { input->ForceDropCurrentDraggable(); }),
        });
    interactableChange =
        std::make_unique<UnitsInteractableChangeManager>(Bind([this] { return frames->GetAllUnits<IInteractable>(); }));
}

// Sets up the chain behind a generator's drops: the drop generator takes the drop stacks, the FTUE
// drops and the unit generator by reference, so each of those is made before it.
void BoardSession::BuildDrops() {
    dropStacks = std::make_unique<FTUEDropStackDataManager>(game.store, game.remoteConfig,
                                                            TodoData(game).GetCompletedIds().empty());
    // The tutorial's flag goes in by address, so a change during the visit is seen without
    // building the context again. The drag callbacks lead to the generators flow.
    const UnitContext context{
        .sound = game.sound,
        .vibration = &game.vibration,
        .itemViewAssets = game.itemViews,
        .isGeneratingAvailable = &game.tutorial.IsGeneratingAvailable(),
        .onDrag = generators->Bind(&GeneratorFlow::UnitDragged),
        .onDrop = generators->Bind(&GeneratorFlow::UnitDropped),
        .onDragAbandoned = generators->Bind(&GeneratorFlow::EndDrag),
    };
    unitGenerator = std::make_unique<UnitGenerator>(*frames, unitFactory, context,
                                                    dropStacks->Bind(&FTUEDropStackDataManager::CheckDropData));
    ftueDropRules = std::make_unique<FTUEDropDataContainer>(FTUEDropDataContainer::Load());
    ftueDropData = std::make_unique<FTUEDropDataManager>(game.store);
    // Task ids are fetched through callbacks, so a drop can be judged by the tasks as they stand
    // then, not as they stood when the board opened.
    ftueDrops = std::make_unique<FTUEDropManager>(FTUEDropManager::Services{
        .data = *ftueDropData,
        .frames = *frames,
        .rules = *ftueDropRules,
        .remoteConfig = game.remoteConfig,
        .getOnProcessIds = Bind([this] { return TodoData(game).GetOnProcessIds(); }),
        .getCompletedIds = Bind([this] { return TodoData(game).GetCompletedIds(); }),
        .isRechargeModeActive = game.experiments.Bind(&ExperimentsManager::IsRechargeModeActive),
    });
    // difficulty is made only in BuildTaskDifficulty, so the multiplier is looked up when it is
    // asked for. Nothing may ask before the constructor has passed that step.
    drops = std::make_unique<DropGeneratorManager>(DropGeneratorManager::Services{
        .settings = visit.settings,
        .dropStacks = *dropStacks,
        .unitGenerator = *unitGenerator,
        .elements = visit.elements,
        .lastUnlockedElements = game.lastUnlockedElements,
        .ftueDrops = *ftueDrops,
        .getDifficultyMultiplier = Bind([this](UnitType type) { return difficulty->GetDifficultyMultiplier(type); }),
    });
    ftueGenerators = std::make_unique<KeystoneFtueGeneratorManager>(game.tutorial, *unitGenerator);
}

// Makes the merger ahead of the hints, which take it by reference. BuildTouchAndMerge then hands
// both on, the merger to the merge controller and the hints to the prey manager.
void BoardSession::BuildHints() {
    merger = std::make_unique<KeystoneUnitMerger>(visit.elements, merges->Bind(&MergeFlow::OnMergeComplete));
    hints = std::make_unique<UnitHintManager>(UnitHintManager::Services{
        .frames = *frames,
        .elements = visit.elements,
        .merger = *merger,
        .events = *events,
        .unitsQueue = game.unitsQueue,
        .tutorial = game.tutorial,
        .remoteConfig = game.remoteConfig,
        .isShortEventGameplayOpen = IsShortEventOpen(game),
        .popups = game.popups,
        .gameName = visit.settings.GameName(),
        .getCompletedTasksCount = Bind([this] { return static_cast<int>(TodoData(game).GetCompletedIds().size()); }),
        .getCompletedMainTasksCount = game.todoList.Bind(&TodoListManager::GetCompletedMainTasksCount),
        .isValidForTask = Bind([this](KeystoneUnit& unit) {
            return game.todoList.IsUnitValidForTask(unit) || game.dailyTasks.IsUnitValidForTask(unit);
        }),
        .getUnitQueueButtonPosition = Bind([this] { return Vec2(worldHud.UnitQueueButton().GetNode().Position()); }),
        .showHand = Bind([this](Vec2 position, float duration, float angle, Callback onDone) {
            // The arguments change places here: the caller gives the angle before the callback,
            // while the HUD takes it after.
            screenHud.HintHud().ShowHand(position, duration, std::move(onDone), angle);
        }),
        .hideHand = Bind([this] { screenHud.HintHud().HideHand(); }),
    });
}

void BoardSession::BuildTouchAndMerge() {
    // elementAffect belongs to BuildUnitActions, much further on, because it in turn needs
    // target's selected unit. The lambdas break that circle by looking it up on each call;
    // checkEmptyCell can be bound directly, as the flows already exist.
    target = std::make_unique<TargetUnitManager>(TargetUnitManager::Actions{
        .updateElementInfoBanner = Bind([this] { elementAffect->UpdateElementInfoBanner(); }),
        .clearRemovedItemData = Bind([this] { elementAffect->ClearRemovedItemData(); }),
        .checkEmptyCell = generators->Bind(&GeneratorFlow::CheckEmptyCell),
    });
    input = std::make_unique<InputManager>(root, game.camera.Camera());
    input->OnDraggableChanged().Subscribe(target->Bind(&TargetUnitManager::ChangeDraggable));

    prey = std::make_unique<UnitPreyManager>(*hints, units->Bind(&BoardUnitsFlow::ReturnUnitAndThen),
                                             merges->Bind(&MergeFlow::OnPreyFed));
    // The first group serves the ordinary merge, with PlayMerge of the merges flow as its command.
    // The second supplies the special cases for boosters and prey, so prey has to be made first.
    // The tutorial's merge permission is passed by address, so it can be switched during the
    // visit.
    mergeController = std::make_unique<CustomMergeController>(
        MergeController::Services{
            .frames = *frames,
            .boardMatrix = *matrix,
            .merger = *merger,
            .hapticFeedback = game.hapticFeedback,
            .elements = visit.elements,
            .isMergeAvailable = &game.tutorial.IsMergingAvailable(),
            .mergeProcessCommand = merges->Bind(&MergeFlow::PlayMerge),
        },
        CustomMergeController::Impacts{
            .tryStackBoosters = boosters->Bind(&BoostersManager::TryStackBoosters),
            .isValidSplitBooster = boosters->Bind(&BoostersManager::IsValidSplitBooster),
            .tryPreyUnit = prey->Bind(&UnitPreyManager::TryPreyUnit),
            .isValidLevelUpBooster = boosters->Bind(&BoostersManager::IsValidLevelUpBooster),
        });
    analytics = std::make_unique<MergeCoreAnalyticsManager>(game.analytics, visit.settings);
    boxes = std::make_unique<BoxLayersManager>(*matrix, *analytics);
    animationSync = std::make_unique<UnitAnimationSynchronizingManager>(*frames);
}

// Makes the inventory, then hands the scene's two HUDs their services and callbacks. It has to
// follow BuildTouchAndMerge, since the world HUD's callbacks bind to the merge controller.
void BoardSession::BuildInventoryAndHud() {
    inventory = std::make_unique<InventoryManager>(InventoryManager::Services{
        .sound = game.sound,
        .popups = game.popups,
        .data = game.inventoryData,
        .itemViews = game.itemViews,
        .frames = *frames,
        .elementInfo = game.elementInfo,
        .todoListData = game.todoList.DataManager(),
        .notEnoughFunds = game.notEnoughFunds,
        .monetization = game.monetization,
        .battlePass = game.battlePass,
        .remoteConfig = game.remoteConfig,
        .unitsQueue = game.unitsQueue,
        .rewardFactory = game.rewardFactory,
        .generateUnit = units->Bind(&BoardUnitsFlow::PlaceFromInventory),
    });
    game.flashSaleEvent.SetDat(visit.settings);
    // Made only for boards other than the default one. On the default board the pointer stays
    // null, which is why showEventMarket tests it.
    if (!visit.settings.IsDefaultGame()) eventMarket = game.permanentEvent.MakeCombinedMarketEventManager();
    worldHud.Init({
        .settings = visit.settings,
        .sound = game.sound,
        .inventory = *inventory,
        .dailyTasks = game.dailyTasks,
        .tasks = game.tasks,
        .combinedMarket = game.combinedMarket,
        .flashSaleData = game.flashSaleData,
        .todoList = game.todoList,
        .itemViews = game.itemViews,
        .elementInfo = game.elementInfo,
        .experiments = game.experiments,
        .targetTaskID = visit.locationData->TargetTaskID,
        .isUnitDragged = Bind([this] { return static_cast<bool>(currentDraggedUnit.Value()); }),
        .setMergeEnableState = mergeController->Bind(&MergeController::SetEnableState),
        .returnUnit = units->Bind(&BoardUnitsFlow::GiveUpUnit),
        .onInventoryPressed = inventory->Bind(&InventoryManager::ShowInventoryPopup),
        .onBackPressed = visit.onBackPressed,
        .isInventoryFeatureActive = inventory->Bind(&InventoryManager::IsFeatureActive),
        .showEventMarket = Bind([this] {
            if (eventMarket) eventMarket->ShowCombinedMarket();
        }),
        .initEventButton = Bind([this](Node& button) {
            game.permanentEvent.InitGameplayButton(button, game.progress.GetDataManager(visit.settings.GameName()),
                                                   !visit.settings.IsDefaultGame());
        }),
        .disposeEventButton = Bind([this](Node& button) { game.permanentEvent.DisposeButton(button); }),
        .initShortEventPanel = Bind([this](Node& panel) { game.shortEvent.InitBoardPanel(panel); }),
        .disposeShortEventPanel = Bind([this](Node& panel) { game.shortEvent.DisposeBoardPanel(panel); }),
        .initPassPanel = Bind([this](Node& panel) {
            // A panel may lack this view, and then there is nothing to set up; the matching
            // dispose callback makes the same test.
            if (auto* view = panel.GetComponent<IBattlePassProgressPanelView>()) view->Init(game.battlePass);
        }),
        .disposePassPanel = Bind([](Node& panel) {
            if (auto* view = panel.GetComponent<IBattlePassProgressPanelView>()) view->Dispose();
        }),
        .initPlainEventViews = Bind([this](Node& button, Node* tasksPanel) {
            game.plainEvent.InitBoardViews(button, tasksPanel, {.itemViews = game.itemViews});
        }),
        .disposePlainEventViews =
            Bind([this](Node& button, Node* tasksPanel) { game.plainEvent.DisposeBoardViews(button, tasksPanel); }),
        .updatePlainEventTasks = Bind([this](Node& tasksPanel) { game.plainEvent.UpdateTasksPanel(tasksPanel); }),
        .boardBox = visit.boardBox,
        .keepBoardWithin = visit.keepBoardWithin,
    });
    // The screen HUD is not handed the world HUD itself but three of its functions: one for the
    // info banner's visibility and two that concern room for a hint.
    screenHud.Init(game.charactersState, worldHud.Bind(&KeystoneWorldHud::SetInfoBannerVisibility),
                   {.box = worldHud.Bind(&KeystoneWorldHud::HintRoom),
                    .makeWay = worldHud.Bind(&KeystoneWorldHud::MakeWayForHint)});
    AttachUnitsQueue();
    worldHud.UnitQueueButton().Init(game.unitsQueue, game.itemViews, visit.settings.GameName());
}

void BoardSession::BuildTutorials() {
    // Gathers what the tutorial steps can look at or act on, including the drop data, the
    // interactable switch and the selected unit from earlier Build steps. The number of drops is
    // read through a callback, because it changes while a step is running.
    const KeystoneGameplayTutorialStepController::Services services{
        .shared = {game.tutorial, game.todoList, game.stars, game.popups, game.hud, game.charactersState,
                   game.locations},
        .isMarketActive = game.combinedMarket.IsFeatureActive(),
        .getPermanentEventPopup = Bind([this] { return game.permanentEvent.GetFlowPopupCommand(); }),
        .remoteConfig = game.remoteConfig,
        .experiments = game.experiments,
        .unitsQueue = game.unitsQueue,
        .droppedInCurrentStep = Bind([this] { return ftueDropData->Data().DroppedElementsCountInCurrentStep; }),
        .frames = *frames,
        .tracker = *events,
        .boardHud = screenHud,
        .worldHud = worldHud,
        .unitsInteractable = *interactableChange,
        .selectedUnit = target->SelectedUnit(),
        .boardMask = root.Require("Tray"),
        .isDefaultGame = visit.settings.IsDefaultGame(),
    };
    tutorials = std::make_unique<KeystoneGameplayTutorialStepController>(services, visit.uiElements);
}

// Fills the gap left in BuildDrops, whose multiplier callback follows this pointer. It is given
// the tracker's signals for generated units and completed merges, and asks for the day's tasks
// through a callback, so each request builds a fresh snapshot.
void BoardSession::BuildTaskDifficulty() {
    difficulty = std::make_unique<TaskDifficultyManager>(TaskDifficultyManager::Services{
        .board = boardData,
        .getDayTasks = Bind([this] { return GetDayTasks(game); }),
        .completedDays = game.dayProgress.DataManager().Data().CompletedDays,
        .availableTasks = game.todoList.AvailableTasks(),
        .onUnitGenerate = events->OnUnitGenerate(),
        .onMergeComplete = events->OnMergeComplete(),
    });
}

// Builds the data first, then the rules that take it, then the manager that takes both. It comes
// after BuildTutorials because one callback is bound straight to tutorials, which must not be null
// by then.
void BoardSession::BuildBubbles() {
    bubblingData = std::make_unique<BubblingDataManager>(game.store);
    bubblingRules = std::make_unique<BubblingRules>(BubblingRules::Services{
        .settings = visit.settings,
        .elements = visit.elements,
        .remoteConfig = game.remoteConfig,
        .board = boardData,
        .inventory = game.inventoryData.Data(),
        .tutorial = game.tutorial,
        .todoListData = game.todoList.DataManager(),
        .data = *bubblingData,
        .getAvailableTasks = Bind([this] { return game.todoList.AvailableTasks().Value(); }),
    });
    bubbling = std::make_unique<BubblingManager>(BubblingManager::Services{
        .rules = *bubblingRules,
        .data = *bubblingData,
        .unitGenerator = *unitGenerator,
        .sound = game.sound,
        .analytics = game.analytics,
        .progressReport = game.progressReport,
        .completePopTutorial = Bind([this] {
            constexpr auto kStep = KeystoneTutorialStepName::Bubble2;
            // The check keeps a later call from completing the same step again.
            if (!game.tutorial.IsStepComplete(kStep)) tutorials->CompleteStep(kStep);
        }),
        .tryForceCompleteCurrentTutorial =
            tutorials->Bind(&KeystoneGameplayTutorialStepController::TryForceCompleteCurrentTutorial),
        .returnUnit = units->Bind([this](Mergeable& unit) { units->ReturnUnitAndThen(unit, {}, false); }),
        .onBurst = units->Bind(&BoardUnitsFlow::OnUnitStateChange),
    });
}

// Joins collecting to the services, HUDs and events it works with. Saving is bound through units
// instead of the session, so it falls silent when Dispose retires that flow.
void BoardSession::BuildCollecting() {
    collecting = std::make_unique<UnitCollectingManager>(
        UnitCollectingBaseManager::Services{
            .sound = game.sound,
            .currencies = game.currencies,
            .camera = game.camera,
            .progress = game.progress,
            .energy = game.energy,
            .itemViewAssets = game.itemViews,
            .factories = root.Require<BoardCollectableFactoriesController>("CollectableFactories"),
            .getUiFlyingTargetPosition = visit.getUiFlyingTargetPosition,
            .returnUnit = units->Bind(&BoardUnitsFlow::ReturnUnit),
            .writeBoard = units->Bind([this] { units->SaveBoardState(true); }),
            .onUnitCollected = Bind([this](Mergeable& unit) { events->OnUnitCollectedLocal.Invoke(unit); }),
            .hintStopAction = hints->Bind(&UnitHintManager::TryBrakeHinting),
            .blocker = &game.hud.Blocker(),
        },
        UnitCollectingManager::Receivers{game.hud, worldHud, game.permanentEvent, game.battlePass, game.shortEvent});
}

// autoPlay comes before elementAffect, which binds to it. elementAffect is also what the callbacks
// given to target in BuildTouchAndMerge have been waiting for.
void BoardSession::BuildUnitActions() {
    autoPlay = std::make_unique<AutoPlayManager>(AutoPlayManager::Services{
        .settings = visit.settings,
        .mergeController = *mergeController,
        .blocker = game.hud.Blocker(),
        .hints = *hints,
        .frames = *frames,
        .energy = game.energy,
        .checkGenerator = generators->Bind(&GeneratorFlow::CheckGenerator),
        .itemCollect = collecting->Bind(&UnitCollectingManager::OnCollectableUnitClick),
    });
    elementAffect = std::make_unique<ElementAffectManager>(ElementAffectManager::Services{
        .game = game,
        .settings = visit.settings,
        .elements = visit.elements,
        .bubbling = *bubbling,
        .isShortEventGameplayOpen = IsShortEventOpen(game),
        .banner = worldHud.ElementInfoBanner(),
        .selectedUnit = target->SelectedUnit(),
        .isMarketUnlocked = Bind([this] {
            // The quest id and its state are read on every call, so the answer can change during
            // the visit, as soon as that quest is completed.
            return TodoData(game).IsTaskCompleted(
                game.remoteConfig.GetData(RemoteConfigDataCustomKey::MarketUnlockQuestId).Value);
        }),
        .onDraggableChangeAction = target->Bind(&TargetUnitManager::ChangeDraggable),
        .onUnitSpeedUp = generators->Bind(&GeneratorFlow::OnGeneratorStateChanged),
        .updateToDoListState = units->Bind(&BoardUnitsFlow::OnUnitStateChange),
        .changeUnlockProcess = unlocking->Bind(&UnitUnlockingManager::ChangeUnlockProcess),
        .generateUnit = units->Bind(&BoardUnitsFlow::GenerateUnit),
        .returnUnit = units->Bind(&BoardUnitsFlow::ReturnUnit),
        .writeBoard = units->Bind([this] { units->SaveBoardState(true); }),
        .isDevButtonsVisible = game.isDevButtonsVisible,
        .tryStartAutoPlay = autoPlay->Bind(&AutoPlayManager::TryStartAutoPlay),
    });
    // This service belongs to the game and not to the visit, yet it is now given the visit's
    // frames; Dispose has to take them back with RemoveBoardData.
    game.boardElementUnits.SetBoardData(*frames, units->Bind(&BoardUnitsFlow::ReturnUnit));
}

// Comes after the other managers, as it draws on boosters, board, matrix, hints and events
// together. A finished effect ends in SaveAndSelect of the units flow.
void BoardSession::BuildBoosterEffects() {
    boosterAffect = std::make_unique<BoosterAffectManager>(BoosterAffectManager::Services{
        .boosters = *boosters,
        .board = *board,
        .boardMatrix = *matrix,
        .hints = *hints,
        .blocker = game.hud.Blocker(),
        .events = *events,
        .elements = visit.elements,
        .lastUnlockedElements = game.lastUnlockedElements,
        .returnUnit = units->Bind(&BoardUnitsFlow::ReturnUnitAndThen),
        .generateUnit = units->Bind(&BoardUnitsFlow::GenerateUnit),
        .dropUnit = units->Bind(&BoardUnitsFlow::TryDropUnit),
        .onBoosterEffectComplete = units->Bind(&BoardUnitsFlow::SaveAndSelect),
    });
}

// Ties the finished session to signals, several of them from services made outside it. The
// handlers bound to the units flow end when Dispose retires that flow, so a task completed later
// finds no listener there.
void BoardSession::Connect() {
    game.notificationRequest.SetGameplayData(board->OnBoardGeneratorsExpire());
    mergeController->OnUnitFrameChanged().Subscribe(units->Bind(&BoardUnitsFlow::OnUnitMoved));
    game.dailyTasks.DataManager().OnAnyTaskCompleted().Subscribe(units->Bind(&BoardUnitsFlow::UpdateUnitsView));
    game.plainEvent.TasksManager().OnAnyTaskCompleted().Subscribe(units->Bind(&BoardUnitsFlow::UpdateUnitsView));
    game.shortEvent.ShortEventGameplayManager().SetSceneData(*input, visit.locationData);
    IsShortEventOpen(game).Subscribe(Bind(&BoardSession::SetBoardVisibilityState));
    // A story's chat has its own footer where the bar stands: the bar gives way while it plays.
    game.isStoryRunning.Subscribe(Bind([this] { worldHud.SetBottomRowVisibility(!game.isStoryRunning.Value()); }));
    // Subscribing covers later changes; this line covers a story that is already running when the
    // board opens.
    worldHud.SetBottomRowVisibility(!game.isStoryRunning.Value());
}

// Called while the HUD is built and again when the board comes back from a short event, because
// SetBoardVisibilityState disposes the queue when it hides the board.
void BoardSession::AttachUnitsQueue() {
    game.unitsQueue.Init(*frames, units->Bind(&BoardUnitsFlow::PlaceFromQueue));
}

// The board and the short event take turns: with the event open, isShown is false, so the board
// node is off, the inventory button is not interactable, the task row is hidden and the units
// queue is let go.
void BoardSession::SetBoardVisibilityState() {
    const bool isShown = !IsShortEventOpen(game).Value();
    root.Require("Board").SetActive(isShown);
    worldHud.InventoryButton().SetInteractableState(isShown);
    worldHud.SetTaskRowVisibility(isShown);
    if (isShown) {
        AttachUnitsQueue();
    } else {
        game.unitsQueue.Dispose();
    }
}

// Ends the visit in a strict order: return the units that are already spent, save, silence the
// listeners, dispose the managers, and return the units that remain. Saving must come before that
// last pass, which empties the board. The managers are still reached through their pointers here,
// so this has to run before the session is destroyed.
void BoardSession::Dispose() {
    // What has been sold, collected or used up is only waiting for its animation, and must not come back.
    for (KeystoneUnit* unit : frames->GetAllUnits<KeystoneUnit>()) {
        // A unit in a box can be untouchable too, but it is still part of the board, so it is kept
        // and saved.
        if (unit->IsUntouchable() && !unit->Data().IsInBox.Value()) unitFactory.ReturnUnit(unit);
    }
    units->SaveBoardState(true);
    // Animations and countdowns that end later must find nobody to tell: a save from here on would be an empty board.
    for (Object* listener : std::initializer_list<Object*>{units.get(), generators.get(), merges.get(), target.get(),
                                                           boosterAffect.get(), input.get()}) {
        // Retiring silences an object without destroying it, so the pointers stay valid for the
        // disposals that follow.
        listener->Retire();
    }

    hints->Dispose();
    order->Dispose();
    // Undoes SetBoardData from BuildUnitActions. The units queue, next, may have been disposed
    // already if a short event is open.
    game.boardElementUnits.RemoveBoardData();
    game.unitsQueue.Dispose();
    worldHud.Dispose();
    screenHud.Dispose();
    tutorials->Dispose();
    animationSync->Dispose();
    elementAffect->Dispose();
    // What is left goes back to the factory only now, after the save and with the flows retired,
    // so that emptying the board is not recorded as the player's progress.
    for (Mergeable* unit : frames->GetAllUnits<Mergeable>()) unitFactory.ReturnUnit(unit);
    difficulty->Dispose();
    game.notificationRequest.RemoveGameplayData();
    game.retention.SetLastInGameplayTime();
    // The session's own callbacks are cut last, because the world HUD holds some for its teardown,
    // such as disposeEventButton, and may need them during its Dispose.
    Retire();
}

}  // namespace Tidewater
