// The starter pack, the special offers and the offer statistics, as the rest of the game sees them.
#pragma once

#include <string>

#include "core/events/updating_value.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/prelude.h"
#include "economy/notifications/notification_data.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(StarterPackOfferState, None = 0, Main = 1, Delayed = 2, Discount = 3, Bought = 4, Expired = 5)

// The starter pack's saved state. Its previous value is the state before the last change.
class IStarterPackData {
public:
    virtual ~IStarterPackData() = default;
    virtual const IUpdatingValue<StarterPackOfferState>& OfferCurrentState() const = 0;
};

// The offers whose purchases are tied to the tasks that were open at the time.
NAMED_ENUM(OffersStatisticType, LimitedTimerOffer = 0 ENUM_TEXT("LTO"), StarterPack = 1 ENUM_TEXT("SP"),
           SpecialOffer = 2 ENUM_TEXT("SO"), DiamondVault = 3 ENUM_TEXT("DV"))

using OfferPurchasedAction = Fn<void(OffersStatisticType, const std::string&)>;

class IOffersStatisticDataSupportable {
public:
    virtual ~IOffersStatisticDataSupportable() = default;

    virtual Tidewater::OffersStatisticType OffersStatisticType() const = 0;
    // Whether the offer runs now, as the offer itself understands it.
    virtual const IUpdatingValue<bool>& IsActive() const = 0;
    // The offer calls it with its type and the product after each of its purchases.
    virtual void StatisticDataInit(OfferPurchasedAction onOfferPurchased) = 0;
};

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
