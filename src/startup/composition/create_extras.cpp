// Offers, events and tools, most of which are yet to be built.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/sheets/server_data_container.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/localization/language_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/gameplay_progress_report.h"
#include "economy/levels/progress_data_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "economy/market/currency_market_manager.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "events/permanent/permanent_event_data.h"
#include "events/permanent/permanent_event_manager.h"
#include "events/permanent/permanent_event_shop.h"
#include "events/plain_event_manager.h"
#include "events/short/short_event_manager.h"
#include "events/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "monetization/ads/monetization_data_manager.h"
#include "monetization/battle_pass/battle_pass.h"
#include "monetization/diamond_vault/diamond_vault.h"
#include "monetization/growth_fund/growth_fund.h"
#include "offers/limited_time/limited_time_offer_manager.h"
#include "offers/offer_managers.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/daily_deals_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/shop/market_boxes_manager.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "offers/statistics/offers_statistic_data_manager.h"
#include "platform/hosted/cloud_installations.h"
#include "platform/hosted/crash_reports.h"
#include "platform/hosted/share_sheet.h"
#include "platform/runtime/format.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/sources/delta_dna_manager.h"
#include "services/consent/privacy_policy.h"
#include "services/exchange_rates/currency_converter_manager.h"
#include "services/player_name/user_local_bio.h"
#include "services/retention/retention_manager.h"
#include "services/social/referrals_manager.h"
#include "services/social/social_controller.h"
#include "services/social/social_manager.h"
#include "startup/composition/managers.h"
#include "startup/composition/settings_account.h"
#include "startup/pending/pending_manager.h"
#include "startup/service_registry.h"
#include "story/actions/storyline_manager.h"
#include "story/characters/character_state_data_manager.h"
#include "story/chat/chat_manager.h"
#include "tasks/daily/daily_task_manager.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/capture/gif_capture_manager.h"
#include "tools/crash/crash_reporter_manager.h"
#include "tools/developer/day_skip_manager.h"
#include "tools/developer/developer_mode_manager.h"
#include "tools/developer/skip_tutorials_manager.h"
#include "tools/notifications/board_data_notifications_manager.h"
#include "tools/notifications/notification_request.h"
#include "tools/notifications/notifications_manager.h"
#include "tools/profile/user_bio_data_manager.h"
#include "tools/profile/user_properties_manager.h"
#include "tools/review/native_review_manager.h"
#include "tools/review/rate_us_manager.h"
#include "tools/support/custom_support_manager.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {

namespace {

// Builds the remaining offers, events, notifications, social, support, developer and analytics
// managers, and closes the loops that the earlier Create functions left open. It dereferences
// managers from the other three functions, so it has to run after them. Inside it, the parts come
// before the wholes: the market before the short event, notification suppliers before the
// notifications, and the event offers before the permanent event. Where two managers need each
// other, one is passed directly and the other is looked up through m by a lambda when called.
ShortEventManager::Services GetShortEventServices(Managers& m) {
    return {
        .sound = *m.sound,
        .popups = *m.popups,
        .store = *m.dataManager,
        .remoteConfig = m.Remote(),
        .locations = *m.locations,
        .progress = m.progressData->GetDataManager(),
        .gameFlowCompleteAction =
            m.Bind([&m](CommandPtr command) { m.gameFlowEnd->DoWhenGameFlowComplete(std::move(command)); }),
        .isTaskCompleting = m.Bind([&m] { return m.gameFlow->IsTaskCompleting(); }),
        .isTutorialInProgress = m.Bind([&m] { return m.tutorial->IsAnyStepInProgress(); }),
        .board =
            {
                .sound = *m.sound,
                .vibration = *m.vibration,
                .currencies = *m.currencies,
                .camera = *m.camera,
                .progress = *m.progress,
                .energy = *m.energy,
                .energyData = *m.energyData,
                .hapticFeedback = *m.hapticFeedback,
                .itemViews = *m.elementViews,
                .experiments = *m.experiments,
                .tutorial = *m.tutorial,
                .elements = m.serverData->GetData<BoardElementsData>(),
                .todoList = *m.todoList,
                .unitsQueue = *m.unitsQueue,
                .lastUnlockedElements = *m.lastUnlockedElements,
                .boards = *m.boards,
                .settings = m.gameSettings->GetSettings(MergeGameNameUtil::ShortEvent),
                .hud = *m.hud,
                .combinedMarket = *m.combinedMarket,
                .container = m.scene,
                .isQaModeActive = m.IsQaModeActive(),
            },
    };
}

}  // namespace

