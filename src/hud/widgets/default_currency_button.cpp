/*
 * Ties a currency balance to the shop: the plus and the button's response to touch follow whether
 * the market feature is active. Init checks that state once and again on each change, while the
 * base class handles the balance and the press.
 */
#include "hud/widgets/default_currency_button.h"

#include "economy/currencies/currencies_manager.h"
#include "economy/market/combined_market_manager.h"
#include "platform/widgets/button.h"

namespace Tidewater {

REGISTER_COMPONENT(DefaultCurrencyButton);

void DefaultCurrencyButton::Init(const ICurrenciesManager& currenciesManager,
                                 const ICombinedMarketManager& combinedMarketManager, CurrencyType currencyType,
                                 Callback onButtonPressed) {
    // Only pointers are kept, so both managers must outlive this button. They are set before
    // CheckButtonActivity, which reads one of them.
    _currenciesManager = &currenciesManager;
    _combinedMarketManager = &combinedMarketManager;
    combinedMarketManager.IsFeatureActive().Subscribe(Bind(&DefaultCurrencyButton::CheckButtonActivity));
    CheckButtonActivity();
    CurrencyButton::Init(currenciesManager.Balance(currencyType), currencyType, std::move(onButtonPressed));
}

Currency DefaultCurrencyButton::DataValue() const {
    // Read afresh from the manager on each call, so Init must have run.
    return _currenciesManager->Balance(GetCurrencyType()).Value();
}

// Without a shop the balance takes no touch, so that it does not press in and click for nothing.
void DefaultCurrencyButton::CheckButtonActivity() {
    const bool hasShop = _combinedMarketManager->IsFeatureActive().Value();
    _plusSceneObject->SetActive(hasShop);
    InnerButton().SetInteractable(hasShop);
}

}  // namespace Tidewater
