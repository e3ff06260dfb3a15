/*
 * Compares a price with the balance and either takes it through UpdateCurrency or opens a popup. A
 * refused purchase leaves the balance as it is.
 */
#include "economy/currencies/not_enough_funds_manager.h"

#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/payment_popups.h"
#include "ui/popups/popups.h"

namespace Tidewater {

bool NotEnoughFundsManager::TryBuyCurrency(CurrencyType currencyType, Currency price, const std::string& analyticsText,
                                           bool showCombineMarketImmediately) {
    const Currency balance = _currenciesManager.Balance(currencyType).Value();
    // A price equal to the balance is payable and leaves 0. A price of 0 or less passes even on a
    // negative balance. With 40 held, a price of 100 fails with 60 missing.
    if (price <= balance || price <= 0) {
        _currenciesManager.UpdateCurrency(currencyType, -price, analyticsText);
        return true;
    }
    // With no shop to open, the player is at least told what is missing.
    if (showCombineMarketImmediately && _openCombinedMarketPopupAction) {
        OpenCurrencyPopup(currencyType);
    } else {
        ShowMissingResourcesPopup(currencyType, price - balance);
    }
    return false;
}

void NotEnoughFundsManager::OpenCurrencyPopup(CurrencyType currencyType, bool isForce, bool isModal) {
    if (!IsEnumMember(currencyType)) throw std::out_of_range("currencyType");
    _openCombinedMarketPopupAction(currencyType == CurrencyType::HardCurrency ? CombinedPopupType::HardCurrencyMarket
                                                                              : CombinedPopupType::CoinsMarket,
                                   isForce, isModal);
}

void NotEnoughFundsManager::ShowMissingResourcesPopup(CurrencyType currencyType, Currency valueDifference) {
    Callback openMarket;
    // Left empty without a shop, which makes the popup show its OK button instead of the market
    // one.
    if (_openCombinedMarketPopupAction) openMarket = Bind([this, currencyType] { OpenCurrencyPopup(currencyType); });
    // The last popup is looked up while the arguments are built, before this one is shown.
    _popupManager.Show<MissingResourcesPopup>(
        {.CurrencyType = currencyType,
         .OpenMarketAction = openMarket,
         .IsInMarket = dynamic_cast<IMarketPopup*>(_popupManager.GetLastPopup()) != nullptr,
         .ValueDifference = std::move(valueDifference)},
        true);
}

}  // namespace Tidewater
