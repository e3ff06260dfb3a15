/*
 * Builds the store's catalogue from a list of asset names in the settings. Each name is looked up
 * in a table of loader functions, and an asset is read only when its name comes up. The result
 * keeps the order of the list, and a name listed twice is loaded twice.
 */
#include "startup/purchase_products.h"

#include <functional>
#include <map>

#include "economy/market/currency_offers.h"
#include "events/permanent/permanent_event_shop.h"
#include "monetization/battle_pass/data/battle_pass_assets_data.h"
#include "monetization/diamond_vault/diamond_vault_data.h"
#include "monetization/growth_fund/growth_fund_data.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/limited_time/limited_time_offer_server_data.h"
#include "offers/special/smart_offers_data_container.h"
#include "platform/json/mapper.h"
#include "platform/runtime/resources.h"

namespace Tidewater {
namespace {

using Loader = std::function<std::shared_ptr<const IPurchaseSupportable>()>;

// T needs a static Load and must derive from IPurchaseSupportable, since the shared pointer
// converts to that base on return.
template <class T>
Loader LoaderOf() {
    return [] { return std::make_shared<const T>(T::Load()); };
}

// Each asset that sells, by the name under which the settings list it.
const std::map<std::string, Loader, std::less<>>& Loaders() {
    // Built once, on the first call. It holds functions rather than assets, so filling the table
    // reads no files.
    static const std::map<std::string, Loader, std::less<>> loaders{
        {"CurrenciesOfferDataContainer", LoaderOf<CurrenciesOfferDataContainer>()},
        {"OfferItemsDataContainer", LoaderOf<OfferItemsDataContainer>()},
        // The sheet's built-in rows; the products are listed before a download could change them.
        {"LimitedTimeOfferServerDataContainer",
         [] {
             // This container gets its rows through SetTable, so it is created mutable, filled,
             // and only then handed out as const.
             auto sheet = std::make_shared<LimitedTimeOfferServerDataContainer>();
             sheet->SetTable(SheetTable::Parse(Resources::Read("sheets/LimitedTimeOffer.csv")));
             return std::shared_ptr<const IPurchaseSupportable>(std::move(sheet));
         }},
        {"BattlePassProductsData", LoaderOf<BattlePassProductsData>()},
        {"GrowthFundProductData", LoaderOf<GrowthFundProductData>()},
        {"SmartOffersDataContainer", LoaderOf<SmartOffersDataContainer>()},
        {"DiamondVaultOfferDataContainer", LoaderOf<DiamondVaultOfferDataContainer>()},
        {"LimitedTimeOfferEventDataContainer", LoaderOf<LimitedTimeOfferEventDataContainer>()},
    };
    return loaders;
}

struct PurchaseProductsSettings {
    std::vector<std::string> _dataAssets;
};
// The description exposes the member's name to the JSON mapper, so renaming the member also
// changes the key it is read from.
BOOST_DESCRIBE_STRUCT(PurchaseProductsSettings, (), (_dataAssets))

}  // namespace

PurchaseProductsData LoadPurchaseProductsData() {
    const auto settings = FromJsonText<PurchaseProductsSettings>(Resources::Read("settings/PurchaseProductsData.json"));
    PurchaseProductsData::Assets assets;
    for (const std::string& name : settings._dataAssets) {
        const auto found = Loaders().find(name);
        // An unknown name fails the whole load instead of being skipped, so the catalogue is
        // either complete or not made at all.
        if (found == Loaders().end()) throw std::runtime_error("PurchaseProductsData cannot load " + name);
        assets.push_back(found->second());
    }
    return PurchaseProductsData(std::move(assets));
}

}  // namespace Tidewater
