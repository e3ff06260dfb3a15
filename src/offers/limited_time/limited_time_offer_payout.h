// What a limited-time offer's pack pays once the store has confirmed its purchase, for the main game's offer and for a
// permanent event's alike: its units go to the main board's queue, whichever board the shop was opened on, then its
// coins and crystals and its energy are added, the pack is marked bought in the offer's record, and the success popup
// shows.
#pragma once

#include "offers/content/offer_pack_item.h"

namespace Tidewater {

class ICurrenciesManager;
class IEnergyManager;
class IPopupManager;
class IUnitsQueueBaseManager;
class LimitedTimeOfferDataManager;
struct CommonProductData;

struct LimitedTimeOfferPayout {
    IUnitsQueueBaseManager& unitsQueue;
    ICurrenciesManager& currencies;
    IEnergyManager& energy;
    IPopupManager& popups;
};

// The pack of the bundle that sells the product and that the record does not count as bought yet, or null.
const OfferPackItem* FindUnboughtPack(const OfferPacksBundleBaseItem<OfferPackItem>* bundle,
                                      const LimitedTimeOfferDataManager& data, const std::string& productId);

// The currencies are added as a store purchase, under the product's localised title.
void PayLimitedTimeOfferPack(const LimitedTimeOfferPayout& payout, LimitedTimeOfferDataManager& data,
                             const OfferPackItem& pack, const CommonProductData* productData);

}  // namespace Tidewater
