/*
 * Joins a button, a balance counter and a receiver into one control, looking the parts up whenever
 * they are asked for instead of storing them.
 */
#include "hud/counters/currency_button.h"

#include "platform/widgets/button.h"
#include "ui/widgets/flow_animation_receiver.h"
#include "ui/widgets/require_part.h"

namespace Tidewater {

REGISTER_COMPONENT(CurrencyButton);

void CurrencyButton::Init(const IUpdatingValue<Currency>& targetCurrency, CurrencyType currencyType,
                          Callback onButtonPressed) {
    Text().Init(targetCurrency);
    _currencyType = currencyType;
    InnerButton().SetOnClick(std::move(onButtonPressed));
}

FlowAnimationReceiver& CurrencyButton::FlowAnimationReceiver() const {
    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    return RequirePart<Tidewater::FlowAnimationReceiver>(GetNode());
}

CurrencyCounter& CurrencyButton::Text() const {
    return RequirePart<CurrencyCounter>(GetNode());
}

Button& CurrencyButton::InnerButton() const {
    return RequirePart<Button>(GetNode());
}

}  // namespace Tidewater
