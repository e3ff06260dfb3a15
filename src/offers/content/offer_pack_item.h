// What one store purchase of an offer gives: board units, currencies and energy. The packs are read from the settings
// or a sheet once and then shared, unchanged, by every offer, popup and panel that shows them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/engine/elements/currency_type.h"
#include "board/engine/elements/element_item_counting.h"
#include "platform/json/mapper.h"

namespace Tidewater {

// The size of a pack, which chooses its title.
NAMED_ENUM(OfferPackType, None = 0, Small = 1, Medium = 2, Large = 3)
NAMED_ENUM(ProductType, Ordinary = 0 ENUM_TEXT("Ordinary"), Discounted = 1 ENUM_TEXT("Discounted"))

struct CurrencyProductData {
    Tidewater::CurrencyType CurrencyType = CurrencyType::HardCurrency;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencyProductData, (), (CurrencyType, Count))

// A store product that a pack of the settings names, with the discount it shows.
struct ProductData {
    Tidewater::ProductType ProductType = ProductType::Ordinary;
    std::string ProductId;
    int PercentDiscount = 0;
};
BOOST_DESCRIBE_STRUCT(ProductData, (), (ProductType, ProductId, PercentDiscount))

struct OfferPackBaseItem {
    OfferPackBaseItem() = default;
    OfferPackBaseItem(Tidewater::OfferPackType offerPackType, std::vector<ElementItemCountingServerData> rewardItems,
                      std::vector<CurrencyProductData> currencyProductsData, int energyCount)
        : OfferPackType(offerPackType),
          RewardItems(std::move(rewardItems)),
          EnergyCount(energyCount),
          CurrencyProductsData(std::move(currencyProductsData)) {}
    virtual ~OfferPackBaseItem() = default;

    // None when the pack has no entry of that currency, or no list of currencies at all.
    const CurrencyProductData* GetCurrencyProductData(Tidewater::CurrencyType currencyType) const;
    const Tidewater::ProductData* GetProductData(Tidewater::ProductType productType) const;
    // The count of a currency, 0 without an entry.
    int GetCurrencyCount(Tidewater::CurrencyType currencyType) const;
    // A pack read without a list of currencies gets an empty one.
    void ValidateState();

    Tidewater::OfferPackType OfferPackType = OfferPackType::None;
    // Their levels are one-based, as a sheet writes them.
    std::vector<ElementItemCountingServerData> RewardItems;
    int EnergyCount = 0;
    std::optional<std::vector<CurrencyProductData>> CurrencyProductsData;
    // Only packs of the settings name their products this way; packs built in code or read from a sheet have none.
    std::vector<Tidewater::ProductData> ProductsData;
};
BOOST_DESCRIBE_STRUCT(OfferPackBaseItem, (),
                      (OfferPackType, RewardItems, EnergyCount, CurrencyProductsData, ProductsData))

class ICommonOfferPackItem {
public:
    virtual ~ICommonOfferPackItem() = default;
    virtual const std::string& GetProductId() const = 0;
    virtual const std::string& GetProductIdDiscounted() const = 0;
};

// A pack that names the store products it is sold as.
struct OfferPackItem : OfferPackBaseItem, ICommonOfferPackItem {
    OfferPackItem() = default;
    OfferPackItem(Tidewater::OfferPackType offerPackType, std::string productId, std::string productIdDiscounted,
                  std::vector<ElementItemCountingServerData> rewardItems,
                  std::vector<CurrencyProductData> currencyProductsData, int energyCount)
        : OfferPackBaseItem(offerPackType, std::move(rewardItems), std::move(currencyProductsData), energyCount),
          ProductId(std::move(productId)),
          ProductIdDiscounted(std::move(productIdDiscounted)) {}

    const std::string& GetProductId() const override { return ProductId; }
    const std::string& GetProductIdDiscounted() const override { return ProductIdDiscounted; }

    std::string ProductId;
    // Empty when the pack has no discounted product.
    std::string ProductIdDiscounted;
};
BOOST_DESCRIBE_STRUCT(OfferPackItem, (OfferPackBaseItem), (ProductId, ProductIdDiscounted))

template <class T>
using OfferPackPtr = std::shared_ptr<const T>;

// The packs shown side by side, as a rule a small, a medium and a large one.
template <class T>
struct OfferPacksBundleBaseItem {
    using Pack = T;

    // Screens tell a mixed bundle from a named one.
    virtual ~OfferPacksBundleBaseItem() = default;

    int ID = 0;
    // In display order.
    std::vector<std::shared_ptr<T>> OfferPackItems;

    BOOST_DESCRIBE_CLASS(OfferPacksBundleBaseItem, (), (ID, OfferPackItems), (), ())
};

template <class T>
struct OfferPacksBundleItem : OfferPacksBundleBaseItem<T> {
    // Of the bundle's title.
    std::string LocalizationKey;

    BOOST_DESCRIBE_CLASS(OfferPacksBundleItem, (OfferPacksBundleBaseItem<T>), (LocalizationKey), (), ())
};

// Packs taken from several bundles, with a title for each position.
template <class T>
struct MixedOfferPacksBundleItem : OfferPacksBundleBaseItem<T> {
    std::vector<std::string> LocalizationKeys;

    BOOST_DESCRIBE_CLASS(MixedOfferPacksBundleItem, (OfferPacksBundleBaseItem<T>), (LocalizationKeys), (), ())
};

}  // namespace Tidewater
