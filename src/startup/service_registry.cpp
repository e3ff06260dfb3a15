/*
 * Creates the game's services and starts them as one chain of commands. The creation phase builds
 * the managers, each after those it receives, and starts them one after another under a time
 * limit. The finishing phase fetches the remote configuration and only then builds analytics and
 * purchases, since analytics depends on remote values and purchases on analytics. Two flags record
 * whether this has begun or finished, and a later request then only reloads the user's data. The
 * caller's options supply the time limit, the analytics filters and a handler that is told of each
 * step.
 */
#include "startup/service_registry.h"

#include "core/commands/flow.h"
#include "core/network/ip_location.h"
#include "core/time/main_thread_dispatcher.h"
#include "platform/hosted/amplitude.h"
#include "platform/hosted/apps_flyer.h"
#include "platform/hosted/cloud_analytics.h"
#include "platform/hosted/cloud_app.h"
#include "platform/hosted/cloud_database.h"
#include "platform/hosted/cloud_storage.h"
#include "platform/hosted/delta_dna.h"
#include "platform/hosted/exchange_rates.h"
#include "platform/hosted/remote_config_service.h"
#include "platform/hosted/store_service.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "services/analytics/sources/amplitude_analytics_manager.h"
#include "services/analytics/sources/common_platform_analytics_manager.h"
#include "services/analytics/sources/delta_dna_analytics_manager.h"
#include "services/analytics/sources/fire_base_analytics_manager.h"
#include "services/attribution/apps_flyer_analytics_manager.h"
#include "startup/purchase_products.h"
#include "tools/support/email_support_manager.h"

