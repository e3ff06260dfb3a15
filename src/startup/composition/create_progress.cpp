// The player's progress, and what the board needs outside its own location.
#include "startup/composition/managers.h"

namespace Tidewater {

void CreateProgress(Managers& m) {
    // UNWIRED m.metaSceneData = m.Make<MetaSceneDataManager>(...);

    // UNWIRED m.dayProgressData = m.Make<DayProgressDataManager>(...);

    // UNWIRED m.remoteConfigIgnoreKeys = m.Make<RemoteConfigCustomIgnoreKeysManager>(...);

    // UNWIRED m.todoListData = m.Make<TodoListDataManager>(...);

    // UNWIRED m.progressData = m.Make<ProgressDataManagersContainer>(...);

    // UNWIRED m.standardAnalytics = m.Make<StandardAnalyticsManager>(...);

    // UNWIRED m.remoteConfigAnalytics = m.Make<RemoteConfigDataAnalyticsManager>(...);

    // UNWIRED m.retention = m.Make<CustomRetentionManager>(...);

    // UNWIRED m.language = m.Make<LanguageManager>(...);

    // UNWIRED m.templates = m.Make<TemplateManager>(...);

    // UNWIRED m.touch = m.Make<TouchManager>(...);

    // UNWIRED m.unitsQueue = m.Make<UnitsQueueManager>(...);

    // UNWIRED m.boardElementUnits = m.Make<BoardElementUnitsManager>(...);

    // UNWIRED m.tutorialData = m.Make<TutorialDataManager>(...);

    // UNWIRED m.tutorial = m.Make<KeystoneTutorialBaseManager>(...);

    // UNWIRED m.characterStateData = m.Make<CharacterStateDataManager>(...);

    // UNWIRED m.elementCollection = m.Make<ElementCollectionManager>(...);

    // UNWIRED m.progressReportData = m.Make<GameplayProgressReportDataManager>(...);

    // UNWIRED m.progressReport = m.Make<GameplayProgressReportManager>(...);

    // UNWIRED m.progress = m.Make<CustomProgressManager>(...);

    // UNWIRED m.vibration = m.Make<VibrationManager>(...);

    // UNWIRED m.notEnoughFunds = m.Make<NotEnoughFundsManager>(...);

    // Still to come: NativeReviewManager.

    // UNWIRED m.elementInfo = m.Make<ElementInfoManager>(...);

    // UNWIRED m.currencyMarketData = m.Make<CurrencyMarketDataManager>(...);

    // UNWIRED m.currencyMarket = m.Make<CurrencyMarketManager>(...);

    // UNWIRED m.combinedMarketData = m.Make<CombinedMarketDataManager>(...);
}

}  // namespace Tidewater
