// The packs of coins and crystals that the shop sells: assets/settings/CurrenciesOfferDataContainer.json.
#pragma once

#include "board/engine/elements/currency_type.h"
#include "economy/purchases/purchase_manager.h"
#include "platform/json/mapper.h"

namespace Tidewater {

NAMED_ENUM(SpecialFlagType, None, Popular, BestDeal)

struct CurrencyOfferDataItem {
    Tidewater::CommonProductData CommonProductData() const { return {_productId, CustomProductType::Consumable}; }

    std::string _id;
    std::string _productId;
    // The former amount, which one variant of the shop shows struck through.
    int _originalCount = 0;
    int _mainCount = 0;
    // In another variant, paid in place of the main amount.
    int _extraCount = 0;
    float _discountPercent = 0;
    // On top of a first purchase.
    int _bonusCount = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyOfferDataItem, (),
                      (_id, _productId, _originalCount, _mainCount, _extraCount, _discountPercent, _bonusCount))

struct CurrencyOffersContainerDataItem {
    std::vector<std::string> IDs;
};
BOOST_DESCRIBE_STRUCT(CurrencyOffersContainerDataItem, (), (IDs))

struct CurrencyOfferViewData {
    std::string Sprite;
};
BOOST_DESCRIBE_STRUCT(CurrencyOfferViewData, (), (Sprite))

struct CurrencyOffersDataContainer {
    CurrencyType _currencyType{};
    // From the cheapest up.
    std::vector<CurrencyOfferDataItem> _currencyOfferDataItems;
    // The regular selection, and then the cheap one.
    std::vector<CurrencyOffersContainerDataItem> _currencyOffersContainerDataItems;
    // A picture for each place in the panel, and the figure that one variant shows instead.
    std::vector<CurrencyOfferViewData> _currencyOffersViewData;
    std::string _currencyOffersAnimationData;
};
BOOST_DESCRIBE_STRUCT(CurrencyOffersDataContainer, (),
                      (_currencyType, _currencyOfferDataItems, _currencyOffersContainerDataItems,
                       _currencyOffersViewData, _currencyOffersAnimationData))

struct CurrenciesOfferDataContainer final : IPurchaseSupportable {
    static CurrenciesOfferDataContainer Load();

    std::vector<CommonProductData> GetProducts() const override;
    // Throws for a currency that has none.
    const CurrencyOffersDataContainer& GetCurrencyOffersContainer(CurrencyType currencyType) const;

    std::vector<CurrencyOffersDataContainer> _currencyOffersDataContainers;
};
BOOST_DESCRIBE_STRUCT(CurrenciesOfferDataContainer, (), (_currencyOffersDataContainers))

// The base of the special offers' contents.
struct OfferItemsDataBaseContainer : IPurchaseSupportable {
    std::vector<CommonProductData> GetProducts() const override { return {}; }
};

}  // namespace Tidewater