namespace Tidewater {

GameSceneReferenceHolder::GameSceneReferenceHolder() {
    // The results are dropped here; the managers ask the runtime for the same types again when
    // they are built.
    Runtime::Get<LocalCloudApp>();
    Runtime::Get<LocalCloudDatabase>();
    Runtime::Get<LocalCloudStorage>();
    Runtime::Get<LocalRemoteConfig>();
    Runtime::Get<LocalDeltaDNA>();
    Runtime::Get<LocalAppsFlyer>();
    Runtime::Get<LocalGameServices>();
    Runtime::Get<LocalExchangeRateService>();
    Runtime::Get<LocalStore>();
    Runtime::Get<LocalAmplitude>();
    Runtime::Get<LocalEngineAnalytics>();
    Runtime::Get<LocalCloudAnalytics>();
}

CommandPtr GameSceneReferenceHolder::GetInitializeCommand(InitializeOptions options) {
    // Lazy puts off the check of the flags until the command runs, so a command made early still
    // sees the state of that moment.
    return Lazy(Bind([this, options] {
        // A repeated call builds no services and ignores the options it was given; those of the
        // first run stay in force. It loads the user's data again and then clears the
        // synchronization state.
        if (_isInitialize || _isOnInitializeProcess) {
            return Consecutive({
                UserDataSynchronizationManager->LoadUserData(),
                Action(Bind([this] { UserDataSynchronizationManager->SetSyncProcessState(false); })),
            });
        }
        _options = options;
        // Both phases are lazy because making their commands already does work: the first creates
        // the managers, and the second dereferences the RemoteConfigManager that the first has
        // made.
        return Consecutive({
            GetStepCommand(InitializeStep::Start),
            Lazy(Bind(&GameSceneReferenceHolder::GetCreationCommand)),
            Lazy(Bind(&GameSceneReferenceHolder::GetFinishingCommand)),
        });
    }));
}

void GameSceneReferenceHolder::Dispose() {
    // Each check matters when loading stops early: the purchase and analytics managers appear only
    // in the finishing phase.
    if (PurchaseManager) PurchaseManager->Dispose();
    if (AnalyticsManager) AnalyticsManager->Dispose();
    if (CheckNewUserAnalyticsManager) CheckNewUserAnalyticsManager->Dispose();
    if (RemoteConfigManager) RemoteConfigManager->Dispose();
}

TimeSpan GameSceneReferenceHolder::PassedTimeAfterStart() const {
    // Time is counted from the start of the creation phase, not from the start of the process.
    return Clock::Now() - _gameStartDateTime;
}

// Some are made anew at every run of the creation step, some only when missing.
void GameSceneReferenceHolder::CreateServices() {
    // The settings come first because managers below take their keys and service settings from
    // them.
    SettingsData = CommonGameSettingsData::Load();
    // The crash reporter watches the whole run, so it comes first, with the mail it drafts.
    if (!EmailSupportManager) {
        EmailSupportManager =
            std::make_unique<Tidewater::EmailSupportManager>(SupportSettingsData::Load().SupportEmail);
    }
    if (!CrashReporterCoreManager)
        CrashReporterCoreManager = std::make_unique<Tidewater::CrashReporterCoreManager>(*EmailSupportManager);
    // The back end and its wrappers live for the whole run.
    if (!FireBaseManager) FireBaseManager = std::make_unique<Tidewater::FireBaseManager>(Runtime::Get<LocalCloudApp>());
    if (!FireBaseDataBaseManager) {
        FireBaseDataBaseManager =
            std::make_unique<Tidewater::FireBaseDataBaseManager>(*FireBaseManager, Runtime::Get<LocalCloudDatabase>());
    }
    if (!FirebaseStorageManager) {
        FirebaseStorageManager =
            std::make_unique<Tidewater::FirebaseStorageManager>(*FireBaseManager, Runtime::Get<LocalCloudStorage>());
    }
    if (!FireBaseAuthDataManager) FireBaseAuthDataManager = std::make_unique<Tidewater::FireBaseAuthDataManager>();
    // The game takes the same record, so that only one writes its key; every remote fetch is told it.
    if (!UserPropertiesDataManager) UserPropertiesDataManager = std::make_unique<UserPropertiesCustomDataManager>();
    // Replaced at every run, which destroys the previous manager. Nothing that outlives a run may
    // keep a reference to it.
    RemoteConfigManager = std::make_unique<CustomRemoteConfigManager>(Runtime::Get<LocalRemoteConfig>());
    LoadingUserBioDataManager = std::make_unique<UserBioDataCustomDataManager>();
    // Needs both the new RemoteConfigManager and the UserPropertiesDataManager, so it must stay
    // below their creation.
    SetupRemoteConfigAttributes(*LoadingUserBioDataManager);
    if (!UserDataSynchronizationManager) {
        UserDataSynchronizationManager = std::make_unique<Tidewater::UserDataSynchronizationManager>(
            *FireBaseDataBaseManager, *FireBaseAuthDataManager, Bind([this] {
                // Reads the member at each call instead of capturing the manager, because this
                // callback belongs to an object that is kept while RemoteConfigManager is
                // replaced.
                return RemoteConfigManager &&
                       RemoteData().GetData(RemoteConfigDataKey::IsUserDataSynchronizationActive).GetBool();
            }),
            SettingsData.UserDataSynchronizationKeys);
    }
    // Must come before the AppsFlyerManager, whose constructor is given this manager's user id.
    if (!DeltaDnaManager) DeltaDnaManager = std::make_unique<DeltaDNAManager>(Runtime::Get<LocalDeltaDNA>());
    if (!AppTrackingTransparencyManager)
        AppTrackingTransparencyManager = std::make_unique<Tidewater::AppTrackingTransparencyManager>();
    if (!AppsFlyerManager) {
        // The player's id at the attribution service is DeltaDNA's, as that service has it now.
        AppsFlyerManager = std::make_unique<Tidewater::AppsFlyerManager>(
            SettingsData.AppsflyerSettingsData, DeltaDnaManager->UserID(), Runtime::Get<LocalAppsFlyer>());
    }
    if (!CommonPlatformServicesManager) {
        CommonPlatformServicesManager =
            std::make_unique<Tidewater::CommonPlatformServicesManager>(Runtime::Get<LocalGameServices>());
    }
    if (!SpreadsheetDataManager) SpreadsheetDataManager = std::make_unique<Tidewater::SpreadsheetDataManager>();
    if (!InternetConnectionManager)
        InternetConnectionManager = std::make_unique<Tidewater::InternetConnectionManager>();
    if (!CurrencyConverterManager) {
        CurrencyConverterManager = std::make_unique<Tidewater::CurrencyConverterManager>(
            CurrencyConverterSettings::Load(), Runtime::Get<LocalExchangeRateService>());
    }
    PlatformMainThreadDispatcher::CheckInit();
}

CommandPtr GameSceneReferenceHolder::GetCreationCommand() {
    // Set before anything is created, so that a second initialize command arriving during the
    // start-up takes the short path.
    _isOnInitializeProcess = true;
    _gameStartDateTime = Clock::Now();
    // Runs while the chain is being made, not as a step of it, because the commands below bind
    // references to managers that must already exist.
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
            // Lazy delays the request until the chain gets here; without it the update would begin
            // while the chain is still being assembled, before the services above have started.
            return Await(CurrencyConverterManager->TryUpdateServerData(), _options.oneOperationMaxDuration);
        })),
        Lazy(Bind([] { return LocationDataManager::UpdateLocationData(5); })),
        GetStepCommand(InitializeStep::LocationDataUpdate),
    });
}

