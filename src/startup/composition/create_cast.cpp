// Chats and characters, and the features that they present.
#include "startup/composition/managers.h"
#include "startup/pending/pending_events.h"
#include "startup/pending/pending_monetization.h"
#include "startup/pending/pending_offers.h"

namespace Tidewater {

void CreateCast(Managers& m) {
    // UNWIRED m.chatData = m.Make<ChatDataManager>(...);

    // UNWIRED m.chat = m.Make<ChatManager>(...);

    // UNWIRED m.alternativeDecorInfo = m.Make<AlternativeDecorInfoManager>(...);

    // UNWIRED m.storylineData = m.Make<StorylineDataManager>(...);

    // UNWIRED m.characterVisibility = m.Make<CharacterVisibilityManager>(...);

    // UNWIRED m.characterMovement = m.Make<CharacterMovementManager>(...);

    m.battlePass = m.Make<PendingBattlePassManager>();

    m.plainEvent = m.Make<PendingPlainEventManager>();

    // UNWIRED m.energyData = m.Make<EnergyDataManager>(...);

    // UNWIRED m.energy = m.Make<EnergyManager>(...);

    // Still to come: MarketBoxesManager.

    // UNWIRED m.experiments = m.Make<ExperimentsManager>(...);

    // Still to come: DailyDealsManager, LimitedTimeOfferManager, StarterPackDataManager, SpecialOffersDataManager.

    m.specialOffers = m.Make<PendingSpecialOffersManager>();
}

}  // namespace Tidewater
