// Offers, events and tools, most of which are yet to be built.
#include "board/gameplay/collectables/collectable_item_animation_ui_factory.h"
#include "economy/energy/energy_manager.h"
#include "events/plain_event_manager.h"
#include "events/short_event_manager.h"
#include "hud/screen/hud_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "meta/scene/meta_scene_zones_manager.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "offers/offer_managers.h"
#include "services/analytics/analytics_manager.h"
#include "services/retention/retention_manager.h"
#include "startup/composition/managers.h"
#include "startup/pending/pending_events.h"
#include "startup/pending/pending_manager.h"
#include "startup/pending/pending_monetization.h"
#include "startup/pending/pending_offers.h"
#include "startup/pending/pending_tools.h"
#include "story/chat/chat_manager.h"
#include "tools/notifications/notifications_manager.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {

void CreateExtras(Managers& m) {
    m.starterPack = m.Make<PendingStarterPackManager>();

    m.rateUs = m.Make<PendingManager>("RateUsManager");

    m.flashSaleData = m.Make<PendingFlashSaleDataManager>();

    m.flashSale = m.Make<PendingManager>("FlashSaleManager");

    m.combinedMarket = m.Make<PendingCombinedMarketManager>();

    m.shortEvent = m.Make<PendingShortEventManager>();

    m.boardDataNotifications = m.Make<PendingManager>("BoardDataNotificationsManager");

    m.notificationsData = m.Make<NotificationsDataManager>(*m.dataManager);

    m.notifications = m.Make<NotificationsManager>(NotificationsManager::Services{
        .data = *m.notificationsData,
        .analytics = *m.analytics,
        .retention = *m.retentionData,
        .suppliers = {m.retention, m.energy, m.zones, m.starterPack, m.battlePass, m.plainEvent, m.shortEvent},
        .remoteConfig = m.Remote(),
    });

    m.referralsData = m.Make<PendingManager>("ReferralsDataManager");

    m.referrals = m.Make<PendingManager>("ReferralsManager");

    m.daySkip = m.Make<PendingManager>("DaySkipManager");

    m.developerMode = m.Make<PendingManager>("DeveloperModeManager");

    m.notificationRequest = m.Make<PendingNotificationRequestManager>();

    m.support = m.Make<PendingSupportManager>();

    m.userBioData = m.Make<PendingManager>("UserBioDataCustomDataManager");

    m.userBio = m.Make<PendingManager>("UserBioDataCustomManager");

    m.gifCapture = m.Make<PendingGifCaptureManager>();

    m.crashReporter = m.Make<PendingManager>("CustomCrashReporterManager");

    m.skipTutorials = m.Make<PendingManager>("SkipTutorialsManager");

    m.limitedTimeOfferEvent = m.Make<PendingManager>("LimitedTimeOfferEventManager");

    m.ReportStep("IPurchaseManager", true);
    m.ReportStep("IPurchaseManager", false);

    m.flashSaleEvent = m.Make<PendingFlashSaleEventManager>();

    m.permanentEventsData = m.Make<PendingManager>("PermanentEventDataManager");

    m.permanentEvent = m.Make<PendingPermanentEventManager>();

    m.diamondVaultData = m.Make<PendingManager>("DiamondVaultDataManager");

    m.diamondVault = m.Make<PendingDiamondVaultManager>();

    m.offersStatisticData = m.Make<PendingManager>("OffersStatisticDataManager");
    m.rewardFactory->SetDiamondVaultData(m.diamondVault->IsActive());

    m.userProperties = m.Make<PendingManager>("UserPropertiesCustomManager");

    m.alternativeDecorScene = m.Make<AlternativeDecorSceneManager>(AlternativeDecorSceneManager::Services{
        .hudVisibility = m.hud->HudVisibilityManager(),
        .todoList = *m.todoList,
        .metaSceneData = *m.metaSceneData,
        .bridge = *m.metaSceneBridge,
        .decors = *m.decors,
        .info = *m.alternativeDecorInfo,
        .chat = *m.chat,
        .battlePass = *m.battlePass,
        .sceneState = *m.decorSceneState,
    });

    m.growthFund = m.Make<PendingGrowthFundManager>();

    m.commonButtons = m.Make<CommonButtonsManager>(*m.popups);
}

}  // namespace Tidewater
