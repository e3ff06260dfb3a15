// The player's progress, and what the board needs outside its own location.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/remote_config_experiments.h"
#include "config/sheets/server_data_container.h"
#include "core/localization/language_manager.h"
#include "core/saves/data_manager.h"
#include "economy/collection/element_collection_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/gameplay_progress_report.h"
#include "economy/levels/user_progress_server_data.h"
#include "economy/market/combined_market_data_manager.h"
#include "economy/market/currency_market_data_manager.h"
#include "economy/market/currency_market_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "locations/template_manager.h"
#include "meta/data/decor_sheet.h"
#include "meta/data/decors_of_done_tasks.h"
#include "meta/data/meta_scene_data_manager.h"
#include "services/analytics/standard_analytics_manager.h"
#include "services/retention/retention_manager.h"
#include "startup/composition/managers.h"
#include "startup/pending/pending_manager.h"
#include "startup/service_registry.h"
#include "story/actions/storyline_data.h"
#include "story/characters/character_state_data_manager.h"
#include "tasks/board_element_units_manager.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/tasks_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "tools/review/native_review_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"
#include "ui/sound/vibration_manager.h"
#include "ui/touch/touch_manager.h"

namespace Tidewater {

// Builds the player's progress managers one after another and stores them in the shared Managers
// object, from which later steps take them by reference. Most data objects are built on
// m.dataManager, with sheets from m.serverData, and the managers that work on that data follow.
// The order of the statements is therefore the order of dependencies: moving one above something
// it dereferences would use a pointer that is not yet set. CreateRecords has to run first, since
// it fills dataManager, serverData, retentionData, boards, boardElements, inventoryData,
// elementViews and deviceSettings. Currencies, analytics, sound and popups must also be in place
// on entry.
void CreateProgress(Managers& m) {
    // Comes first because the to-do list data and the decor grant below both take it. The decor
    // sheet and the to-do sheet are read from serverData at this point, so serverData must already
    // be initialised.
    m.metaSceneData =
        m.Make<MetaSceneDataManager>(*m.dataManager, m.serverData->GetData<MetaSceneDecorServerDataContainer>(),
                                     m.serverData->GetData<ToDoListServerData>());

    m.dayProgressData =
        m.Make<DayProgressDataManager>(*m.dataManager, m.serverData->GetData<DayProgressDataContainer>());

    // CompletedDays is read while this statement runs, so dayProgressData has to be made before
    // it.
    m.remoteConfigIgnoreKeys = m.Make<RemoteConfigCustomIgnoreKeysManager>(*m.registry.RemoteConfigManager,
                                                                           m.dayProgressData->Data().CompletedDays);

    m.ReportStep("TodoListManager", true);

    m.todoListData = m.Make<TodoListDataManager>(*m.dataManager, *m.metaSceneData);
    // Needs both the scene data and the to-do data, so it can run no earlier than this. It matches
    // the tasks already done against the story command sheet, and runs before the managers below
    // are built.
    GiveNewDecorsOfDoneTasks(*m.metaSceneData, m.todoListData->Data(),
                             m.serverData->GetData<RemoteCommandServerDataContainer>());

    // The sheet is looked up by game name when the container asks for it, and handed back as a
    // pointer into serverData rather than as a copy. The lambda holds m by reference, so both m
    // and its serverData must outlive the container.
    m.progressData = m.Make<ProgressDataManagersContainer>(*m.dataManager, m.Bind([&m](const std::string& gameName) {
        return &m.serverData->GetData<UserProgressServerData>(gameName);
    }));

    // These services are given by position, not by name, so their order must match the fields of
    // Services. Progress, day and to-do data have to exist by now because they are dereferenced
    // here.
    m.standardAnalytics = m.Make<StandardAnalyticsManager>(StandardAnalyticsManager::Services{
        *m.retentionData, *m.currencies, m.progressData->GetDataManager(), *m.dayProgressData, *m.todoListData});
    // Analytics was made before the data that its standard parameters draw on, so the two are
    // joined here. The managers below that take m.analytics, such as retention, tutorial and
    // progress, are built after this link is set.
    m.analytics->SetData(StandardAnalyticsManager::GetValidEvents(),
                         m.standardAnalytics->Bind(&StandardAnalyticsManager::CheckStandardParams));

    m.remoteConfigAnalytics = m.Make<RemoteConfigDataAnalyticsManager>(*m.analytics, m.Remote());

    m.retention = m.Make<CustomRetentionManager>(*m.analytics, *m.retentionData);

    m.language = m.Make<LanguageManager>(*m.deviceSettings);

    m.templates = m.Make<TemplateManager>();

    m.touch = m.Make<TouchManager>();

    // Made ahead of boardElementUnits and progress, which both hold a reference to this same
    // queue.
    m.unitsQueue = m.Make<UnitsQueueManager>(*m.dataManager, *m.sound, *m.boardElements);

    // Takes only the data manager of the local board, not the whole boards container that
    // elementInfo receives further down.
    m.boardElementUnits =
        m.Make<BoardElementUnitsManager>(m.boards->GetDataManagerLocal(), *m.unitsQueue, *m.inventoryData);

    m.tutorialData = m.Make<TutorialDataManager>(*m.dataManager);

    m.tutorial = m.Make<KeystoneTutorialBaseManager>(*m.analytics, *m.tutorialData);
    // Passes only how many tasks are completed, not which ones: with three completed ids the
    // tutorial gets 3. It runs at startup, once the to-do data and the tutorial both exist.
    m.tutorial->CompleteClaimsOfCompletedTasks(m.todoListData->Data().GetCompletedIds().size());

    m.characterStateData = m.Make<CharacterStateDataManager>(*m.dataManager);

    // Named initialisers must follow the order in which Services declares its fields, so a new
    // service goes in at its declared place. The tutorialStepController and characterState are
    // passed as they stand in m, without the dereference the others get. Progress data here is the
    // single manager returned by GetDataManager without a name, while m.progress below takes the
    // whole container.
    m.elementCollection = m.Make<ElementCollectionManager>(ElementCollectionManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .data = *m.elementCollectionData,
        .itemViews = *m.elementViews,
        .currencies = *m.currencies,
        .progressData = m.progressData->GetDataManager(),
        .tutorial = *m.tutorial,
        .monetization = *m.monetization,
        .tutorialStepController = m.tutorialStepController,
        .characterState = m.characterStateData,
        .boardElements = *m.boardElements,
    });

