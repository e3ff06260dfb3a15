// The slot of a currency or of energy on an offer's panel: a picture ("Icon") that grows with the amount, and "+1,200"
// ("Label"). It is shown only with something to give, and never where the template says "drawn": false (a panel whose
// coin slot shows the crystals keeps its crystal slot for the count, not to show the same crystals twice).
#pragma once

#include <string>
#include <vector>

#include "board/engine/elements/currency.h"
#include "offers/content/offer_pack_item.h"
#include "platform/scene/component.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

struct CurrencyImageItem {
    int Amount = 0;
    std::string Sprite;
};
BOOST_DESCRIBE_STRUCT(CurrencyImageItem, (), (Amount, Sprite))

// The piles of coins and crystals, from the smallest up: assets/settings/CurrencySpritesContainer.json.
struct CurrencySpritesContainer {
    static CurrencySpritesContainer Load();

    // The first pile of more than the amount, or else the largest.
    const std::string& GetCurrencySprite(CurrencyType currencyType, int amount) const;

    std::vector<CurrencyImageItem> _coinImages;
    std::vector<CurrencyImageItem> _crystalImages;
};
BOOST_DESCRIBE_STRUCT(CurrencySpritesContainer, (), (_coinImages, _crystalImages))

class CurrencyOfferItem final : public Component {
public:
    // Energy, with the picture that the template gives.
    void SetItemView(const Currency& amount);
    void SetItemView(const CurrencyProductData* entry);
    const Currency& Count() const { return _count; }

private:
    void Load(const Json& properties) override;
    void Awake() override;

    CurrencySpritesContainer _sprites;
    Image* _image = nullptr;
    Label* _text = nullptr;
    Currency _count;
    bool _isDrawn = true;
};

}  // namespace Tidewater
