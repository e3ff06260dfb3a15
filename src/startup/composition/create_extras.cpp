// Offers, events and tools, most of which are yet to be built.
#include "board/gameplay/collectables/collectable_item_animation_ui_factory.h"
#include "hud/screen/hud_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "startup/composition/managers.h"
#include "startup/pending/pending_events.h"
#include "startup/pending/pending_monetization.h"
#include "startup/pending/pending_offers.h"
#include "startup/pending/pending_tools.h"
#include "story/chat/chat_manager.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {

void CreateExtras(Managers& m) {
    m.starterPack = m.Make<PendingStarterPackManager>();

    // Still to come: RateUsManager.

    m.flashSaleData = m.Make<PendingFlashSaleDataManager>();

    // Still to come: FlashSaleManager.

    m.combinedMarket = m.Make<PendingCombinedMarketManager>();

    m.shortEvent = m.Make<PendingShortEventManager>();

    // Still to come: BoardDataNotificationsManager, NotificationsDataManager, NotificationsManager,
    // ReferralsDataManager, ReferralsManager, DaySkipManager, DeveloperModeManager.

    m.notificationRequest = m.Make<PendingNotificationRequestManager>();

    m.support = m.Make<PendingSupportManager>();

    // Still to come: UserBioDataCustomDataManager, UserBioDataCustomManager, GifCaptureManager,
    // CustomCrashReporterManager, SkipTutorialsManager, LimitedTimeOfferEventManager.

    m.ReportStep("IPurchaseManager", true);
    m.ReportStep("IPurchaseManager", false);

    m.flashSaleEvent = m.Make<PendingFlashSaleEventManager>();

    // Still to come: PermanentEventDataManager.

    m.permanentEvent = m.Make<PendingPermanentEventManager>();

    // Still to come: DiamondVaultDataManager.

    m.diamondVault = m.Make<PendingDiamondVaultManager>();
    m.rewardFactory->SetDiamondVaultData(m.diamondVault->IsActive());

    // Still to come: OffersStatisticDataManager, UserPropertiesCustomManager.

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

    // Still to come: GrowthFundManager.

    m.commonButtons = m.Make<CommonButtonsManager>(*m.popups);
}

}  // namespace Tidewater
