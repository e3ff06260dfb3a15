/*
 * Turns the sheet's rows into bundles and answers questions about them: a bundle by its id, a mix
 * assembled from several bundles, a pack's title key and the list of products to sell. Loading
 * goes through SetData, which replaces the whole list at once, and the lookups read that list. The
 * built-in bundle is never stored in it; it is made when asked for, so it is there even before the
 * sheet has loaded.
 */
#include "offers/limited_time/limited_time_offer_server_data.h"

#include "platform/json/mapper.h"

namespace Tidewater {
namespace {

constexpr const char* kColumn = "Limited Time Offer Data";
constexpr const char* kFirstOfferKey = "LTO_StrongStart";
constexpr int kFirstOfferCrystals = 1000;

const RegisterSheet<LimitedTimeOfferServerDataContainer> kSheet("LimitedTimeOffer");

}  // namespace

const std::string& GetOfferTitleKey(const LimitedTimeOfferBundle& bundle, size_t position) {
    // Static, because the function returns a reference and the empty key has to outlive the call.
    static const std::string none;
    if (const auto* mixed = dynamic_cast<const MixedOfferPacksBundleItem<OfferPackItem>*>(&bundle))
        return position < mixed->LocalizationKeys.size() ? mixed->LocalizationKeys[position] : none;
    if (const auto* named = dynamic_cast<const LimitedTimeOfferSheetBundle*>(&bundle)) return named->LocalizationKey;
    return none;
}

// Its one pack has the type None, so a purchase of it is recorded under None and not under a size.
std::shared_ptr<LimitedTimeOfferSheetBundle> LimitedTimeOfferServerDataContainer::GetFirstOffer() {
    auto bundle = std::make_shared<LimitedTimeOfferSheetBundle>();
    bundle->ID = 0;
    bundle->LocalizationKey = kFirstOfferKey;
    bundle->OfferPackItems.push_back(std::make_shared<OfferPackItem>(
        OfferPackType::None, FirstOfferProductId, "",
        std::vector<ElementItemCountingServerData>{{UnitType::BlueChest, 2, 1}, {UnitType::BrownChest, 2, 1}},
        std::vector<CurrencyProductData>{{CurrencyType::HardCurrency, kFirstOfferCrystals}}, 0));
    return bundle;
}

LimitedTimeOfferBundlePtr LimitedTimeOfferServerDataContainer::GetOfferByIndex(int index) const {
    // Answered before the rows are searched, so a row with the id 0 would never be returned from
    // here.
    if (index == 0) return GetFirstOffer();
    const auto found = std::ranges::find(_bundles, index, [](const auto& bundle) { return bundle->ID; });
    return found == _bundles.end() ? nullptr : *found;
}

LimitedTimeOfferBundlePtr LimitedTimeOfferServerDataContainer::GetMixedPackOffers(
    const std::vector<int>& packsId) const {
    // A record saved before the mixed variant holds no positions.
    if (packsId.empty()) return nullptr;
    auto mixed = std::make_shared<MixedOfferPacksBundleItem<OfferPackItem>>();
    // The position picks both the bundle and the pack: ids {3, 1, 2} give pack 0 of bundle 3, pack
    // 1 of bundle 1 and pack 2 of bundle 2.
    for (size_t position = 0; position < packsId.size(); ++position) {
        const auto found = std::ranges::find(_bundles, packsId[position], [](const auto& one) { return one->ID; });
        // One bad position drops the whole mix, so packs and title keys stay equally long and in
        // step. A bundle of two packs cannot fill position 2, since 2 <= 2.
        if (found == _bundles.end() || (*found)->OfferPackItems.size() <= position) return nullptr;
        // The pack is shared with its source bundle, not copied.
        mixed->OfferPackItems.push_back((*found)->OfferPackItems[position]);
        mixed->LocalizationKeys.push_back((*found)->LocalizationKey);
    }
    return mixed;
}

void LimitedTimeOfferServerDataContainer::SetData(std::vector<std::shared_ptr<LimitedTimeOfferSheetBundle>> bundles) {
    // Bundles and packs must not be null here. Validation runs before the swap, so if it throws,
    // the bundles already held stay in place.
    for (const auto& bundle : bundles) {
        for (const auto& pack : bundle->OfferPackItems) pack->ValidateState();
    }
    _bundles = std::move(bundles);
}

void LimitedTimeOfferServerDataContainer::OnLoadComplete(const SheetTable& table) {
    // Rows are gathered in a local list; a row that fails to load or lists an empty pack throws
    // before the stored bundles are touched.
    std::vector<std::shared_ptr<LimitedTimeOfferSheetBundle>> bundles;
    for (const SheetRow& row : table.Rows()) {
        auto bundle = std::make_shared<LimitedTimeOfferSheetBundle>(row.Get<LimitedTimeOfferSheetBundle>(kColumn));
        for (auto& pack : bundle->OfferPackItems) {
            if (!pack) throw std::runtime_error("A limited-time offer bundle lists an empty pack");
        }
        bundles.push_back(std::move(bundle));
    }
    SetData(std::move(bundles));
}

// Ids are listed as they come: a product sold by two packs appears twice.
std::vector<CommonProductData> LimitedTimeOfferServerDataContainer::GetProducts() const {
    std::vector<CommonProductData> products;
    const auto first = GetFirstOffer();
    for (const auto& pack : first->OfferPackItems) products.push_back({.ProductId = pack->ProductId});
    for (const auto& bundle : _bundles) {
        for (const auto& pack : bundle->OfferPackItems) products.push_back({.ProductId = pack->ProductId});
    }
    return products;
}

}  // namespace Tidewater
