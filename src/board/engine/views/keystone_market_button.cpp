/*
 * Ties one buy button to a unit's price and a live balance. Init stores its sources and subscribes
 * to the balance, SetData picks the unit and asks for its price, and UpdateView compares price and
 * balance after either changes. Init has to run before SetData, which uses the stored assets and
 * price function.
 */
#include "board/engine/views/keystone_market_button.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {

REGISTER_COMPONENT(KeystoneMarketButton);

void KeystoneMarketButton::Awake() {
    _theButton = &Require<TheButton>();
}

void KeystoneMarketButton::Init(ISoundManager& soundManager, const IItemViewAssetsManager& assets,
                                const IUpdatingValue<Currency>& currentCurrency,
                                Fn<Currency(UnitType, int)> getUnitPrice,
                                Fn<void(UnitType, int, const Currency&)> onBuyAction) {
    _assets = &assets;
    _currentCurrency = &currentCurrency;
    _getUnitPrice = std::move(getUnitPrice);
    _theButton->Init(TheButton::State::Disabled, soundManager, Bind([this, onBuyAction] {
                         // A tap before SetData has no price to pass on, and a tap on a Disabled
                         // button buys nothing.
                         if (_price && _theButton->CurrentState() == TheButton::State::Default) {
                             onBuyAction(_unitType, _level, *_price);
                         }
                     }));
    currentCurrency.Subscribe(Bind(&KeystoneMarketButton::UpdateView));
}

void KeystoneMarketButton::SetData(UnitType unitType, int level) {
    _unitType = unitType;
    _level = level;
    Require<Image>("UnitImage").SetSprite(_assets->GetSprite(unitType, level));
    _price = _getUnitPrice(unitType, level);
    UpdateView();
}

void KeystoneMarketButton::UpdateView() {
    // The balance can change before SetData has run, when there is no price to compare or print.
    if (!_price) return;
    // A balance equal to the price is enough.
    _theButton->SetState(*_price <= _currentCurrency->Value() ? TheButton::State::Default : TheButton::State::Disabled);
    for (Label* label : GetNode().GetComponentsInChildren<Label>()) {
        label->SetText("<size=35><sprite=0></size>" + _price->GetCoinsText(CoinTextureType::None));
    }
}

}  // namespace Tidewater
