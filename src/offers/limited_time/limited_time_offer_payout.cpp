/*
 * Matches a store product to a pack of the offered bundle and pays that pack out. Both functions
 * depend on the offer's record of bought pack types: the search passes over types listed there,
 * and the payout reports the paid type to it. The payout makes no check of its own, so the search
 * has to come first.
 */
#include "offers/limited_time/limited_time_offer_payout.h"

#include "board/gameplay/queue/units_queue_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/payment_popups.h"
#include "economy/energy/energy_manager.h"
#include "economy/purchases/purchase_manager.h"
#include "offers/limited_time/limited_time_offer_data_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {

const OfferPackItem* FindUnboughtPack(const OfferPacksBundleBaseItem<OfferPackItem>* bundle,
                                      const LimitedTimeOfferDataManager& data, const std::string& productId) {
    // An empty id would otherwise match a pack that has no product id of its own.
    if (!bundle || productId.empty()) return nullptr;
    const auto& bought = data.Data().BoughtOffers();
    for (const auto& pack : bundle->OfferPackItems) {
        // Bought is judged by pack type, not by product id, so a recorded type rules out each pack
        // of that type.
        if (pack && pack->ProductId == productId && std::ranges::find(bought, pack->OfferPackType) == bought.end())
            return pack.get();
    }
    return nullptr;
}

void PayLimitedTimeOfferPack(const LimitedTimeOfferPayout& payout, LimitedTimeOfferDataManager& data,
                             const OfferPackItem& pack, const CommonProductData* productData) {
    for (const auto& item : pack.RewardItems) {
        // A count of 3 makes three separate calls to the queue; a count of zero adds nothing.
        for (int i = 0; i < item.UnitCount; ++i) payout.unitsQueue.AddUnit(item.UnitType, item.UnitLevel());
    }
    // Without product data, or without its transaction data, the title stays empty and the pack is
    // still paid in full.
    const std::string title = productData && productData->CustomTransactionData
                                  ? productData->CustomTransactionData->LocalizedTitle
                                  : std::string();
    for (CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency}) {
        if (const CurrencyProductData* currency = pack.GetCurrencyProductData(type))
            payout.currencies.UpdateCurrency(type, currency->Count, title, CurrencyChangeReasonType::IAP);
    }
    if (pack.EnergyCount > 0) payout.energy.IncreaseEnergy(pack.EnergyCount);
    data.OnProductBought(pack.OfferPackType);
    payout.popups.Show<PaymentSuccessPopup>({}, true);
}

}  // namespace Tidewater
