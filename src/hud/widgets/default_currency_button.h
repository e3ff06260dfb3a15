// A balance on the HUD. Its "Plus" shows, and a tap opens the shop, once there is a shop to go to.
#pragma once

#include "hud/counters/currency_button.h"

namespace Tidewater {

class ICombinedMarketManager;
class ICurrenciesManager;

class DefaultCurrencyButton final : public CurrencyButton {
public:
    void Init(const ICurrenciesManager& currenciesManager, const ICombinedMarketManager& combinedMarketManager,
              CurrencyType currencyType, Callback onButtonPressed);
    Currency DataValue() const;

private:
    void Awake() override { _plusSceneObject = &Require("Plus"); }
    void CheckButtonActivity();

    Node* _plusSceneObject = nullptr;
    const ICurrenciesManager* _currenciesManager = nullptr;
    const ICombinedMarketManager* _combinedMarketManager = nullptr;
};

}  // namespace Tidewater
