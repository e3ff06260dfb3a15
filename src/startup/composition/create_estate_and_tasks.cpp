// The estate, and the tasks that restore it.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/views/haptic_feedback.h"
#include "board/gameplay/merge_core_location_data.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/experiments_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/saves/data_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/popups/notice_popups.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decors_manager.h"
#include "meta/decor/to_do_star_items_manager.h"
#include "meta/scene/decor_scene_state.h"
#include "meta/scene/meta_scene_bridge.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "monetization/diamond_vault/diamond_vault_manager.h"
#include "platform/storage/preferences.h"
#include "platform/text/translations.h"
#include "services/analytics/analytics_manager.h"
#include "startup/composition/managers.h"
#include "story/dialog/animated_dialog_item.h"
#include "story/dialog/balloon_dialog_item.h"
#include "story/dialog/keystone_dialog_manager.h"
#include "story/dialog/standard_dialog_item.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/tasks_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {
namespace {

// Builds the estate's zones, decors, dialogs and day progress, then the to-do list and the daily
// tasks, and joins the two kinds of task in one TasksManager. Two helpers gather the long Services
// structs; each dereferences fields of m at the moment it is called, so it is called right where
// its manager is made. Managers that need each other, such as the stars and the to-do list, are
// joined by lambdas that look in m later. CreateBasics and CreateCast must have run, since the
// locations, experiments and decor references come from them.
void GoToBoard(Managers& m, const std::string& targetTaskId) {
    // Going to the board is an ordinary location change that carries the game's name and a task to
    // aim at. A to-do task passes its id; the daily tasks pass an empty one, so no task is singled
    // out.
    m.locations->LocationChangeAction(
        std::make_shared<MergeCoreLocationData>(GameLocation::MergeCoreGame, kDefaultGameName, targetTaskId));
}

// Call it only after the decors, day progress, haptic feedback, scene bridge and stars are made,
// because they are dereferenced here. The FTUE state is asked for during this call, so the
// experiments must be ready too. The game flow is reached through lambdas and has to be set only
// by the time a task is completed.
TodoListManager::Services GetTodoListServices(Managers& m) {
    return {
        .sound = *m.sound,
        .popups = *m.popups,
        .currencies = *m.currencies,
        .decors = *m.decors,
        .data = *m.todoListData,
        .progress = *m.progress,
        .analytics = *m.analytics,
        .remoteConfig = m.Remote(),
        .elementViews = *m.elementViews,
        .board = m.boards->GetDataManager(),
        .boardElementUnits = *m.boardElementUnits,
        .elementInfo = *m.elementInfo,
        .metaSceneData = *m.metaSceneData,
        .unitsQueue = *m.unitsQueue,
        .tutorial = *m.tutorial,
        .dayProgress = *m.dayProgress,
        .locations = *m.locations,
        .progressReport = *m.progressReport,
        .isFtueExperimentActive = m.experiments->IsFTUEExperimentActive(),
        .focusOnDecor = m.metaSceneBridge->Bind(&MetaSceneBridge::FocusOnDecor),
        .stars = *m.toDoStars,
        .tutorialStepController = m.tutorialStepController,
        .rewardFactory = *m.rewardFactory,
        .sheet = m.serverData->GetData<ToDoListServerData>(),
        .hapticFeedback = *m.hapticFeedback,
        .inventory = *m.inventoryData,
        .hud = *m.hud,
        .getDayBar = m.Bind([&m] { return &m.hud->MetaPanel().DayProgressContainer(); }),
        .goToBoard = m.Bind([&m](const std::string& taskId) { GoToBoard(m, taskId); }),
        .getGameFlowProcess = m.Bind([&m](const TaskCompletion& task, bool isForce, bool isImmediately) {
            return m.gameFlow->GetTaskCompleteProcess(task, isForce, isImmediately);
        }),
        .getTaskCompletePostProcess = m.Bind([&m] { return m.gameFlow->GetTaskCompletePostProcess(); }),
        .isQaModeActive = m.IsQaModeActive(),
    };
}

DailyTaskManager::Services GetDailyTaskServices(Managers& m) {
    return {
        .sound = *m.sound,
        .data = *m.dailyTaskData,
        .analytics = *m.analytics,
        .progressData = m.progressData->GetDataManager(),
        .board = m.boards->GetDataManager(),
        .boardElementUnits = *m.boardElementUnits,
        .elementInfo = *m.elementInfo,
        .rewardFactory = *m.rewardFactory,
        .currencies = *m.currencies,
        .elementViews = *m.elementViews,
        .rewardAnimation = *m.taskRewardAnimation,
        .remoteConfig = m.Remote(),
        .blocker = *m.blocker,
        .generator =
            {
                .activeTasks = m.todoList->AvailableTasks(),
                .board = m.boards->GetDataManager(),
                .inventory = *m.inventoryData,
                .elements = *m.boardElements,
                .validTypes = MergeCoreGameSettingsContainer::Load().GetDefaultSettings().ValidUnitTypes(),
                .sheet = m.serverData->GetData<DailyTaskServerDataContainer>(),
            },
        .goToBoard = m.Bind([&m] { GoToBoard(m, {}); }),
        .tryShowDiamondVaultAnimation =
            m.Bind([&m](Vec2 position) { m.diamondVault->TryShowDiamondVaultAnimation(position); }),
        .isQaModeActive = m.IsQaModeActive(),
    };
}

}  // namespace

