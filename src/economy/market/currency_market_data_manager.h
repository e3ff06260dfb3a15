// Chooses the packs that the shop's currency panels show. In level mode a window slides along the catalogue: a step
// dearer after a purchase, and a step cheaper at each start once a week has passed without one.
#pragma once

#include "core/saves/record_manager.h"
#include "economy/market/currency_offers.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

class ICompletedTasks;
class IRemoteConfigData;

struct CurrencyMarketDataItem {
    float LastPurchasePastDays() const { return static_cast<float>((Clock::Now() - LastPurchaseDateTime).TotalDays()); }

    // The currency, under the key that saves have always had.
    CurrencyType ProgressType{};
    // How many offers the window skips.
    int Level = 1;
    // Of the last one that raised the level.
    DateTime LastPurchaseDateTime = Clock::Now();
};
BOOST_DESCRIBE_STRUCT(CurrencyMarketDataItem, (), (ProgressType, Level, LastPurchaseDateTime))

struct CurrenciesMarketDataSaveFormat {
    std::vector<CurrencyMarketDataItem> CurrencyMarketDataItems;
};
BOOST_DESCRIBE_STRUCT(CurrenciesMarketDataSaveFormat, (), (CurrencyMarketDataItems))

// Always holds an item for each currency.
struct CurrenciesMarketData {
    explicit CurrenciesMarketData(const CurrenciesMarketDataSaveFormat& saved = {});
    CurrenciesMarketDataSaveFormat ToSaveFormat() const { return {CurrencyMarketDataItems}; }

    const CurrencyMarketDataItem& GetCurrencyMarketDataItem(CurrencyType currencyType) const;
    CurrencyMarketDataItem& GetCurrencyMarketDataItemLocal(CurrencyType currencyType);

    std::vector<CurrencyMarketDataItem> CurrencyMarketDataItems;
};

class CurrencyMarketDataManager final : public BaseDataManager<CurrenciesMarketData, CurrenciesMarketDataSaveFormat>,
                                        public IPurchaseSupportable {
public:
    CurrencyMarketDataManager(IDataManager& store, const ICompletedTasks& todoListData,
                              const IRemoteConfigData& remoteConfig,
                              CurrenciesOfferDataContainer catalogue = CurrenciesOfferDataContainer::Load());

    // Once the task that opens the shop is done.
    const IUpdatingValue<bool>& IsActive() const { return _isActive; }
    bool IsLevelModeActive() const;
    bool IsCheapOffersNeed() const;

    std::vector<CurrencyOfferDataItem> GetOfferItems(CurrencyType currencyType) const;
    // The pack of the catalogue that sells the product, on show or not, and its currency.
    std::optional<std::pair<CurrencyType, CurrencyOfferDataItem>> FindOffer(const std::string& productId) const;
    const CurrencyOfferViewData& GetViewData(CurrencyType currencyType, int position) const;
    const std::string& GetAnimationData(CurrencyType currencyType) const;
    std::vector<CommonProductData> GetProducts() const override { return _catalogue.GetProducts(); }

    // With all that was bought while a panel was open.
    void CheckBoughtProducts(const std::vector<std::string>& productsId);

private:
    bool IsValid(const CurrencyOfferDataItem& offer, CurrencyType currencyType) const;
    void CheckIsFeatureActive();
    void CheckLevel();

    UpdatingValue<bool> _isActive;
    const ICompletedTasks& _todoListData;
    const IRemoteConfigData& _remoteConfig;
    CurrenciesOfferDataContainer _catalogue;
};

}  // namespace Tidewater
