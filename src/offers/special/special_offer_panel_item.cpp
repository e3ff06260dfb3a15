#include "offers/special/special_offer_panel_item.h"

#include <cmath>

#include "core/commands/flow.h"
#include "offers/content/special_offer_reward_item.h"
#include "platform/hosted/money.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"

namespace Tidewater {

REGISTER_COMPONENT(SpecialOfferPanelItem);

namespace {

constexpr const char* kDefaultBadgeText = "-50%";

}  // namespace

void SpecialOfferPanelItem::Awake() {
    OfferPanelBaseItem::Awake();
    _packsLeftText = &Require<Label>("PacksLeft");
    _discountBadge = &Require("DiscountBadge");
    _discountBadgeText = &Require<Label>("DiscountBadge/Label");
    _originalPriceText = &Require<Label>("OriginalPrice");
    _specialOfferRewardItems = GetNode().GetComponentsInChildren<SpecialOfferRewardItem>();
}

void SpecialOfferPanelItem::Init(OfferPanelInitData data, SpecialOfferPanelInitData special) {
    _purchaseManager = &data.PurchaseManager;
    const std::string offerId = data.OfferId;
    OfferPanelBaseItem::Init(std::move(data));
    // Until a discount of the pack's own says otherwise, the badge that a player who never paid sees is the default.
    _isBadgeHeld = !special.HasAnyBoughtOffer;
    _discountBadge->SetActive(_isBadgeHeld);
    _discountBadgeText->SetText(kDefaultBadgeText);
    _originalPriceText->GetNode().SetActive(false);
    for (SpecialOfferRewardItem* item : _specialOfferRewardItems) item->TryEnableOriginalCurrencyText("", false);

    const OfferPackBaseItem& pack = CurrentOfferPack();
    const ProductData* discounted = pack.GetProductData(ProductType::Discounted);
    const ProductData* price =
        discounted && !special.HasAnyBoughtOffer ? discounted : pack.GetProductData(ProductType::Ordinary);
    // A pack that shows no discount still shows what is left of it, and its countdown.
    if (price && price->PercentDiscount >= 1) {
        ProductData shown = *price;
        if (shown.ProductId.empty()) shown.ProductId = offerId;
        ShowDiscount(shown, special.RemoteConfigData);
    }
    OnPackCountChanged(special.PacksLeftCount, true);
    SetTimerVisibility(
        special.RemoteConfigData.GetData(RemoteConfigDataCustomKey::SpecialOfferTimerView).GetAbScenario() ==
        AbTestScenario::A);
}

void SpecialOfferPanelItem::ShowDiscount(const ProductData& price, const IRemoteConfigData& remoteConfigData) {
    const AbTestScenario scenario =
        remoteConfigData.GetData(RemoteConfigDataCustomKey::SpecialOffersStrikethrough).GetAbScenario();
    switch (scenario) {
        case AbTestScenario::A: ShowMadeUpPrice(price); break;
        case AbTestScenario::B: {
            const OfferPackBaseItem& pack = CurrentOfferPack();
            for (SpecialOfferRewardItem* item : _specialOfferRewardItems) {
                int amount = 0;
                if (item->Type() == SpecialOfferRewardItemType::SoftCurrency) {
                    amount = pack.GetCurrencyCount(CurrencyType::SoftCurrency);
                } else if (item->Type() == SpecialOfferRewardItemType::HardCurrency) {
                    amount = pack.GetCurrencyCount(CurrencyType::HardCurrency);
                }
                // The former amount, in tens: a half goes to the even neighbour.
                const double original = std::nearbyint(amount * 10.0 / (price.PercentDiscount + 100)) * 10;
                const bool isCurrency = item->Type() == SpecialOfferRewardItemType::SoftCurrency ||
                                        item->Type() == SpecialOfferRewardItemType::HardCurrency;
                item->TryEnableOriginalCurrencyText(Format("+{0}", static_cast<int64_t>(original)), isCurrency);
            }
            _discountBadge->SetActive(false);
            break;
        }
        // A scenario that this experiment does not have shows the shipped badge, and the offer still sells.
        default:
            _discountBadgeText->SetText(kDefaultBadgeText);
            _discountBadge->SetActive(_isBadgeHeld);
            break;
    }
}

void SpecialOfferPanelItem::ShowMadeUpPrice(const ProductData& price) {
    // A price higher by the percent, with one decimal and then a 9: 4.99 at 50 % shows as $7.59.
    const Decimal real = _purchaseManager->GetProductPriceById(price.ProductId);
    const int64_t percent = price.PercentDiscount;
    const Decimal madeUp{real.units * (percent + 100), real.scale + 2};
    const Decimal shown = madeUp.Rescaled(1);
    _originalPriceText->SetText("$" + shown.ToInvariantText() + "9");
    _originalPriceText->GetNode().SetActive(true);
    // 100 - price x 100 / made-up price, to the nearest whole number and a half to the even one.
    const double off = 100.0 * static_cast<double>(percent) / static_cast<double>(percent + 100);
    _discountBadgeText->SetText(Format("-{0}%", static_cast<int>(std::nearbyint(off))));
    _discountBadge->SetActive(_isBadgeHeld);
}

void SpecialOfferPanelItem::OnPackCountChanged(int packsLeftCount, bool isForce) {
    _packsLeftText->SetText(Format(TranslateCount("SpecialOffer_PacksLeft", packsLeftCount), packsLeftCount));
    if (packsLeftCount >= 1 || isForce) {
        SetActive(packsLeftCount >= 1);
        return;
    }
    StartFlow(HideItem());
}

}  // namespace Tidewater
