/*
 * Looks up offer bundles by id and lists the store products of their packs. Generator and active
 * task offers pass through WithPackContent, which may swap the shared bundle for a richer copy;
 * the other offers are handed out as they are. Init has to supply the remote config before that
 * swap can happen.
 */
#include "offers/content/offer_items_data_container.h"

#include <cmath>

#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

constexpr float kPackContentMultiplier = 1.2f;

// A linear search in list order, so with a repeated id the later bundle is never reached. No match
// gives null, which callers must check.
template <class T>
BundlePtr<T> FindBundle(const std::vector<std::shared_ptr<T>>& bundles, int id) {
    const auto found = std::ranges::find_if(bundles, [id](const auto& bundle) { return bundle->ID == id; });
    return found == bundles.end() ? nullptr : *found;
}

template <class T>
void AddProducts(const std::vector<std::shared_ptr<T>>& bundles, std::vector<CommonProductData>& products) {
    for (const auto& bundle : bundles) {
        for (const auto& pack : bundle->OfferPackItems) {
            // An ordinary and a discounted id become two separate products. An empty id is
            // skipped, so a pack without a discount adds one product. Repeated ids are not
            // filtered here.
            for (const std::string* id : {&pack->ProductId, &pack->ProductIdDiscounted}) {
                if (!id->empty()) products.push_back({*id, CustomProductType::Consumable});
            }
        }
    }
}

}  // namespace

OfferItemsDataContainer OfferItemsDataContainer::Load() {
    return LoadSettings<OfferItemsDataContainer>("OfferItemsDataContainer");
}

BundlePtr<GeneratorOfferBundle> OfferItemsDataContainer::WithPackContent(BundlePtr<GeneratorOfferBundle> bundle) const {
    // An unknown id stays null, and before Init the bundle is returned unchanged.
    if (!bundle || !_remoteConfigData) return bundle;
    const bool isRicher =
        _remoteConfigData->GetData(RemoteConfigDataCustomKey::SmartOfferPackContent).GetAbScenario() ==
        AbTestScenario::B;
    // Scenario B builds a new copy at each call, so two look-ups of the same id give different
    // pointers; compare bundles by ID.
    return isRicher ? GetMultipliedCurrencyOfferPack(*bundle, kPackContentMultiplier) : bundle;
}

BundlePtr<GeneratorOfferBundle> OfferItemsDataContainer::GetGeneratorOffer(int id) const {
    return WithPackContent(FindBundle(_generatorOffers, id));
}

BundlePtr<GeneratorOfferBundle> OfferItemsDataContainer::GetActiveTaskOffer(int id) const {
    return WithPackContent(FindBundle(_activeTaskOffers, id));
}

BundlePtr<ProductOfferBundle> OfferItemsDataContainer::GetEnergyOffer(int id) const {
    return FindBundle(_energyOffers, id);
}

BundlePtr<ProductOfferBundle> OfferItemsDataContainer::GetConversionOffer(int id) const {
    return FindBundle(_conversionOffers, id);
}

BundlePtr<NamedProductOfferBundle> OfferItemsDataContainer::GetRemoteOffer(int id) const {
    return FindBundle(_remoteOffers, id);
}

BundlePtr<ProductOfferBundle> OfferItemsDataContainer::GetStarterPackOffer(int id) const {
    return FindBundle(_starterPackOffers, id);
}

// Builds new packs instead of changing the given ones, because the bundles are shared with
// everyone who looked them up. Only HardCurrency counts grow: at 1.2, 12 crystals become 14.4 and
// are rounded to 14, while coins, units and energy keep their numbers.
BundlePtr<GeneratorOfferBundle> OfferItemsDataContainer::GetMultipliedCurrencyOfferPack(
    const GeneratorOfferBundle& bundle, float multiplier) {
    auto copy = std::make_shared<GeneratorOfferBundle>();
    copy->ID = bundle.ID;
    copy->LocalizationKey = bundle.LocalizationKey;
    for (const auto& pack : bundle.OfferPackItems) {
        std::vector<CurrencyProductData> currencies;
        // A pack without a currency list is read as an empty one, so its copy always has a list.
        for (const CurrencyProductData& entry :
             pack->CurrencyProductsData.value_or(std::vector<CurrencyProductData>{})) {
            // In single precision, and a half goes to the even neighbour.
            const int count = entry.CurrencyType == CurrencyType::HardCurrency
                                  ? static_cast<int>(std::nearbyint(multiplier * static_cast<float>(entry.Count)))
                                  : entry.Count;
            currencies.push_back({entry.CurrencyType, count});
        }
        copy->OfferPackItems.push_back(std::make_shared<OfferPackBaseItem>(pack->OfferPackType, pack->RewardItems,
                                                                           std::move(currencies), pack->EnergyCount));
    }
    return copy;
}

std::vector<CommonProductData> OfferItemsDataContainer::GetProducts() const {
    // The base container's products come first. Generator and active task offers are left out
    // because their pack type has no product id of its own.
    std::vector<CommonProductData> products = OfferItemsDataBaseContainer::GetProducts();
    AddProducts(_energyOffers, products);
    AddProducts(_conversionOffers, products);
    AddProducts(_remoteOffers, products);
    AddProducts(_starterPackOffers, products);
    return products;
}

}  // namespace Tidewater