CommandPtr GameSceneReferenceHolder::GetFinishingCommand() {
    // The fetch begins as soon as this phase is assembled, and it is allowed twice the usual
    // limit: with 3 seconds per operation, 6 seconds.
    return Consecutive({
        Await(RemoteConfigManager->TryFetchDataAsync(true), 2 * _options.oneOperationMaxDuration),
        RemoteConfigManager->CheckUpdate(),
        GetStepCommand(InitializeStep::RemoteDataUpdate),
        Action(Bind([this] {
            _isOnInitializeProcess = false;
            _isInitialize = true;
            // Comes after the fetch because it reads a remote value, and before the crash reporter
            // and the purchase manager because both are given the AnalyticsManager it creates.
            InitAnalyticsManager();
            CrashReporterCoreManager->Init(*AnalyticsManager, IsQaModeActive());
            // The old purchase manager was given the old data manager and products, so it is
            // disposed before the next lines replace them.
            if (PurchaseManager) PurchaseManager->Dispose();
            PurchaseDataManager = std::make_unique<Tidewater::PurchaseDataManager>();
            PurchaseProductsData = LoadPurchaseProductsData();
            PurchaseManager = std::make_unique<PlatformPurchaseManager>(PlatformPurchaseManager::Services{
                .store = Runtime::Get<LocalStore>(),
                .platformServices = *CommonPlatformServicesManager,
                .dataManager = *PurchaseDataManager,
                .analytics = *AnalyticsManager,
                .products = PurchaseProductsData,
            });
        })),
        GetStepCommand(InitializeStep::AnalyticsInit),
        GetStepCommand(InitializeStep::Complete),
    });
}

CommandPtr GameSceneReferenceHolder::GetStepCommand(InitializeStep step) {
    // The handler returns a command that becomes part of the chain, so the caller can add work of
    // its own at a step. The options are read when the step is reached.
    return Lazy(Bind([this, step] { return _options.onInitializeStepComplete(step); }));
}

CommandPtr GameSceneReferenceHolder::GetServiceStartCommand(CommonManager& service, float timeoutFactor) {
    // Initialize is called only when the chain reaches this command, so the services start in
    // turn. The limit is the factor times the duration of one operation: with 3 seconds, a factor
    // of 10 allows 30. The service is captured by reference and must outlive the command.
    return Lazy(Bind([this, &service, timeoutFactor] {
        return Await(service.Initialize(), timeoutFactor * _options.oneOperationMaxDuration);
    }));
}

// The lambdas read the records through references, so a record must live as long as the
// configuration uses it. CreateServices passes the loading record; when another is passed, the
// loading one is released, but only after Setup has been given the new one.
void GameSceneReferenceHolder::SetupRemoteConfigAttributes(const UserBioDataCustomDataManager& userBioData) {
    RemoteConfigManager->Setup({
        .hasAnyPayment =
            userBioData.Bind([&userBioData] { return !userBioData.PaymentData().UserPaymentItemsCloudData.empty(); }),
        .userProperties = UserPropertiesDataManager->Bind(
            [&properties = *UserPropertiesDataManager] { return properties.GetStructData(); }),
    });
    // Two records of one key must not both write it.
    if (&userBioData != LoadingUserBioDataManager.get()) LoadingUserBioDataManager.reset();
}

