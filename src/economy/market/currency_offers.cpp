/*
 * Loads the pack settings and reads them in two ways: flattened into one product list for the
 * store's catalogue, or as the one container that belongs to a currency.
 */
#include "economy/market/currency_offers.h"

#include "platform/storage/settings.h"

namespace Tidewater {

CurrenciesOfferDataContainer CurrenciesOfferDataContainer::Load() {
    return LoadSettings<CurrenciesOfferDataContainer>("CurrenciesOfferDataContainer");
}

std::vector<CommonProductData> CurrenciesOfferDataContainer::GetProducts() const {
    std::vector<CommonProductData> products;
    // Takes in each container's full list of packs, whatever the selections name, and keeps a
    // product id that occurs twice.
    for (const auto& container : _currencyOffersDataContainers) {
        for (const auto& offer : container._currencyOfferDataItems) products.push_back(offer.CommonProductData());
    }
    return products;
}

const CurrencyOffersDataContainer& CurrenciesOfferDataContainer::GetCurrencyOffersContainer(
    CurrencyType currencyType) const {
    const auto found =
        std::ranges::find(_currencyOffersDataContainers, currencyType, &CurrencyOffersDataContainer::_currencyType);
    if (found == _currencyOffersDataContainers.end()) throw std::out_of_range("currencyType");
    // Refers into this object's own vector, so it holds only while that vector is unchanged; the
    // first container of a currency wins.
    return *found;
}

}  // namespace Tidewater
