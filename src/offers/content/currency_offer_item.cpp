/*
 * Fills one currency or energy slot of an offer panel. Awake finds the picture and the label and
 * loads the sprite lists, so it has to run before either SetItemView. Both overloads store the
 * count even when the slot stays hidden, since the panel reads it back for its reward report.
 */
#include "offers/content/currency_offer_item.h"

#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/storage/settings.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(CurrencyOfferItem);

CurrencySpritesContainer CurrencySpritesContainer::Load() {
    return LoadSettings<CurrencySpritesContainer>("CurrencySpritesContainer");
}

const std::string& CurrencySpritesContainer::GetCurrencySprite(CurrencyType currencyType, int amount) const {
    // Any currency other than SoftCurrency takes its picture from the crystal list.
    const auto& images = currencyType == CurrencyType::SoftCurrency ? _coinImages : _crystalImages;
    if (images.empty()) throw std::out_of_range("currencyType");
    // The list must ascend by Amount for this to find the nearest pile. With piles of 100, 500 and
    // 1000, an amount of 100 gets the 500 picture because the comparison is strict, and 1000 falls
    // through to the last one.
    const auto found =
        std::ranges::find_if(images, [amount](const CurrencyImageItem& item) { return item.Amount > amount; });
    return found == images.end() ? images.back().Sprite : found->Sprite;
}

void CurrencyOfferItem::Load(const Json& properties) {
    ReadProperty(properties, "drawn", _isDrawn);
}

void CurrencyOfferItem::Awake() {
    _sprites = CurrencySpritesContainer::Load();
    _image = &Require<Image>("Icon");
    _text = &Require<Label>("Label");
}

void CurrencyOfferItem::SetItemView(const Currency& amount) {
    _count = amount;
    SetActive(_isDrawn && amount > 0);
    _text->SetText("+" + amount.GetCoinsText(CoinTextureType::None));
}

void CurrencyOfferItem::SetItemView(const CurrencyProductData* entry) {
    _text->SetText("");
    SetActive(_isDrawn && entry != nullptr);
    // Without an entry the count goes back to 0, so that a reused slot does not report the amount
    // of the pack before.
    _count = entry ? Currency(entry->Count) : Currency(0);
    if (!entry) return;
    _image->SetSprite(_sprites.GetCurrencySprite(entry->CurrencyType, entry->Count));
    _text->SetText("+" + _count.GetCoinsText(CoinTextureType::None));
}

}  // namespace Tidewater
