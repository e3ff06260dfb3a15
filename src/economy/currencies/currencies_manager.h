// The player's coins and crystals. Every change goes through UpdateCurrency, which has no lower bound: a price is paid
// through NotEnoughFundsManager, which looks at the balance first.
#pragma once

#include "board/engine/elements/currency.h"
#include "core/analytics/analytics.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

struct CurrencyDataItemSaveFormat {
    CurrencyType ProgressType = CurrencyType::HardCurrency;
    Tidewater::Currency Currency;
    Tidewater::Currency CurrencyEarned;
};
BOOST_DESCRIBE_STRUCT(CurrencyDataItemSaveFormat, (), (ProgressType, Currency, CurrencyEarned))

struct CurrenciesDataSaveFormat {
    std::vector<CurrencyDataItemSaveFormat> CurrencyDataItems;
};
BOOST_DESCRIBE_STRUCT(CurrenciesDataSaveFormat, (), (CurrencyDataItems))

struct CurrencyDataItem {
    static constexpr int kCurrencyStartSize = 100;

    void Reset();

    CurrencyType Type;
    UpdatingValue<Tidewater::Currency> Currency{kCurrencyStartSize};
    // The start size and every gain since.
    UpdatingValue<Tidewater::Currency> CurrencyEarned{kCurrencyStartSize};
};

// Always holds an item of each type.
struct CurrenciesData {
    explicit CurrenciesData(const CurrenciesDataSaveFormat& saved = {});
    CurrenciesDataSaveFormat ToSaveFormat() const;

    const CurrencyDataItem& GetCurrencyDataItem(CurrencyType currencyType) const;
    CurrencyDataItem& GetCurrencyDataItemLocal(CurrencyType currencyType);
    void Reset();

    std::vector<CurrencyDataItem> CurrencyDataItems;
};

class ICurrenciesManager {
public:
    virtual ~ICurrenciesManager() = default;

    virtual const CurrenciesData& Data() const = 0;
    // The reason names the source or the sink for analytics.
    virtual void UpdateCurrency(CurrencyType currencyType, Currency amount, const std::string& reason = {},
                                CurrencyChangeReasonType reasonType = CurrencyChangeReasonType::Default) = 0;
    // Raised for what a store purchase pays out.
    virtual const ISafeAction<CurrencyType, Currency>& OnCurrencyChangeWithIAPReason() const = 0;
    // Adds both balances, except one that is already there.
    virtual void AddCurrentBalanceParams(AnalyticsParameters& eventParams) const = 0;

    const IUpdatingValue<Currency>& Balance(CurrencyType type) const {
        return Data().GetCurrencyDataItem(type).Currency;
    }
};

class CurrenciesManager final : public BaseDataManager<CurrenciesData, CurrenciesDataSaveFormat>,
                                public ICurrenciesManager {
public:
    // Without analytics, changes go unreported.
    CurrenciesManager(IDataManager& store, IAnalyticsManager* analyticsManager);

    const CurrenciesData& Data() const override { return BaseDataManager::Data(); }
    void UpdateCurrency(CurrencyType currencyType, Currency amount, const std::string& reason = {},
                        CurrencyChangeReasonType reasonType = CurrencyChangeReasonType::Default) override;
    const ISafeAction<CurrencyType, Currency>& OnCurrencyChangeWithIAPReason() const override {
        return _onCurrencyChangeWithIAPReason;
    }
    void AddCurrentBalanceParams(AnalyticsParameters& eventParams) const override;

private:
    IAnalyticsManager* _analyticsManager;
    SafeAction<CurrencyType, Currency> _onCurrencyChangeWithIAPReason;
};

}  // namespace Tidewater