// Moving a statement here can dereference a field that isn't filled yet, so check what its
// Services take first. Lambdas that read m are free of that limit, but must not run before their
// field is set.
void CreateExtras(Managers& m) {
    // Uses the data and offer items made in CreateCast. It has to precede the notifications and
    // the offer statistics, which copy its pointer into their lists.
    m.starterPack = m.Make<StarterPackManager>(StarterPackManager::Services{
        .data = *m.starterPackData,
        .sound = *m.sound,
        .popups = *m.popups,
        .purchases = *m.purchases,
        .isTaskCompleted =
            m.Bind([&m](const std::string& taskId) { return m.todoListData->Data().IsTaskCompleted(taskId); }),
        .energy = *m.energy,
        .currencies = *m.currencies,
        .remoteConfig = m.Remote(),
        .elementViews = *m.elementViews,
        .offerItems = *m.offerItems,
        .rewardFactory = *m.rewardFactory,
        .openInfoPopup = m.Bind([&m](UnitType type, int level) { m.elementInfo->ShowCorrectInfoPopup(type, level); }),
        .doWhenGameFlowComplete = m.Bind([&m](CommandPtr command) { m.gameFlowEnd->DoWhenGameFlowComplete(command); }),
    });

    // Rate-us and support refer to each other. Support takes *m.rateUs when it is made further
    // down, so this side opens the feedback popup through a lambda that reads m.support later.
    m.rateUs = m.Make<RateUsManager>(RateUsManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .nativeReview = *m.nativeReview,
        .analytics = *m.analytics,
        .remoteConfig = m.Remote(),
        .storyline = *m.storyline,
        .openFeedback = m.Bind([&m] { m.support->OpenFeedbackPopup(); }),
    });

    // Draws on the board, the to-do list and the last unlocked elements, so it couldn't be made
    // with the other shop data in CreateCast, before the to-do list existed.
    m.flashSaleData = m.Make<FlashSaleDataManager>(*m.dataManager, FlashSaleDataManager::Services{
                                                                       .board = m.boards->GetDataManager(),
                                                                       .todoList = *m.todoList,
                                                                       .lastUnlockedElements = *m.lastUnlockedElements,
                                                                       .elements = *m.boardElements,
                                                                   });

    m.flashSale = m.Make<FlashSaleManager>(FlashSaleManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .analytics = *m.analytics,
        .monetization = *m.monetization,
        .currencies = *m.currencies,
        .todoListData = *m.todoListData,
        .unitsQueue = *m.unitsQueue,
        .data = *m.flashSaleData,
        .itemViews = *m.elementViews,
        .elementInfo = *m.elementInfo,
        .notEnoughFunds = *m.notEnoughFunds,
        .progressReport = *m.progressReportData,
        .locations = *m.locations,
        .remoteConfig = m.Remote(),
    });

    // Gathers the separately built shop parts into one market: flash sale, currency market, boxes,
    // energy, daily deals and the limited-time offer. Each is dereferenced here, so a new part
    // must be made above this statement.
    m.combinedMarket = m.Make<CombinedMarketManager>(CombinedMarketManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .notEnoughFunds = *m.notEnoughFunds,
        .flashSale = *m.flashSale,
        .currencyMarket = *m.currencyMarket,
        .marketBoxes = *m.marketBoxes,
        .energy = *m.energy,
        .dailyDeals = *m.dailyDeals,
        .limitedTimeOffer = *m.limitedTimeOffer,
        .todoListData = *m.todoListData,
        .monetization = *m.monetization,
        .remoteConfig = m.Remote(),
    });

    // The helper dereferences m.combinedMarket for the event's board, which fixes this place after
    // the market. The notifications below need the event in turn.
    m.shortEvent = m.Make<ShortEventManager>(GetShortEventServices(m));

    // Made just ahead of the notifications, which use it as one of their suppliers.
    m.boardDataNotifications = m.Make<BoardDataNotificationsManager>(m.boards->GetDataManager(),
                                                                     m.todoList->AvailableTasks(), *m.boardElements);

    // Shared by three managers: the notifications, the request that asks for permission, and the
    // user properties.
    m.notificationsData = m.Make<NotificationsDataManager>(*m.dataManager);

    // The suppliers are copied as pointers when this list is built. One that is created further
    // down would enter as the pointer it held before, so a new supplier must be made above this
    // line and then added here.
    m.notifications = m.Make<NotificationsManager>(NotificationsManager::Services{
        .data = *m.notificationsData,
        .analytics = *m.analytics,
        .retention = *m.retentionData,
        .suppliers = {m.retention, m.energy, m.boardDataNotifications, m.zones, m.starterPack, m.battlePass,
                      m.plainEvent, m.shortEvent},
        .remoteConfig = m.Remote(),
    });

    // Owned by m through a unique_ptr. It gets the analytics and remote config in Init, which is
    // called before the referrals manager receives the controller.
    m.socialController =
        std::make_unique<SocialController>(Runtime::Get<LocalShareSheet>(), SocialSettingsData::Load());
    m.socialController->Init(*m.analytics, m.Remote());

    m.referralsData = m.Make<ReferralsDataManager>(*m.dataManager);

    // The attribution manager goes in as a raw pointer because it may be absent; CreateBasics
    // tests the same field before it calls Init on it. The other services are dereferenced and
    // must exist.
    m.referrals = m.Make<ReferralsManager>(
        ReferralsManager::Services{
            .sound = *m.sound,
            .popups = *m.popups,
            .data = *m.referralsData,
            .database = *m.registry.FireBaseDataBaseManager,
            .authData = *m.registry.FireBaseAuthDataManager,
        },
        *m.registry.FireBaseManager, m.registry.AppsFlyerManager.get(), *m.socialController);

    m.social = m.Make<SocialManager>(SocialManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .fireBaseAuthManager = *m.fireBaseAuth,
        .referrals = *m.referrals,
    });

    // The battle pass is asked for its activation command once, while the list is built, so day
    // skipping works with the command obtained at startup.
    m.daySkip =
        m.Make<DaySkipManager>(*m.dayProgress, *m.metaSceneData, *m.todoList,
                               std::vector<CommandPtr>{m.battlePass->ActivationManager().TryGetActivationCommand()});

    // Invites, the social popup and daily task generation are reached through m when a developer
    // uses them. The reset handler is passed as the field itself, unlike in CreateBasics, where a
    // lambda reads it on each call, so m.resetGame should be set before this point.
    m.developerMode = m.Make<DeveloperModeManager>(DeveloperModeManager::Services{
        .data = *m.dataManager,
        .sound = *m.sound,
        .popups = *m.popups,
        .currencies = *m.currencies,
        .flowAnimation = *m.flowAnimation,
        .progress = *m.progress,
        .hud = *m.hud,
        .shareUserInviteLink =
            m.Bind([&m](Fn<void(bool)> shareCallback) { m.referrals->ShareUserInviteLink(std::move(shareCallback)); }),
        .showSocialPopup = m.Bind([&m] { m.social->ShowCombinedSocialPopup(SocialTabType::Referrals); }),
        .unitsQueue = *m.unitsQueue,
        .generateDailyTasks = m.Bind([&m] { m.dailyTasks->GenerateTasks(); }),
        .monetization = *m.monetization,
        .boardElements = *m.boardElements,
        .remoteConfig = m.Remote(),
        .daySkip = *m.daySkip,
        .gameSettings = *m.gameSettings,
        .sheetVersionText = m.Bind([&m] {
            // Both key and version are read when the text is asked for. With a key of Main and a
            // local version of 12, the text is "SheetData Main: 12".
            const SpreadsheetDataManager& sheets = *m.registry.SpreadsheetDataManager;
            return Format("SheetData {0}: {1}", SpreadsheetDataManager::GetSheetVersionKey(m.Remote()),
                          sheets.GetSheetVersionLocalData(m.Remote()));
        }),
        .resetGame = m.resetGame,
    });

    // Follows the notifications, which it dereferences, and precedes support, which takes it. It
    // also gets the to-do list's completion action, so it can respond to finished tasks.
    m.notificationRequest = m.Make<NotificationRequestManager>(NotificationRequestManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .notifications = *m.notifications,
        .data = *m.notificationsData,
        .storyline = *m.storyline,
        .retention = *m.retentionData,
        .todoListData = *m.todoListData,
        .boardData = m.boards->GetDataManager(),
        .remoteConfig = m.Remote(),
        .tutorial = *m.tutorial,
        .userLocalBio = *m.userLocalBio,
        .onTaskComplete = m.todoList->TaskCompleteAction(),
    });

    // Completes the loop with rate-us, whose feedback callback works from here on. The account and
    // installations go in as pointers, and m keeps ownership of the account. Without a DeltaDNA
    // manager, the analytics id is an empty string.
    m.support = m.Make<CustomSupportManager>(CustomSupportManager::Services{
        .mail = *m.registry.EmailSupportManager,
        .sound = *m.sound,
        .popups = *m.popups,
        .purchases = *m.purchases,
        .analytics = *m.analytics,
        .vibration = *m.vibration,
        .language = *m.language,
        .openDevPanel = m.Bind([&m] { m.developerMode->OpenDevPanelPopup(); }),
        .rateUs = *m.rateUs,
        .notificationRequest = *m.notificationRequest,
        .account = m.settingsAccount.get(),
        // The id the analytics service knows the player by, as it has it when the popup opens.
        .analyticsUserId =
            m.Bind([&m] { return m.registry.DeltaDnaManager ? m.registry.DeltaDnaManager->UserID() : std::string(); }),
        .installations = &Runtime::Get<LocalCloudInstallations>(),
        .isQaModeActive = m.IsQaModeActive(),
        .settings = SupportSettingsData::Load(),
    });

    // One object fills several roles: it supplies remote config attributes through the registry,
    // and UserBioDataCustomManager receives it as data manager, as record and as its custom data.
    // Replacing it in one place would make the profile and the attributes disagree.
    m.userBioData = m.Make<UserBioDataCustomDataManager>();
    m.registry.SetupRemoteConfigAttributes(*m.userBioData);

    m.userBio = m.Make<UserBioDataCustomManager>(
        UserBioDataManager::Services{
            .dataManager = *m.userBioData,
            .record = *m.userBioData,
            .database = *m.registry.FireBaseDataBaseManager,
            .privacyPolicy = *m.privacyPolicyData,
            .retention = *m.retentionData,
            .purchases = *m.purchases,
            .currencies = *m.currencies,
            .remote = m.registry.RemoteConfigManager->DataManager(),
        },
        *m.userBioData, *m.todoListData, m.progressData->GetDataManager());

    // Two fields share this one object. The version text here is the bare number, without the
    // label that developer mode puts in front.
    m.gifCapture = m.gifCaptureManager = m.Make<GifCaptureManager>(GifCaptureManager::Services{
        .storage = *m.registry.FirebaseStorageManager,
        .analytics = *m.analytics,
        .gifCapture = m.gifCaptureView,
        .remoteConfig = m.Remote(),
        .sheetVersionText =
            m.Bind([&m] { return ToString(m.registry.SpreadsheetDataManager->GetSheetVersionLocalData(m.Remote())); }),
    });

    // Has to come after the capture manager, which it dereferences. It also takes the tutorial,
    // currency, progress, retention and sheet managers, as well as the current location data.
    m.crashReporter = m.Make<CustomCrashReporterManager>(CustomCrashReporterManager::Services{
        .core = *m.registry.CrashReporterCoreManager,
        .gifCapture = *m.gifCapture,
        .fireBaseManager = *m.registry.FireBaseManager,
        .engineCrashReports = Runtime::Get<LocalEngineCrashReports>(),
        .cloudCrashReports = Runtime::Get<LocalCloudCrashReports>(),
        .popups = *m.popups,
        .tutorialData = *m.tutorialData,
        .location = m.locations->LocationData(),
        .currencies = *m.currencies,
        .progress = m.progressData->GetDataManager(),
        .retention = *m.retentionData,
        .sheets = *m.registry.SpreadsheetDataManager,
    });

    m.skipTutorials =
        m.Make<SkipTutorialsManager>(*m.sound, *m.popups, *m.storyline, m.tutorialStepController, m.Remote());

    // Kept in m because the manager made next takes a reference to it. The result is dereferenced
    // there without a test, so the product data must contain this entry.
    m.limitedTimeOfferEventProduct = m.registry.PurchaseProductsData.GetData<LimitedTimeOfferEventDataContainer>();
    // Made before the permanent event, which dereferences it.
    m.limitedTimeOfferEvent = m.Make<LimitedTimeOfferEventManager>(LimitedTimeOfferEventManager::Services{
        .store = *m.dataManager,
        .sound = *m.sound,
        .popups = *m.popups,
        .currencies = *m.currencies,
        .purchases = *m.purchases,
        .itemViews = *m.elementViews,
        .elementInfo = *m.elementInfo,
        .unitsQueue = *m.unitsQueue,
        .energy = *m.energy,
        .container = *m.limitedTimeOfferEventProduct,
    });

    // Start and end are reported back to back because no purchase manager is made here:
    // m.purchases has been dereferenced since CreateCast and must already exist. The pair just
    // tells the progress report that this step is done.
    m.ReportStep("IPurchaseManager", true);
    m.ReportStep("IPurchaseManager", false);

    m.flashSaleEventData = m.Make<FlashSaleEventDataManager>(*m.dataManager);
    // The same object goes into both fields; the permanent event below takes it through
    // flashSaleEventManager.
    m.flashSaleEvent = m.flashSaleEventManager = m.Make<FlashSaleEventManager>(FlashSaleEventManager::Services{
        .sound = *m.sound,
        .currencies = *m.currencies,
        .monetization = *m.monetization,
        .data = *m.flashSaleEventData,
        .itemViews = *m.elementViews,
        .notEnoughFunds = *m.notEnoughFunds,
        .unitsQueue = *m.unitsQueue,
        .elementInfo = *m.elementInfo,
    });

    m.permanentEventsData = m.Make<PermanentEventDataManager>(*m.dataManager);

    // The event definitions are loaded with the game settings, so those must be set first. The
    // container lives in m because the manager is given a reference to it.
    m.permanentEventsContainer =
        std::make_unique<PermanentEventsDataContainer>(PermanentEventsDataContainer::Load(*m.gameSettings));
    // Takes its level rows from the sheet for Event1, not from the main game's, while sharing the
    // main element collection, queue and to-do data. Both event offers above must exist by now.
    m.permanentEvent = m.permanentEventManager = m.Make<PermanentEventManager>(PermanentEventManager::Services{
        .sound = *m.sound,
        .popups = *m.popups,
        .analytics = *m.analytics,
        .elementInfo = *m.elementInfo,
        .boards = *m.boards,
        .progress = *m.progressData,
        .levels = m.serverData->GetData<UserProgressServerData>(MergeGameNameUtil::Event1),
        .locations = *m.locations,
        .unitsQueue = *m.unitsQueue,
        .tutorial = *m.tutorial,
        .todoListData = *m.todoListData,
        .decors = *m.decors,
        .metaSceneData = *m.metaSceneData,
        .data = *m.permanentEventsData,
        .itemViews = *m.elementViews,
        .events = *m.permanentEventsContainer,
        .limitedTimeOffer = *m.limitedTimeOfferEvent,
        .flashSale = *m.flashSaleEventManager,
        .tutorialStepController = m.tutorialStepController,
        .elements = *m.boardElements,
    });

    m.diamondVaultData = m.Make<DiamondVaultDataManager>(*m.dataManager, m.Remote());

    // Stored before the manager is made, which dereferences it at once.
    m.diamondVaultProduct = m.registry.PurchaseProductsData.GetData<DiamondVaultOfferDataContainer>();
    // From this assignment on, the vault animation callbacks given to the plain event and the
    // daily tasks have an object to call; both were bound while m.diamondVault was still to be
    // made. It needs those two in return, the daily tasks as a service and the plain event's
    // completion signal.
    m.diamondVault = m.diamondVaultManager = m.Make<DiamondVaultManager>(DiamondVaultManager::Services{
        .data = *m.diamondVaultData,
        .popups = *m.popups,
        .sound = *m.sound,
        .purchases = *m.purchases,
        .currencies = *m.currencies,
        .todoList = *m.todoList,
        .gameFlowEnd = *m.gameFlowEnd,
        .charactersState = *m.characterStateData,
        .rewardFactory = *m.rewardFactory,
        .starterPack = m.starterPackData->Data(),
        .product = *m.diamondVaultProduct,
        .dailyTasks = *m.dailyTasks,
        .plainEventTaskCompleted = m.plainEvent->TasksManager().OnAnyTaskCompleted(),
        .hudIcon = m.Bind([&m]() -> IDiamondVaultIconView* {
            // The icon is looked up on the HUD's button at each call instead of being stored, so
            // the vault doesn't hold on to a view that may have been replaced.
            return m.hud->DiamondVaultIconButton().GetComponent<IDiamondVaultIconView>();
        }),
    });

    // The four offers are copied in as pointers, so this has to stay below the vault, the last of
    // them to be made.
    m.offersStatisticData = m.Make<OffersStatisticDataManager>(
        *m.dataManager, *m.todoList, *m.analytics,
        std::vector<IOffersStatisticDataSupportable*>{m.limitedTimeOffer, m.starterPack, m.specialOffers,
                                                      m.diamondVaultManager});
    // Closes another loop: the vault takes the reward factory when it is built, and the factory
    // needs to know whether the vault is active. A setter called after both exist supplies that.
    m.rewardFactory->SetDiamondVaultData(m.diamondVault->IsActive());

    // Reduces a product list to its ids, keeping order and duplicates; an empty list gives an
    // empty result. Two products with ids a and b give {a, b}.
    const auto productIds = [](const std::vector<CommonProductData>& products) {
        std::vector<std::string> ids;
        for (const CommonProductData& product : products) ids.push_back(product.ProductId);
        return ids;
    };
    // The lambda below captures this reference, which binds it to the registry's object and not to
    // a local one. It stays usable after this function returns, for as long as the registry keeps
    // that object.
    UserPropertiesCustomDataManager& userPropertiesData = *m.registry.UserPropertiesDataManager;
    // The product ids are collected once, here, so products added to the offers later won't be in
    // the lists. The permanent event's name goes in as a pointer into its data, and whether it has
    // retention data is worked out anew at each call.
    m.userProperties = m.Make<UserPropertiesCustomManager>(
        UserPropertiesCustomManager::Services{
            .purchases = *m.purchases,
            .currencyConverter = *m.registry.CurrencyConverterManager,
            .notifications = *m.notificationsData,
            .purchaseData = *m.registry.PurchaseDataManager,
            .remote = m.Remote(),
            .retention = *m.retentionData,
            .currencies = *m.currencies,
            .monetization = *m.monetizationData,
            .record = userPropertiesData,
            .saveAction = m.Bind([&m, &userPropertiesData] {
                // The record is saved before it is sent, so what Amplitude receives matches what
                // has just been written.
                userPropertiesData.Save();
                m.registry.AmplitudeManager->SetUserProperties(ToUserProperties(userPropertiesData.GetData()));
            }),
        },
        UserPropertiesCustomManager::CustomServices{
            .amplitude = *m.registry.AmplitudeManager,
            .dayProgress = *m.dayProgressData,
            .progress = m.progressData->GetDataManager(),
            .todoList = *m.todoList,
            .permanentEventName = &m.permanentEventsData->Data().EventName(),
            .hasPermanentEventRetention =
                m.Bind([&m] { return !m.permanentEventsData->Data().PermanentEventsRetentionData().empty(); }),
            .specialOfferProductIds = productIds(m.specialOffers->GetProducts()),
            .limitedTimeOfferProductIds =
                productIds(m.serverData->GetData<LimitedTimeOfferServerDataContainer>().GetProducts()),
        });

    // Makes the battle pass's onDecorClaim callback usable, which CreateCast bound to this field
    // in advance. It shares the decor scene state with DecorsManager, and takes the decor info and
    // chat from CreateCast.
    m.alternativeDecorScene = m.Make<AlternativeDecorSceneManager>(AlternativeDecorSceneManager::Services{
        .hudVisibility = m.hud->HudVisibilityManager(),
        .todoList = *m.todoList,
        .metaSceneData = *m.metaSceneData,
        .bridge = *m.metaSceneBridge,
        .decors = *m.decors,
        .info = *m.alternativeDecorInfo,
        .chat = *m.chat,
        .onPassDecorClaimed = m.battlePass->ProgressManager().OnBattlePassDecorClaim(),
        .runningSeasonId = m.Bind([&m]() -> std::optional<std::string> {
            // The season is looked up on each call, since the pass can change or end while the
            // game runs.
            const BattlePassItemData* season = m.battlePass->CurrentBattlePassData();
            // The null test comes first because IsActive is read through the pointer. A season
            // with id s7 that isn't active gives no id, the same as having no season; once active
            // it gives s7.
            if (!season || !season->IsActive.Value()) return std::nullopt;
            return season->ID;
        }),
        .sceneState = *m.decorSceneState,
    });

    // Loaded into its own field first, as the fund manager keeps to the rewards it is given here.
    m.growthFundRewards = m.Make<GrowthFundDataContainer>(GrowthFundDataContainer::Load());
    // One object again under two fields. Its energy service is the energy data, not EnergyManager,
    // and its product data is dereferenced at once, so it must be present among the purchase
    // products.
    m.growthFund = m.growthFundManager = m.Make<GrowthFundManager>(GrowthFundManager::Services{
        .popups = *m.popups,
        .remote = m.Remote(),
        .store = *m.dataManager,
        .rewards = *m.growthFundRewards,
        .progress = m.progressData->GetDataManager(),
        .sound = *m.sound,
        .locationChange = *m.locations,
        .currencies = *m.currencies,
        .energy = *m.energyData,
        .product = *m.registry.PurchaseProductsData.GetData<GrowthFundProductData>(),
        .purchases = *m.purchases,
        .gameFlowCompleteAction = m.Bind([&m](CommandPtr command) { m.gameFlowEnd->DoWhenGameFlowComplete(command); }),
    });

    m.commonButtons = m.Make<CommonButtonsManager>(*m.popups);
}

}  // namespace Tidewater
