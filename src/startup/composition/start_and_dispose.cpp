// What follows the last manager's construction, and what comes before the first one's end.
#include "config/remote/remote_config_experiments.h"
#include "core/game_flow/game_flow_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/market/combined_market_data_manager.h"
#include "events/permanent/permanent_event_manager.h"
#include "events/plain/plain_event_manager.h"
#include "events/short/short_event_manager.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "monetization/battle_pass/battle_pass.h"
#include "monetization/diamond_vault/diamond_vault.h"
#include "monetization/growth_fund/growth_fund.h"
#include "offers/limited_time/limited_time_offer_manager.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/special/special_offers_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "offers/statistics/offers_statistic_data_manager.h"
#include "services/social/referrals_manager.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_manager.h"
#include "tools/capture/gif_capture_manager.h"
#include "tools/crash/crash_reporter_manager.h"
#include "tools/developer/debug_canvas.h"
#include "tools/developer/skip_tutorials_manager.h"
#include "tools/notifications/notification_request.h"
#include "tools/profile/user_bio_data_manager.h"
#include "tools/profile/user_properties_manager.h"
#include "tools/review/rate_us_manager.h"
#include "ui/blockers/custom_blocker_item.h"
#include "ui/buttons/common_buttons_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {

// Runs after CreateManagers has gone through, since the managers passed on here are dereferenced
// at once and must exist by then.
void InitCameraAndSound(Managers& m) {
    // The tutorial is asked through a callback, at the moment the answer is needed, because its
    // state changes during play. The callback captures m by reference, so the Managers object must
    // keep its address; GameController holds it in a unique_ptr, and moving that pointer leaves
    // the object where it is.
    m.camera->Init({
        .popups = *m.popups,
        .locations = *m.locations,
        .blocker = *m.blocker,
        .isInHardTutorial = m.Bind([&m] { return m.tutorial->IsInHardTutorial(); }),
    });
    m.sound->Init(*m.deviceSettings, *m.locations);
}

// Listeners and timers end with their owners, so only those are here that write a record or hold on to the scene.
void DisposeManagers(Managers& m) {
    // Dispose ends a manager's work but not its life: GameController deletes the managers later,
    // so a pointer from one to another disposed earlier still points to a live object. No pointer
    // is tested here apart from the two casts below, so the managers must be complete, which the
    // caller ensures through its _isInitialised flag.
    m.sound->Dispose();
    m.hud->Dispose();
    m.popups->Dispose();
    m.flashSale->Dispose();
    m.combinedMarket->Dispose();
    m.combinedMarketData->Dispose();
    m.limitedTimeOffer->Dispose();
    m.energyData->Dispose();
    m.progress->Dispose();
    m.currencies->Dispose();
    m.storyline->Dispose();
    m.camera->Dispose();
    m.remoteConfigIgnoreKeys->Dispose();
    m.commonButtons->Dispose();
    m.gameFlow->Dispose();
    m.specialOffers->Dispose();
    m.starterPack->Dispose();
    m.offersStatisticData->Dispose();
    m.notificationRequest->Dispose();
    m.battlePassManager->Dispose();
    m.rateUs->Dispose();
    m.growthFundManager->Dispose();
    m.skipTutorials->Dispose();
    m.gifCaptureManager->Dispose();
    m.debugCanvas->Dispose();
    // The member is an interface pointer that may be null. The cast covers both cases: null stays
    // null, and an implementation of another type also gives null, so Dispose is skipped.
    if (auto* shortEvent = dynamic_cast<ShortEventManager*>(m.shortEvent)) shortEvent->Dispose();
    // Its record is written at once.
    if (auto* plainEvent = dynamic_cast<PlainEventManager*>(m.plainEvent)) plainEvent->Dispose();
    m.permanentEventManager->Dispose();
    m.diamondVaultManager->Dispose();
    m.referrals->Dispose();
    m.userBio->Dispose();
    m.userProperties->Dispose();
    m.userBioData->Dispose();
    // Disposed last, so the reporter is still undisposed while the managers above finish their
    // work.
    m.crashReporter->Dispose();
}

}  // namespace Tidewater
