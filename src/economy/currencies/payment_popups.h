// The popups of paying: what the player lacks for a price, and a payment that went through.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/elements/currency_type.h"
#include "ui/popups/popup.h"

namespace Tidewater {

struct MissingResourcesPopupData : BasePopupData {
    Tidewater::CurrencyType CurrencyType = CurrencyType::HardCurrency;
    Callback OpenMarketAction;
    // The shop is open already, so there is nowhere to send the player.
    bool IsInMarket = false;
    // What is missing.
    Currency ValueDifference;
};

class MissingResourcesPopup final : public PopupWith<MissingResourcesPopupData> {
    void StartUp() override;
};

class PaymentSuccessPopup final : public Popup {
    void StartUp() override;
};

}  // namespace Tidewater