    m.progressReportData = m.Make<GameplayProgressReportDataManager>(*m.dataManager);

    m.progressReport = m.Make<GameplayProgressReportManager>(*m.progressReportData);

    // Levels come from the sheet for kDefaultGameName, the same kind of sheet that progressData
    // looks up by name. The units queue, progress report and tutorial made above are dereferenced
    // here, so this has to stay below them.
    m.progress = m.Make<CustomProgressManager>(CustomProgressManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .currencies = *m.currencies,
        .analytics = *m.analytics,
        .unitsQueue = *m.unitsQueue,
        .elementViews = *m.elementViews,
        .progressReport = *m.progressReport,
        .tutorial = *m.tutorial,
        .tutorialStepController = m.tutorialStepController,
        .progressData = *m.progressData,
        .rewardFactory = *m.rewardFactory,
        .levels = m.serverData->GetData<UserProgressServerData>(kDefaultGameName),
        .blocker = *m.blocker,
        .remoteConfig = m.Remote(),
    });

    m.vibration = m.Make<VibrationManager>(*m.deviceSettings);

    m.notEnoughFunds = m.Make<NotEnoughFundsManager>(*m.popups, *m.currencies);

    m.nativeReviewData = m.Make<NativeReviewDataManager>(*m.dataManager);

    m.nativeReview = m.Make<NativeReviewManager>(*m.nativeReviewData);

    // Load runs here and its result goes straight into the container, which elementInfo needs in
    // the next step.
    m.gameSettings = m.Make<MergeCoreGameSettingsContainer>(MergeCoreGameSettingsContainer::Load());

    // The openDailyTasks callback reads m.tasks only when it is called. The tasks manager is not
    // made in this function and may be set later, but it must be there before a player can open
    // daily tasks from this popup.
    m.elementInfo = m.Make<ElementInfoManager>(ElementInfoManager::Services{
        .popups = *m.popups,
        .boardElements = *m.boardElements,
        .elementViews = *m.elementViews,
        .boards = *m.boards,
        .lastUnlockedElements = *m.lastUnlockedElements,
        .gameSettings = *m.gameSettings,
        .openDailyTasks = m.Bind([&m] { m.tasks->ShowTasksPopup(TaskTabType::DailyTask); }),
    });

    // Keeps a reference to the to-do data as well as the store, and must precede currencyMarket,
    // which dereferences it.
    m.currencyMarketData = m.Make<CurrencyMarketDataManager>(*m.dataManager, *m.todoListData, m.Remote());

    m.currencyMarket = m.Make<CurrencyMarketManager>(CurrencyMarketManager::Services{
        .popups = *m.popups,
        .currencies = *m.currencies,
        .data = *m.currencyMarketData,
        .purchases = *m.purchases,
        .sound = *m.sound,
        .flowAnimation = *m.flowAnimation,
        .remoteConfig = m.Remote(),
    });

    m.combinedMarketData = m.Make<CombinedMarketDataManager>(*m.dataManager);
}

}  // namespace Tidewater
