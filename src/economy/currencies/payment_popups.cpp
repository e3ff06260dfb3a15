/*
 * Fills the two popups when they start. MissingResourcesPopup picks its buttons, texts and icon
 * from the currency, the missing amount and whether the market is open; PaymentSuccessPopup plays
 * a sound and waits for OK.
 */
#include "economy/currencies/payment_popups.h"

#include "platform/runtime/format.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_POPUP(MissingResourcesPopup, [](PopupSample&) { return MissingResourcesPopupData{.ValueDifference = 25}; });
REGISTER_POPUP(PaymentSuccessPopup);

void MissingResourcesPopup::StartUp() {
    const MissingResourcesPopupData& data = Data();
    Require<Button>("OpenMarketButton").SetOnClick(Bind([this] {
        Data().OpenMarketAction();
        Close();
    }));
    BindButton("OkButton", Bind(&Popup::Close));
    // Exactly one of the two buttons shows. The market one needs both an action to run and a
    // market that is not open yet; otherwise OK is the way out.
    const bool leadsToMarket = !data.IsInMarket && data.OpenMarketAction;
    Require("OpenMarketButton").SetActive(leadsToMarket);
    Require("OkButton").SetActive(!leadsToMarket);
    SetText("Title", Translate(data.IsInMarket ? "MissingResources_Popup_Title2" : "MissingResources_Popup_Title1"));

    // Two labels, because each has its own currency for <sprite=0>.
    const bool isSoft = data.CurrencyType == CurrencyType::SoftCurrency;
    Require("SoftCurrencyDescription").SetActive(isSoft);
    Require("HardCurrencyDescription").SetActive(!isSoft);
    SetSprite("Picture/Icon", isSoft ? "Icons/Coins" : "Icons/Crystals");
    // The whole-number amount picks the wording for the count, and GetCoinsText supplies the
    // figure put into it. In the market the text takes no amount.
    SetText(isSoft ? "SoftCurrencyDescription" : "HardCurrencyDescription",
            data.IsInMarket
                ? Translate("MissingResources_Popup_Description2")
                : Format(TranslateCount("MissingResources_Popup_Description1", data.ValueDifference.ToInt()),
                         data.ValueDifference.GetCoinsText()));
}

void PaymentSuccessPopup::StartUp() {
    if (_soundManager) _soundManager->PlaySfx(SfxText::PaymentSuccess);
    BindButton("OkButton", Bind(&Popup::Close));
}

}  // namespace Tidewater