void CreateEstateAndTasks(Managers& m) {
    // CreateExtras also lists the zones as a notification supplier, so the field must be filled
    // before then.
    m.zones = m.Make<MetaSceneZonesManager>(MetaSceneZonesManager::Services{
        .metaSceneData = *m.metaSceneData,
        .popups = *m.popups,
        .todoListData = *m.todoListData,
        .locations = *m.locations,
        .remoteConfig = m.Remote(),
    });

    // Made ahead of the decors, the stars and the to-do list, which take it or bind a method of
    // it.
    m.metaSceneBridge = m.Make<MetaSceneBridge>(*m.camera, *m.locations);

    // This one state object is shared by DecorsManager below and by AlternativeDecorSceneManager
    // in CreateExtras. Giving each its own would let their views of the scene drift apart.
    m.decorSceneState = m.Make<DecorSceneStateManger>();

    m.decors = m.Make<DecorsManager>(DecorsManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .camera = *m.camera,
        .bridge = *m.metaSceneBridge,
        .metaSceneData = *m.metaSceneData,
        .tutorial = *m.tutorial,
        .characterState = *m.characterStateData,
        .hud = *m.hud,
        .blocker = *m.blocker,
        .references = *m.decorReferences,
        .sceneState = *m.decorSceneState,
    });

    // These are the base DialogManager's services; the to-do data goes to the derived manager as a
    // separate argument.
    const DialogManager::Services dialogServices{
        .store = *m.dataManager,
        .popups = *m.popups,
        .analytics = *m.analytics,
        .locations = *m.locations,
        .standardDialog = *m.standardDialog,
        .animatedDialog = *m.animatedDialog,
        .balloonDialog = *m.balloonDialog,
        .oneDayLater = *m.oneDayLater,
        .blocker = *m.blocker,
    };
    m.dialogs = m.Make<KeystoneDialogManager>(dialogServices, *m.todoListData);

    m.dayProgress = m.Make<DayProgressManager>(DayProgressManager::Services{
        .sound = *m.sound,
        .data = *m.dayProgressData,
        .unitsQueue = *m.unitsQueue,
        .currencies = *m.currencies,
        .analytics = *m.analytics,
        .progressReport = *m.progressReport,
        .elementViews = *m.elementViews,
        .todoRows = m.serverData->GetData<ToDoListServerData>(),
        .todoListData = *m.todoListData,
        .rewardAnimation = *m.taskRewardAnimation,
        .blocker = *m.blocker,
    });

    // Used by the to-do list now and by the short event's board in CreateExtras.
    m.hapticFeedback = m.Make<HapticFeedbackManager>();

    m.toDoStars = m.Make<ToDoStarItemsManager>(ToDoStarItemsManager::Services{
        .metaSceneData = *m.metaSceneData,
        .bridge = *m.metaSceneBridge,
        .getLockedRoomTasks = m.Bind([&m] { return m.todoList->GetLockedRoomTasks(); }),
        .getAvailableTasks = m.Bind([&m] { return m.todoList->AvailableTasks().Value(); }),
        .isTaskValidForClaim =
            m.Bind([&m](const ToDoListTaskData& task) { return m.todoList->IsTaskValidForClaim(task); }),
    });

    m.todoList = m.Make<TodoListManager>(GetTodoListServices(m));

    m.ReportStep("TodoListManager", false);

    // Comes after the to-do list because the list is one of the two objects it can recover; the
    // pointer is copied into the vector now. The conditions look at the tutorial and at the local
    // data of the default game's board.
    m.damagedDataRecover = m.Make<DamagedDataRecoverManager>(
        m.Bind([&m](const std::string& message) {
            m.popups->Show<MessagePopup>({.Message = message, .VibrationManager = m.vibration});
        }),
        DataChangeConditions{m.tutorial, &m.boards->GetDataManagerLocal(kDefaultGameName)},
        std::vector<IDataRecoverable*>{m.tutorial, m.todoList});

    // Saves go on being retried; the player hears once that they fail, and why it matters.
    Preferences::OnSavingFailed().Subscribe(m.Bind([&m](const std::string&) {
        // The failure's own text is ignored, and the player gets a translated message that is
        // looked up when the failure arrives.
        m.popups->Show<MessagePopup>(
            {.Message = Translate("MessagePopup_SaveFailedMessage"), .VibrationManager = m.vibration});
    }));

    m.dailyTaskData = m.Make<DailyTaskDataManager>(*m.dataManager);

    // The data manager above and the to-do list must both exist by now, since the helper
    // dereferences them.
    m.dailyTasks = m.Make<DailyTaskManager>(GetDailyTaskServices(m));

    m.tasks = m.Make<TasksManager>(*m.popups, *m.todoList, *m.dailyTasks);
}

}  // namespace Tidewater
