// The starter pack, the special offers and the offer statistics, as the rest of the game sees them.
#pragma once

#include <string>

#include "core/events/updating_value.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/prelude.h"
#include "economy/notifications/notification_data.h"
#include "monetization/diamond_vault/starter_pack_state.h"
#include "monetization/purchases/offers_statistic_data_supportable.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// It takes its turn after each completed to-do task, and reminds the player before its offer ends.
class IStarterPackManager : public IGameFlowManagerSupportable, public INotificationsSupportable {
public:
    virtual bool IsOfferActive() const = 0;
    virtual void TryStartOffer() = 0;
    virtual void ShowStarterPackOfferPopup() = 0;

    // What the HUD's icon shows: the state, notified at every change; the time left in it; and the key of the
    // discount's mark.
    virtual const IUpdatingValue<StarterPackOfferState>& OfferCurrentState() const = 0;
    virtual const IUpdatingValue<std::string>& OfferTimeSpan() const = 0;
    virtual std::string GetDiscountTextLocalizationKey() const = 0;
};

class ISpecialOffersManager {
public:
    virtual ~ISpecialOffersManager() = default;

    virtual bool HasAnyActiveOffer() const = 0;
    virtual void TryShowLastOfferPopup() = 0;
};

class ISoundManager;

// The views of the offers on the garden's HUD. The meta panel sets each up when it is shown and lets go of it when
// it is torn down; a view that is not there stays hidden.
class IStarterPackIconView {
public:
    virtual ~IStarterPackIconView() = default;
    virtual void Init(ISoundManager& soundManager, IStarterPackManager& starterPackManager) = 0;
    virtual void Dispose() = 0;
};

class ISpecialOffersButtonsView {
public:
    virtual ~ISpecialOffersButtonsView() = default;
    virtual void Init(ISpecialOffersManager& specialOffersManager) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tidewater
