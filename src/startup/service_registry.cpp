#include "startup/service_registry.h"

#include "core/commands/flow.h"
#include "core/network/ip_location.h"
#include "core/time/main_thread_dispatcher.h"
#include "platform/hosted/remote_config_service.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "startup/pending/pending_monetization.h"
#include "startup/pending/pending_services.h"

namespace Tidewater {

CommandPtr GameSceneReferenceHolder::GetInitializeCommand(InitializeOptions options) {
    return Lazy(Bind([this, options] {
        if (_isInitialize || _isOnInitializeProcess) {
            return Consecutive({
                UserDataSynchronizationManager->LoadUserData(),
                Action(Bind([this] { UserDataSynchronizationManager->SetSyncProcessState(false); })),
            });
        }
        _options = options;
        return Consecutive({
            GetStepCommand(InitializeStep::Start),
            Lazy(Bind(&GameSceneReferenceHolder::GetCreationCommand)),
            Lazy(Bind(&GameSceneReferenceHolder::GetFinishingCommand)),
        });
    }));
}

TimeSpan GameSceneReferenceHolder::PassedTimeAfterStart() const {
    return Clock::Now() - _gameStartDateTime;
}

void GameSceneReferenceHolder::CreateServices() {
    SettingsData = CommonGameSettingsData::Load();
    FireBaseManager = std::make_unique<PendingOnlineService>();
    RemoteConfigManager = std::make_unique<CustomRemoteConfigManager>(Runtime::Get<LocalRemoteConfig>());
    UserDataSynchronizationManager = std::make_unique<PendingUserDataSynchronizationManager>();
    DeltaDnaManager = std::make_unique<PendingOnlineService>();
    AppTrackingTransparencyManager = std::make_unique<PendingOnlineService>();
    AppsFlyerManager = std::make_unique<PendingOnlineService>();
    CommonPlatformServicesManager = std::make_unique<PendingOnlineService>();
    SpreadsheetDataManager = std::make_unique<Tidewater::SpreadsheetDataManager>();
    InternetConnectionManager = std::make_unique<Tidewater::InternetConnectionManager>();
    CurrencyConverterManager = std::make_unique<PendingCurrencyConverterManager>();
    PlatformMainThreadDispatcher::CheckInit();
}

CommandPtr GameSceneReferenceHolder::GetCreationCommand() {
    _isOnInitializeProcess = true;
    _gameStartDateTime = Clock::Now();
    CreateServices();
    return Consecutive({
        // The player may take a while to answer the system's question.
        GetServiceStartCommand(*AppTrackingTransparencyManager, 10),
        GetServiceStartCommand(*FireBaseManager),
        GetServiceStartCommand(*AppsFlyerManager),
        GetServiceStartCommand(*CommonPlatformServicesManager),
        GetServiceStartCommand(*DeltaDnaManager),
        GetStepCommand(InitializeStep::ManagersInit),
        GetServiceStartCommand(*RemoteConfigManager),
        UserDataSynchronizationManager->LoadUserData(),
        Lazy(Bind([this] {
            return Await(CurrencyConverterManager->TryUpdateServerData(), _options.oneOperationMaxDuration);
        })),
        Lazy(Bind([] { return LocationDataManager::UpdateLocationData(5); })),
        GetStepCommand(InitializeStep::LocationDataUpdate),
    });
}

CommandPtr GameSceneReferenceHolder::GetFinishingCommand() {
    return Consecutive({
        Await(RemoteConfigManager->TryFetchDataAsync(true), 2 * _options.oneOperationMaxDuration),
        RemoteConfigManager->CheckUpdate(),
        GetStepCommand(InitializeStep::RemoteDataUpdate),
        Action(Bind([this] {
            _isOnInitializeProcess = false;
            _isInitialize = true;
            InitAnalyticsManager();
            PurchaseManager = std::make_unique<PendingPurchaseManager>();
        })),
        GetStepCommand(InitializeStep::AnalyticsInit),
        GetStepCommand(InitializeStep::Complete),
    });
}

CommandPtr GameSceneReferenceHolder::GetStepCommand(InitializeStep step) {
    return Lazy(Bind([this, step] { return _options.onInitializeStepComplete(step); }));
}

CommandPtr GameSceneReferenceHolder::GetServiceStartCommand(CommonManager& service, float timeoutFactor) {
    return Lazy(Bind([this, &service, timeoutFactor] {
        return Await(service.Initialize(), timeoutFactor * _options.oneOperationMaxDuration);
    }));
}

void GameSceneReferenceHolder::InitAnalyticsManager() {
    if (AnalyticsManager) return;
    const bool isEnabled =
        !IsQaModeActive() || RemoteData().GetData(RemoteConfigDataKey::TestAnalyticsInDevMode).GetBool();
    AnalyticsManager = std::make_unique<Tidewater::AnalyticsManager>(
        isEnabled ? MakeAnalyticsSources(_options.analyticsFilters) : AnalyticsManager::Sources());
    CheckNewUserAnalyticsManager = std::make_unique<Tidewater::CheckNewUserAnalyticsManager>(
        *AnalyticsManager, AppsFlyerManager->ConversionData());
}

}  // namespace Tidewater
