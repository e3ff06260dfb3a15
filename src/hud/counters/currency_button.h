// A balance that can be tapped. Its button, counter and receiver are the first of each on or under its node.
#pragma once

#include "hud/counters/currency_counter.h"

namespace Platform {
class Button;
}

namespace Tidewater {

class FlowAnimationReceiver;

class CurrencyButton : public Component {
public:
    void Init(const IUpdatingValue<Currency>& targetCurrency, CurrencyType currencyType, Callback onButtonPressed);
    void Dispose() { Text().Dispose(); }

    CurrencyType GetCurrencyType() const { return _currencyType; }
    Tidewater::FlowAnimationReceiver& FlowAnimationReceiver() const;
    CurrencyCounter& Text() const;
    Button& InnerButton() const;

private:
    CurrencyType _currencyType = CurrencyType::HardCurrency;
};

}  // namespace Tidewater
