/*
 * Looks up the store products for an offer level or for the discount, and lists all of them as
 * consumables.
 */
#include "offers/special/smart_offers_data_container.h"

#include <stdexcept>

namespace Tidewater {

const SmartOffersOptionData& SmartOffersDataContainer::GetActualOfferOption(int index, bool isDiscount) const {
    // The discount is chosen before the index is checked, so an index outside 0 to 4 throws only
    // when isDiscount is false.
    if (isDiscount) return _discountOption;
    if (index < 0 || index >= OptionsCount()) throw std::out_of_range("index");
    return _options[index];
}

std::vector<CommonProductData> SmartOffersDataContainer::Products() const {
    std::vector<CommonProductData> products;
    for (const char* id :
         {LuckyPackName, LuckyPackDiscountName, ComfortPackName, ComfortPackDiscountName, FortunatePackName,
          FortunatePackDiscountName, ProsperousPackName, ProfitablePackName, WealthyPackName, ColossalPackName}) {
        products.push_back({id, CustomProductType::Consumable});
    }
    return products;
}

}  // namespace Tidewater
