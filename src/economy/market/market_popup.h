// The shop as a lower feature meets it: the sections to open it on, as the not-enough-funds flow opens it on a
// currency's packs, and the mark of the shop's popup, which tells that the shop is open already.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(CombinedPopupType, FlashSale, LimitedTimeOffer, DailyDeal, Energy, BoxesMarket, HardCurrencyMarket,
           CoinsMarket)

// Marks the shop's popup, and any made from it.
class IMarketPopup {
public:
    virtual ~IMarketPopup() = default;
};

}  // namespace Tidewater
