/*
 * Linear look-ups in a pack's currency and product lists, where the first match wins and a missing
 * entry gives null.
 */
#include "offers/content/offer_pack_item.h"

#include <algorithm>

namespace Tidewater {

const CurrencyProductData* OfferPackBaseItem::GetCurrencyProductData(Tidewater::CurrencyType currencyType) const {
    if (!CurrencyProductsData) return nullptr;
    const auto found = std::ranges::find(*CurrencyProductsData, currencyType, &CurrencyProductData::CurrencyType);
    // The pointer leads into the pack's own list, so it is valid only while the pack lives and
    // that list is unchanged.
    return found == CurrencyProductsData->end() ? nullptr : &*found;
}

const ProductData* OfferPackBaseItem::GetProductData(Tidewater::ProductType productType) const {
    const auto found = std::ranges::find(ProductsData, productType, &ProductData::ProductType);
    return found == ProductsData.end() ? nullptr : &*found;
}

int OfferPackBaseItem::GetCurrencyCount(Tidewater::CurrencyType currencyType) const {
    const CurrencyProductData* entry = GetCurrencyProductData(currencyType);
    // A missing entry and an entry of 0 look the same here; GetCurrencyProductData tells them
    // apart.
    return entry ? entry->Count : 0;
}

void OfferPackBaseItem::ValidateState() {
    if (!CurrencyProductsData) CurrencyProductsData.emplace();
}

}  // namespace Tidewater
