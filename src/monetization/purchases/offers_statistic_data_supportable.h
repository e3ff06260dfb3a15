// What each offer that the offer statistics follow tells them: the vault here, and the offers and the starter pack
// above.
#pragma once

#include <string>

#include "core/events/updating_value.h"
#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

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

}  // namespace Tidewater