void GameSceneReferenceHolder::InitAnalyticsManager() {
    // Analytics is built once and then kept, so a further call changes neither its sources nor the
    // filters they were made from.
    if (AnalyticsManager) return;
    // Must exist before the loop below, since MakeAnalyticsSource dereferences it for an Amplitude
    // filter.
    if (!AmplitudeManager) {
        AmplitudeManager =
            std::make_unique<Tidewater::AmplitudeManager>(SettingsData.AmplitudeSettingsData, IsQaModeActive(),
                                                          DeltaDnaManager->UserID(), Runtime::Get<LocalAmplitude>());
    }
    // Outside QA mode analytics is on and the remote value is not even read. In QA mode that value
    // decides.
    const bool isEnabled =
        !IsQaModeActive() || RemoteData().GetData(RemoteConfigDataKey::TestAnalyticsInDevMode).GetBool();
    AnalyticsManager::Sources sources;
    // When analytics is off the loop has no filters to visit, yet the manager is still created,
    // with no sources, so code that dereferences it keeps working.
    for (const AnalyticsFilter& filter : isEnabled ? _options.analyticsFilters : std::vector<AnalyticsFilter>()) {
        using enum AnalyticsSource;
        // All and Standard have no source class, and MakeAnalyticsSource would throw for them, so
        // they are passed over. Every listed case continues with the next filter, so the throw
        // below is reached only by a value missing from this list. A new source has to be added
        // both here and in MakeAnalyticsSource.
        switch (filter.Source) {
            case All:
            case Standard: continue;
            case AppsFlyer:
            case Platform:
            case Firebase:
            case DeltaDNA:
            case Amplitude: sources.push_back(MakeAnalyticsSource(filter)); continue;
        }
        throw std::out_of_range("analyticsSource");
    }
    AnalyticsManager = std::make_unique<Tidewater::AnalyticsManager>(std::move(sources));
    // Built right after the AnalyticsManager it is given, and under the same guard, so the two are
    // made together.
    CheckNewUserAnalyticsManager = std::make_unique<Tidewater::CheckNewUserAnalyticsManager>(
        *AnalyticsManager, AppsFlyerManager->ConversionData());
}

std::unique_ptr<AnalyticSourceBaseManager> GameSceneReferenceHolder::MakeAnalyticsSource(
    const AnalyticsFilter& filter) {
    // The sources are given the registry's own managers, so those must exist by now and outlive
    // the sources. CreateServices makes all of them but the AmplitudeManager, which
    // InitAnalyticsManager adds.
    switch (filter.Source) {
        case AnalyticsSource::AppsFlyer:
            return std::make_unique<AppsFlyerAnalyticsManager>(*AppsFlyerManager, SettingsData, filter);
        case AnalyticsSource::Platform:
            return std::make_unique<CommonPlatformAnalyticsManager>(*CommonPlatformServicesManager,
                                                                    Runtime::Get<LocalEngineAnalytics>(), filter);
        case AnalyticsSource::Firebase:
            return std::make_unique<FireBaseAnalyticsManager>(*FireBaseManager, Runtime::Get<LocalCloudAnalytics>(),
                                                              filter);
        case AnalyticsSource::DeltaDNA:
            return std::make_unique<DeltaDNAAnalyticsManager>(*DeltaDnaManager, Runtime::Get<LocalDeltaDNA>(), filter);
        case AnalyticsSource::Amplitude:
            return std::make_unique<AmplitudeAnalyticsManager>(*AmplitudeManager, *CurrencyConverterManager, filter,
                                                               IsQaModeActive());
        default: throw std::out_of_range("analyticsSource");
    }
}

}  // namespace Tidewater
