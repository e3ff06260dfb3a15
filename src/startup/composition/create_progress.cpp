// The player's progress, and what the board needs outside its own location.
#include "board/engine/elements/board_elements_container.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/remote_config_experiments.h"
#include "core/localization/language_manager.h"
#include "core/saves/data_manager.h"
#include "locations/template_manager.h"
#include "services/analytics/gameplay_progress_report.h"
#include "services/retention/retention_manager.h"
#include "startup/composition/managers.h"
#include "startup/service_registry.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/vibration_manager.h"
#include "ui/touch/touch_manager.h"

namespace Tidewater {

void CreateProgress(Managers& m) {
    // UNWIRED m.metaSceneData = m.Make<MetaSceneDataManager>(...);

    // UNWIRED m.dayProgressData = m.Make<DayProgressDataManager>(...);

    // UNWIRED m.remoteConfigIgnoreKeys = m.Make<RemoteConfigCustomIgnoreKeysManager>(...);

    m.ReportStep("TodoListManager", true);

    // UNWIRED m.todoListData = m.Make<TodoListDataManager>(...);

    // UNWIRED m.progressData = m.Make<ProgressDataManagersContainer>(...);

    // UNWIRED m.standardAnalytics = m.Make<StandardAnalyticsManager>(...);

    m.remoteConfigAnalytics = m.Make<RemoteConfigDataAnalyticsManager>(*m.analytics, m.Remote());

    m.retention = m.Make<CustomRetentionManager>(*m.analytics, *m.retentionData);

    m.language = m.Make<LanguageManager>(*m.deviceSettings);

    m.templates = m.Make<TemplateManager>();

    m.touch = m.Make<TouchManager>();

    m.unitsQueue = m.Make<UnitsQueueManager>(*m.dataManager, *m.sound, *m.boardElements);

    // UNWIRED m.boardElementUnits = m.Make<BoardElementUnitsManager>(...);

    // UNWIRED m.tutorialData = m.Make<TutorialDataManager>(...);

    // UNWIRED m.tutorial = m.Make<KeystoneTutorialBaseManager>(...);

    // UNWIRED m.characterStateData = m.Make<CharacterStateDataManager>(...);

    // UNWIRED m.elementCollection = m.Make<ElementCollectionManager>(...);

    m.progressReportData = m.Make<GameplayProgressReportDataManager>(*m.dataManager);

    m.progressReport = m.Make<GameplayProgressReportManager>(*m.progressReportData);

    // UNWIRED m.progress = m.Make<CustomProgressManager>(...);

    m.vibration = m.Make<VibrationManager>(*m.deviceSettings);

    // UNWIRED m.notEnoughFunds = m.Make<NotEnoughFundsManager>(...);

    // Still to come: NativeReviewManager.

    // UNWIRED m.elementInfo = m.Make<ElementInfoManager>(...);

    // UNWIRED m.currencyMarketData = m.Make<CurrencyMarketDataManager>(...);

    // UNWIRED m.currencyMarket = m.Make<CurrencyMarketManager>(...);

    // UNWIRED m.combinedMarketData = m.Make<CombinedMarketDataManager>(...);
}

}  // namespace Tidewater
