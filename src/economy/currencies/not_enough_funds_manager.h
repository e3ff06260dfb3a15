// The one way to pay a price in coins or crystals. A player who cannot pay is led towards the shop instead.
#pragma once

#include "board/engine/elements/currency.h"
#include "economy/market/market_popup.h"

namespace Tidewater {

class ICurrenciesManager;
class IPopupManager;

class INotEnoughFundsManager {
public:
    virtual ~INotEnoughFundsManager() = default;

    // Whether the price was paid. The text becomes the reason of the change.
    virtual bool TryBuyCurrency(CurrencyType currencyType, Currency price, const std::string& analyticsText,
                                bool showCombineMarketImmediately = false) = 0;
    // Opens the shop on that currency's panel, if there is a shop.
    virtual void OpenCurrencyPopup(CurrencyType currencyType, bool isForce = false, bool isModal = true) = 0;
};

class NotEnoughFundsManager final : public Object, public INotEnoughFundsManager {
public:
    // A buy button stays enabled whatever the balance, so that a tap can tell the player what is missing.
    static constexpr bool IsButtonStateAlwaysEnabled = true;

    using OpenMarketAction = Fn<void(CombinedPopupType panel, bool isForce, bool isModal)>;

    NotEnoughFundsManager(IPopupManager& popups, ICurrenciesManager& currencies)
        : _popupManager(popups), _currenciesManager(currencies) {}

    void SetOpenCombinedMarketPopupAction(OpenMarketAction action) {
        _openCombinedMarketPopupAction = std::move(action);
    }
    bool TryBuyCurrency(CurrencyType currencyType, Currency price, const std::string& analyticsText,
                        bool showCombineMarketImmediately = false) override;
    void OpenCurrencyPopup(CurrencyType currencyType, bool isForce = false, bool isModal = true) override;
    void ShowMissingResourcesPopup(CurrencyType currencyType, Currency valueDifference);

private:
    IPopupManager& _popupManager;
    ICurrenciesManager& _currenciesManager;
    OpenMarketAction _openCombinedMarketPopupAction;
};

}  // namespace Tidewater
