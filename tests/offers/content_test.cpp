/*
 * Checks offer bundles and the container that holds them: lookup by id, the list of products,
 * reading from JSON, and the copies made when an experiment raises the crystal amounts. The
 * fixture loads the shipped content and ties it to remote values that a test can change
 * afterwards. Some tests build small bundles of their own to have known numbers, and the last one
 * walks through the loaded lists.
 */
#include "offers/content/offer_items_data_container.h"
#include "platform/json/json.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

class OfferContent : public RuntimeTest {
protected:
    OfferContent() { container.Init(remote.Data()); }

    // The units and the 30 energy are the same in each pack made here, so the packs of a test
    // differ in their currencies alone.
    static std::shared_ptr<OfferPackBaseItem> Pack(std::vector<CurrencyProductData> currencies) {
        return std::make_shared<OfferPackBaseItem>(
            OfferPackType::Small, std::vector<ElementItemCountingServerData>{{UnitType::Toolbox, 4, 1}},
            std::move(currencies), 30);
    }

    // Declared before the container because members are destroyed in reverse order: the container
    // was given this object's data in the constructor and must go first.
    RemoteConfigDataManager remote;
    OfferItemsDataContainer container = OfferItemsDataContainer::Load();
};

TEST_F(OfferContent, ScenarioBGivesCopiesWithMoreCrystalsOnly) {
    GeneratorOfferBundle bundle;
    bundle.ID = 7;
    bundle.LocalizationKey = "Title";
    bundle.OfferPackItems = {Pack({{CurrencyType::HardCurrency, 25}, {CurrencyType::SoftCurrency, 25}}),
                             Pack({{CurrencyType::HardCurrency, 13}}), Pack({{CurrencyType::HardCurrency, 12}}),
                             Pack({{CurrencyType::HardCurrency, 0}}), Pack({{CurrencyType::SoftCurrency, 40}})};
    const auto copy = OfferItemsDataContainer::GetMultipliedCurrencyOfferPack(bundle, 1.2f);
    ASSERT_EQ(copy->OfferPackItems.size(), 5u);
    EXPECT_EQ(copy->ID, 7);
    EXPECT_EQ(copy->LocalizationKey, "Title");
    // Crystals, then coins. 25 × 1.2 is 30, 13 × 1.2 = 15.6 gives 16 and 12 × 1.2 = 14.4 gives 14,
    // so the product goes to the nearest whole number, neither always up nor always down. A 0
    // stays 0, and coins are not multiplied.
    const std::vector<std::pair<int, int>> expected{{30, 25}, {16, 0}, {14, 0}, {0, 0}, {0, 40}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& pack = *copy->OfferPackItems[i];
        EXPECT_EQ(pack.GetCurrencyCount(CurrencyType::HardCurrency), expected[i].first) << i;
        EXPECT_EQ(pack.GetCurrencyCount(CurrencyType::SoftCurrency), expected[i].second) << i;
        EXPECT_EQ(pack.RewardItems, bundle.OfferPackItems[i]->RewardItems);
        EXPECT_EQ(pack.EnergyCount, 30);
        EXPECT_TRUE(pack.ProductsData.empty());
    }
    // The pack without crystals keeps its single entry: the copy adds no crystal entry of 0.
    EXPECT_EQ(copy->OfferPackItems[4]->CurrencyProductsData->size(), 1u);

    // These are comparisons of pointers. Without the experiment both calls hand out the same
    // bundle.
    EXPECT_EQ(container.GetGeneratorOffer(1), container.GetGeneratorOffer(1));
    // Set after Init, and still it counts for the next lookup, so the container reads the variant
    // when it is asked and not once at the start.
    SetRemoteValues(remote, {{"SmartOfferPackContent_AbScenario", "B"}});
    const auto first = container.GetGeneratorOffer(1);
    const auto second = container.GetActiveTaskOffer(1);
    // Under B each lookup builds a new copy, so neither a second call nor the stored list gives
    // the same pointer. A caller that needs one bundle throughout has to keep the one it got.
    EXPECT_NE(first, container.GetGeneratorOffer(1));
    EXPECT_NE(first, container.GeneratorOffers()[0]);
    EXPECT_EQ(first->OfferPackItems.size(), container.GeneratorOffers()[0]->OfferPackItems.size());
    EXPECT_NE(second, container.ActiveTaskOffers()[0]);
}

TEST_F(OfferContent, LooksUpTheFirstBundleOfAnIdAndNothingForAnUnknownOne) {
    EXPECT_EQ(container.GetStarterPackOffer(1)->OfferPackItems.size(), 3u);
    EXPECT_EQ(container.GetStarterPackOffer(2)->OfferPackItems.size(), 1u);
    EXPECT_EQ(container.GetEnergyOffer(1)->ID, 1);
    // An unknown id gives null rather than some other bundle, so callers have to check for it.
    for (int id : {0, 99}) {
        EXPECT_EQ(container.GetGeneratorOffer(id), nullptr);
        EXPECT_EQ(container.GetRemoteOffer(id), nullptr);
        EXPECT_EQ(container.GetConversionOffer(id), nullptr);
    }
}

