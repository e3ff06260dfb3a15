/*
 * Holds a balance and an earned total per currency, turns them to and from the saved form, and
 * applies each change. The constructor loads the data, and UpdateCurrency then takes a change
 * through fixed steps: the figures, the event for bought currency, the save, and the analytics
 * last. GetCurrencyDataItem is the lookup shared by Balance and UpdateCurrency, so a type with no
 * item throws in either. Amounts are signed, a negative one being a spend.
 */
#include "economy/currencies/currencies_manager.h"

#include "economy/economy_analytics.h"

namespace Tidewater {

void CurrencyDataItem::Reset() {
    Currency = kCurrencyStartSize;
    CurrencyEarned = kCurrencyStartSize;
}

CurrenciesData::CurrenciesData(const CurrenciesDataSaveFormat& saved) {
    for (const auto& item : saved.CurrencyDataItems)
        CurrencyDataItems.push_back(
            {item.ProgressType, UpdatingValue(item.Currency), UpdatingValue(item.CurrencyEarned)});
    for (CurrencyType type : {CurrencyType::SoftCurrency, CurrencyType::HardCurrency}) {
        // A type the save lacks comes in at its start size, 100 for both figures, while a saved
        // one keeps its amounts even at 0. An empty save therefore gives 100 of each currency.
        if (std::ranges::count(CurrencyDataItems, type, &CurrencyDataItem::Type) == 0)
            CurrencyDataItems.push_back({type});
    }
}

CurrenciesDataSaveFormat CurrenciesData::ToSaveFormat() const {
    CurrenciesDataSaveFormat saved;
    for (const auto& item : CurrencyDataItems)
        saved.CurrencyDataItems.push_back({item.Type, item.Currency.Value(), item.CurrencyEarned.Value()});
    return saved;
}

const CurrencyDataItem& CurrenciesData::GetCurrencyDataItem(CurrencyType currencyType) const {
    const auto found = std::ranges::find(CurrencyDataItems, currencyType, &CurrencyDataItem::Type);
    if (found == CurrencyDataItems.end()) throw std::out_of_range("currencyType");
    return *found;
}

CurrencyDataItem& CurrenciesData::GetCurrencyDataItemLocal(CurrencyType currencyType) {
    // Shares the lookup and its throw. Casting const away is legal because this method runs on a
    // non-const object.
    return const_cast<CurrencyDataItem&>(GetCurrencyDataItem(currencyType));
}

void CurrenciesData::Reset() {
    for (auto& item : CurrencyDataItems) item.Reset();
}

CurrenciesManager::CurrenciesManager(IDataManager& store, IAnalyticsManager* analyticsManager)
    : BaseDataManager(store, {.className = "CurrenciesManager", .oldNames = {"CurrenciesData"}}),
      _analyticsManager(analyticsManager) {
    LoadData();
}

void CurrenciesManager::UpdateCurrency(CurrencyType currencyType, Currency amount, const std::string& reason,
                                       CurrencyChangeReasonType reasonType) {
    CurrencyDataItem& item = LocalData().GetCurrencyDataItemLocal(currencyType);
    // At 100 held and 100 earned, a change of -30 leaves 70 and 100, and a following +50 leaves
    // 120 and 150.
    item.Currency = item.Currency.Value() + amount;
    if (amount > 0) {
        item.CurrencyEarned = item.CurrencyEarned.Value() + amount;
        // Listeners run after both figures have changed but before the save, so one that reads
        // Balance sees the new amount.
        if (reasonType == CurrencyChangeReasonType::IAP) _onCurrencyChangeWithIAPReason.Invoke(currencyType, amount);
    }
    // What a purchase pays is written in this frame, as the purchase's record is: the store finishes the transaction
    // two frames later, and a held-back write that a kill cut short would lose what was paid for.
    const bool isPaidFor = reasonType == CurrencyChangeReasonType::IAP;
    SaveData(isPaidFor, isPaidFor);
    // The change is applied and saved by now, so only the two reports below are skipped.
    if (!_analyticsManager) return;

    using Event = CurrenciesAnalyticsUtil::EventAnalyticsText;
    using enum CurrenciesAnalyticsUtil::ParameterAnalyticsText;
    const std::string source = reason.empty() ? EnumText(UnknownSource) : reason;
    _analyticsManager->LogAppEvent(
        Event::CurrencyExchange,
        {{Amount, amount.ToFloat()}, {Type, currencyType}, {Reason, source}, {ReasonType, reasonType}});
    _analyticsManager->LogAppEvent(Event::CurrencyExchangeAmplitude,
                                   {{AmountAmplitude, amount.ToFloat()},
                                    {TypeAmplitude, currencyType},
                                    {ReasonAmplitude, source},
                                    {ReasonTypeAmplitude, reasonType}},
                                   {.source = AnalyticsSource::Amplitude});
}

void CurrenciesManager::AddCurrentBalanceParams(AnalyticsParameters& eventParams) const {
    using enum CurrenciesAnalyticsUtil::BalanceAnalyticsText;
    for (auto [key, type] : {std::pair{SoftCurrencyBalance, CurrencyType::SoftCurrency},
                             {HardCurrencyBalance, CurrencyType::HardCurrency}}) {
        if (!eventParams.Find(key)) eventParams.Set(key, Balance(type).Value().ToFloat());
    }
}

}  // namespace Tidewater
