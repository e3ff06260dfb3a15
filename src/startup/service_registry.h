// The services that both scenes share. There is one registry for the whole run,
// Runtime::Get<GameSceneReferenceHolder>(), so a reset of the game finds the services as they were. Its initialise
// command makes them and starts them in turn, each under a time-out.
#pragma once

#include "config/remote/remote_config_manager.h"
#include "config/sheets/spreadsheet_data_manager.h"
#include "core/network/internet_connection_manager.h"
#include "core/settings/game_settings.h"
#include "monetization/purchases/platform_purchase_manager.h"
#include "services/accounts/fire_base_auth_data.h"
#include "services/accounts/user_data_synchronization_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/check_new_user_analytics.h"
#include "services/analytics/sources/amplitude_manager.h"
#include "services/analytics/sources/delta_dna_manager.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/cloud/common_platform_services_manager.h"
#include "services/cloud/fire_base_data_base_manager.h"
#include "services/cloud/fire_base_manager.h"
#include "services/cloud/firebase_storage_manager.h"
#include "services/consent/app_tracking_transparency_manager.h"
#include "services/exchange_rates/currency_converter_manager.h"
#include "startup/pending/pending_manager.h"
#include "tools/crash/crash_reporter_core_manager.h"
#include "tools/profile/user_bio_data_manager.h"
#include "tools/profile/user_properties_manager.h"
#include "tools/support/email_support.h"

namespace Tidewater {

NAMED_ENUM(InitializeStep, Start, ManagersInit, LocationDataUpdate, RemoteDataUpdate, AnalyticsInit, Complete)

class GameSceneReferenceHolder final : public Object {
public:
    struct InitializeOptions {
        // The order of the analytics back ends.
        std::vector<AnalyticsFilter> analyticsFilters;
        // The chain runs, and waits for, the command given for each step.
        Fn<CommandPtr(InitializeStep)> onInitializeStepComplete;
        // In seconds.
        float oneOperationMaxDuration = 5;
    };

    // Makes the stand-ins of the hosted services first: the runtime ends its services in the reverse order of their
    // making, and the services held here still speak to theirs as they end.
    GameSceneReferenceHolder();

    // Run a second time, it only reloads the cloud save.
    CommandPtr GetInitializeCommand(InitializeOptions options);
    // The registry lives as long as the program, so nothing calls this.
    void Dispose();
    bool IsInitialize() const { return _isInitialize; }
    bool IsOnInitializeProcess() const { return _isOnInitializeProcess; }

    TimeSpan PassedTimeAfterStart() const;
    bool IsQaModeActive() const { return RemoteData().IsQaModeActive(); }
    const IRemoteConfigData& RemoteData() const { return RemoteConfigManager->Data(); }

    // Only the registry sets these. Analytics and the purchases come at the end of the initialisation. The rows of
    // online services that are still to come hold their places.
    CommonGameSettingsData SettingsData;
    std::unique_ptr<Tidewater::CrashReporterCoreManager> CrashReporterCoreManager;
    std::unique_ptr<IEmailSupportManager> EmailSupportManager;
    std::unique_ptr<Tidewater::FireBaseManager> FireBaseManager;
    std::unique_ptr<Tidewater::FireBaseDataBaseManager> FireBaseDataBaseManager;
    std::unique_ptr<Tidewater::FirebaseStorageManager> FirebaseStorageManager;
    std::unique_ptr<Tidewater::FireBaseAuthDataManager> FireBaseAuthDataManager;
    std::unique_ptr<Tidewater::UserDataSynchronizationManager> UserDataSynchronizationManager;
    std::unique_ptr<UserPropertiesCustomDataManager> UserPropertiesDataManager;
    std::unique_ptr<UserBioDataCustomDataManager> LoadingUserBioDataManager;
    std::unique_ptr<RemoteConfigBaseManager> RemoteConfigManager;
    std::unique_ptr<DeltaDNAManager> DeltaDnaManager;
    std::unique_ptr<Tidewater::AmplitudeManager> AmplitudeManager;
    std::unique_ptr<Tidewater::AppTrackingTransparencyManager> AppTrackingTransparencyManager;
    std::unique_ptr<Tidewater::AppsFlyerManager> AppsFlyerManager;
    std::unique_ptr<Tidewater::CommonPlatformServicesManager> CommonPlatformServicesManager;
    std::unique_ptr<Tidewater::PurchaseDataManager> PurchaseDataManager;
    std::unique_ptr<Tidewater::SpreadsheetDataManager> SpreadsheetDataManager;
    std::unique_ptr<Tidewater::InternetConnectionManager> InternetConnectionManager;
    std::unique_ptr<Tidewater::CurrencyConverterManager> CurrencyConverterManager;
    std::unique_ptr<Tidewater::AnalyticsManager> AnalyticsManager;
    std::unique_ptr<Tidewater::CheckNewUserAnalyticsManager> CheckNewUserAnalyticsManager;
    // The catalogue that the purchase manager was made with, and whose typed assets the features receive.
    Tidewater::PurchaseProductsData PurchaseProductsData;
    std::unique_ptr<PlatformPurchaseManager> PurchaseManager;

    // What a remote-configuration fetch tells of the player: payments from this profile record, the user properties
    // from the registry's record. The loading scene's profile record serves until the game gives its own.
    void SetupRemoteConfigAttributes(const UserBioDataCustomDataManager& userBioData);

    // Counted across resets: a game that cannot be put together twice running never will be.
    int CompositionFailuresInARow = 0;

private:
    void CreateServices();
    CommandPtr GetCreationCommand();
    CommandPtr GetFinishingCommand();
    CommandPtr GetStepCommand(InitializeStep step);
    CommandPtr GetServiceStartCommand(CommonManager& service, float timeoutFactor = 1);
    void InitAnalyticsManager();
    std::unique_ptr<AnalyticSourceBaseManager> MakeAnalyticsSource(const AnalyticsFilter& filter);

    InitializeOptions _options;
    DateTime _gameStartDateTime;
    bool _isInitialize = false;
    bool _isOnInitializeProcess = false;
};

}  // namespace Tidewater