TEST_F(OfferContent, ListsTheProductsOfPacksThatNameThemOrdinaryFirst) {
    OfferItemsDataContainer small;
    auto bundle = std::make_shared<ProductOfferBundle>();
    bundle->OfferPackItems = {
        std::make_shared<OfferPackItem>(OfferPackType::None, "a", "a_d", std::vector<ElementItemCountingServerData>{},
                                        std::vector<CurrencyProductData>{}, 0),
        std::make_shared<OfferPackItem>(OfferPackType::None, "b", "", std::vector<ElementItemCountingServerData>{},
                                        std::vector<CurrencyProductData>{}, 0)};
    small._energyOffers = {bundle};
    small._starterPackOffers = {bundle};
    // These packs name no product, so they add nothing to the list expected below.
    small._generatorOffers = container._generatorOffers;
    std::vector<std::string> ids;
    for (const auto& product : small.GetProducts()) {
        ids.push_back(product.ProductId);
        EXPECT_EQ(product.ProductType, CustomProductType::Consumable);
    }
    // The discounted product follows the ordinary one of its pack, and the empty discounted id of
    // "b" is left out. The bundle stands in two lists and its products come twice, so duplicates
    // are not removed.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "a_d", "b", "a", "a_d", "b"}));
}

TEST_F(OfferContent, ReadsASheetBundleByItsConstructorNamesInAnyCase) {
    // The keys mix capitals and small letters on purpose, and the pack's size is given once by
    // name and once by number. The second pack has nothing but its size, which shows what absent
    // fields turn into.
    const auto bundle = FromJson<OfferPacksBundleItem<OfferPackItem>>(Json::Parse(R"({
        "id": 3, "localizationKey": "Lto_Title",
        "offerPackItems": [
            {"offerPackType": "Medium", "ProductId": "p", "productIdDiscounted": "",
             "rewardItems": [{"UnitType": "Toolbox", "UnitLevel": 4, "UnitCount": 2}],
             "currencyProductsData": [{"currencyType": 1, "count": 5}, {"currencyType": 1, "count": 9}],
             "energyCount": 20},
            {"offerPackType": 3}
        ]})"));
    EXPECT_EQ(bundle.ID, 3);
    EXPECT_EQ(bundle.LocalizationKey, "Lto_Title");
    ASSERT_EQ(bundle.OfferPackItems.size(), 2u);
    const OfferPackItem& first = *bundle.OfferPackItems[0];
    EXPECT_EQ(first.OfferPackType, OfferPackType::Medium);
    EXPECT_EQ(first.ProductId, "p");
    // The sheet counts levels from 1, so its 4 is read back as 3.
    EXPECT_EQ(first.RewardItems.at(0).UnitLevel(), 3);
    // The list has two coin entries, 5 and 9, and the lookup returns the first instead of adding
    // them up.
    EXPECT_EQ(first.GetCurrencyProductData(CurrencyType::SoftCurrency)->Count, 5);
    EXPECT_EQ(first.GetCurrencyProductData(CurrencyType::HardCurrency), nullptr);
    // The pack has the id "p", yet reading the sheet alone gives it no product data.
    EXPECT_EQ(first.GetProductData(ProductType::Ordinary), nullptr);

    OfferPackItem& second = *bundle.OfferPackItems[1];
    EXPECT_EQ(second.OfferPackType, OfferPackType::Large);
    EXPECT_EQ(second.GetCurrencyProductData(CurrencyType::SoftCurrency), nullptr);
    // An absent list stays without a value after reading, and the lookup above copes with that.
    // ValidateState then turns it into an empty list, which code that goes through the list
    // directly can rely on.
    EXPECT_FALSE(second.CurrencyProductsData.has_value());
    second.ValidateState();
    EXPECT_TRUE(second.CurrencyProductsData.has_value() && second.CurrencyProductsData->empty());
    EXPECT_TRUE(second.RewardItems.empty());
}

// What the offers rely on in the shipped bundles.
TEST_F(OfferContent, ShipsBundlesThatEveryOfferCanSell) {
    for (size_t i = 0; i < container.GeneratorOffers().size(); ++i) {
        // Ids run from 1 without a gap in the order of the list, so the bundle at index 0 has the
        // id 1.
        EXPECT_EQ(container.GeneratorOffers()[i]->ID, static_cast<int>(i) + 1);
        EXPECT_GE(container.GeneratorOffers()[i]->OfferPackItems.size(), 7u);
    }
    for (const auto& bundle : container.ActiveTaskOffers()) {
        EXPECT_NE(bundle->ID, 0);
        EXPECT_GE(bundle->OfferPackItems.size(), 7u);
    }
    ASSERT_NE(container.GetEnergyOffer(1), nullptr);
    for (const auto& bundle : container.ConversionOffers()) EXPECT_NE(bundle->ID, 0);
    // An assertion that ends the test, because bundle 2 is dereferenced right after it.
    for (int id : {1, 2, 3, 4}) ASSERT_NE(container.GetRemoteOffer(id), nullptr) << id;
    for (const auto& pack : container.GetRemoteOffer(2)->OfferPackItems) {
        EXPECT_EQ(pack->GetCurrencyCount(CurrencyType::SoftCurrency),
                  pack->GetCurrencyCount(CurrencyType::HardCurrency));
    }
    for (int id : {1, 2}) {
        for (const auto& pack : container.GetStarterPackOffer(id)->OfferPackItems) {
            // Starter packs hold no units, and each needs a product id to be sold through the
            // store.
            EXPECT_TRUE(pack->RewardItems.empty());
            EXPECT_FALSE(pack->ProductId.empty());
        }
    }
}

}  // namespace
}  // namespace Tidewater
