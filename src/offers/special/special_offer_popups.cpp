/*
 * Fills the special offers' popups with packs and carries a purchase from a panel back to the
 * offer's manager. Each kind turns its bundle into packs with titles; ShowPacks puts these into
 * panels, and InitPanel gives a panel its product, remaining count and callbacks. A successful
 * purchase goes through PurchaseCallback to OnBuySuccess, which reports it, reads the counts again
 * and ends the offer once nothing shown is left. Bought counts go by the shown position, not by
 * the pack's place in its bundle.
 */
#include "offers/special/special_offer_popups.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "economy/ads/monetization_manager.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/special/special_offers_manager.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/scene/template.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

std::string Translate(const std::string& key) {
    return CommonLocalizationManager::GetTranslation(key);
}

AnyPopupData Sample(PopupSample& game, SpecialOfferType type) {
    return game.Get<SpecialOffersManager>().GetManagerByType(type).MakePopupData();
}

// The same offer with another of the shipped bundles, each of which has a look of its own.
template <class Data>
AnyPopupData BundleSample(PopupSample& game, SpecialOfferType type, int bundle) {
    // Only the bundle is exchanged; the rest, such as the packs bought, stays as the manager gave
    // it. The container is handed to game.Keep because the bundle comes from it and is used after
    // this function returns.
    AnyPopupData data = Sample(game, type);
    const auto& offers = game.Keep(std::make_shared<OfferItemsDataContainer>(OfferItemsDataContainer::Load()));
    offers->Init(*data.As<Data>()->RemoteConfigData);
    if constexpr (std::is_same_v<Data, RemoteOfferPopupData>) {
        data.As<Data>()->OfferPacksBundleItem = offers->GetRemoteOffer(bundle);
    } else {
        data.As<Data>()->OfferPacksBundleBaseItem = offers->GetConversionOffer(bundle);
    }
    return data;
}

// After a player's first purchases of the offer: no discount any more, one pack bought once and another sold out.
// The conversion offer has no such state: each of its bundles is one pack, and any purchase ends it for good.
AnyPopupData BoughtSample(PopupSample& game, SpecialOfferType type) {
    AnyPopupData data = Sample(game, type);
    auto& base = *data.As<SpecialOfferBasePopupData>();
    SpecialOfferBaseDataSaveFormat offer = base.OfferData->ToSaveFormat();
    // With OffersCount 3, position 0 has 2 left, position 1 has none and its panel is hidden, and
    // position 2, which the list does not reach, still has 3. The manager's own data stays
    // unchanged.
    offer.BoughtOffers = {1, base.OffersCount};
    base.OfferData = game.Keep(std::make_shared<SpecialOfferBaseData>(offer)).get();
    base.HasAnyBoughtOffer = true;
    return data;
}

}  // namespace

void SpecialOfferBasePopup::Awake() {
    Popup::Awake();
    _panelContainer = &Require("Panels");
}

void SpecialOfferBasePopup::StartUp() {
    BindButton("CloseButton", Bind([this] { Close(); }));
    SetItemsView();
}

// Panels beyond the shown count are disposed too, since _panels keeps them. The ad is requested
// when there is both popup data and a monetization manager.
void SpecialOfferBasePopup::Dispose() {
    Popup::Dispose();
    for (SpecialOfferPanelItem* panel : _panels) panel->Dispose();
    if (_singlePanel) _singlePanel->Dispose();
    const auto* data = GetPopupData<SpecialOfferBasePopupData>();
    if (IMonetizationManager* ads = data ? data->MonetizationManager : nullptr) {
        StartFlow(ads->GetInterstitialCommand({}, "PopupClose", true, false));
    }
}

// BoughtOffers may be shorter than the row of panels, and a missing entry means nothing bought:
// with OffersCount 3 and {1}, position 0 has 2 left and position 1 has 3. Callers compare with 1,
// so a negative result also reads as sold out.
int SpecialOfferBasePopup::PacksLeft(int position) const {
    const auto& bought = BaseData().OfferData->BoughtOffers;
    const int count = position < static_cast<int>(bought.size()) ? bought[position] : 0;
    return BaseData().OffersCount - count;
}

std::string SpecialOfferBasePopup::GetProductId(const OfferPackBaseItem& pack, int position) const {
    const SpecialOfferBasePopupData& data = BaseData();
    if (const auto* named = dynamic_cast<const OfferPackItem*>(&pack)) {
        return data.HasAnyBoughtOffer || named->ProductIdDiscounted.empty() ? named->ProductId
                                                                            : named->ProductIdDiscounted;
    }
    // A pack that names no product takes one by position. At price point 2, position 1 is the
    // prosperous pack after a purchase; before one, the discounted option ignores the price point
    // and gives the discounted comfort pack. A position above 2 throws.
    const auto& option =
        data.SmartOffersDataContainer->GetActualOfferOption(data.OfferData->OffersPricePoint, !data.HasAnyBoughtOffer);
    return option.PricePoints.at(position);
}

// hasAnyBought sets only how the discount is shown. The product is chosen from the popup data's
// own flag, so the two can differ.
void SpecialOfferBasePopup::InitPanel(SpecialOfferPanelItem& panel, const ShownPack& shown, int position,
                                      bool hasAnyBought, bool isSoftTypeChanged) {
    const SpecialOfferBasePopupData& data = BaseData();
    const std::string productId = GetProductId(*shown.pack, position);
    panel.Init(
        {
            .SoundManager = *data.SoundManager,
            .PurchaseManager = *data.PurchaseManager,
            .ItemViewAssetsManager = *data.ElementViewAssetsManager,
            .OpenInfoPopup = data.OpenInfoPopup,
            .BundleName = shown.title,
            .Index = position,
            .OfferPackItem = shown.pack,
            .RefreshingTimeText = *data.RefreshingTimeText,
            .OfferId = productId,
            .Callback = Bind(&SpecialOfferBasePopup::PurchaseCallback),
            // The loader shows while the store has the purchase.
            .SetLoaderVisibility = Bind([this, position, productId](bool isVisible) {
                // The popup data is read again when the loader changes, not kept from InitPanel.
                // The manager notes the position and product as under way before the loader
                // appears, and clears the note before it goes.
                const SpecialOfferBasePopupData& data = BaseData();
                if (isVisible && data.OnPurchaseStarted) data.OnPurchaseStarted(position, productId);
                if (!isVisible && data.OnPurchaseAnswered) data.OnPurchaseAnswered();
                SetLoaderVisibility(isVisible);
            }),
            .IsSoftTypeChanged = isSoftTypeChanged,
        },
        {.RemoteConfigData = *data.RemoteConfigData,
         .PacksLeftCount = PacksLeft(position),
         .HasAnyBoughtOffer = hasAnyBought});
}

// Panels are reused between calls. All are hidden first and Init shows those with packs left, so a
// shorter list leaves no old panel visible. _shownCount tells OnBuySuccess how many positions
// count.
void SpecialOfferBasePopup::ShowPacks(const std::vector<ShownPack>& packs, bool hasAnyBought, bool isSoftTypeChanged) {
    for (SpecialOfferPanelItem* panel : _panels) panel->SetActive(false);
    _shownCount = static_cast<int>(packs.size());
    for (size_t position = 0; position < packs.size(); ++position) {
        if (position == _panels.size()) {
            _panels.push_back(&Instantiate<SpecialOfferPanelItem>(_panelTemplate, _panelContainer));
        }
        InitPanel(*_panels[position], packs[position], static_cast<int>(position), hasAnyBought, isSoftTypeChanged);
    }
}

void SpecialOfferBasePopup::PurchaseCallback(const OfferPackBaseItem& pack, int position, bool success,
                                             const ICommonProductData* product) {
    if (success) OnBuySuccess(pack, position, product);
}

void SpecialOfferBasePopup::OnBuySuccess(const OfferPackBaseItem& pack, int position,
                                         const ICommonProductData* productData) {
    // The report comes first because PacksLeft reads the counts from the offer's data, which has
    // to include this purchase by then.
    BaseData().OnPaymentSuccess(pack, position, productData);
    _panels.at(position)->OnPackCountChanged(PacksLeft(position), false);
    bool anyLeft = false;
    // Panels beyond _shownCount belong to an earlier, longer list and must not keep the offer
    // alive.
    for (int shown = 0; shown < _shownCount; ++shown) anyLeft = anyLeft || PacksLeft(shown) >= 1;
    if (!anyLeft) {
        BaseData().OnOfferExpired();
        CloseWithSound();
    }
}

void SpecialOfferMultipleTypePopup::Awake() {
    SpecialOfferBasePopup::Awake();
    _singleOfferContainer = &Require("SingleOffer");
    _multipleOffersContainer = &Require("Panels");
    _singlePanel = &Require<SpecialOfferPanelItem>("SingleOffer/Panel");
}

// Scenario B alone gives the single pack. The answer is not stored: SetItemsView and OnBuySuccess
// each ask, and must get the same one while the popup is open.
bool SpecialOfferMultipleTypePopup::IsSingleView() const {
    return BaseData().RemoteConfigData->GetData(RemoteConfigDataCustomKey::SmartOfferType).GetAbScenario() ==
           AbTestScenario::B;
}

void SpecialOfferMultipleTypePopup::SetItemsView() {
    const bool isSingle = IsSingleView();
    _singleOfferContainer->SetActive(isSingle);
    _multipleOffersContainer->SetActive(!isSingle);
    isSingle ? SetOneOfferView() : SetOfferItems();
}

void SpecialOfferMultipleTypePopup::OnBuySuccess(const OfferPackBaseItem& pack, int position,
                                                 const ICommonProductData* productData) {
    if (!IsSingleView()) return SpecialOfferBasePopup::OnBuySuccess(pack, position, productData);
    // The single panel is not in _panels, so the base version's lookup by position would not find
    // it. One pack is on show, and its selling out ends the offer whatever the other positions
    // have left.
    BaseData().OnPaymentSuccess(pack, position, productData);
    _singlePanel->OnPackCountChanged(PacksLeft(position), false);
    if (PacksLeft(position) < 1) {
        BaseData().OnOfferExpired();
        CloseWithSound();
    }
}

void SpecialOfferMultipleTypePopup::ShowSmartPacks(const GeneratorOfferBundle& bundle,
                                                   const Fn<std::string(int)>& title) {
    // The price point slides a window of three over the bundle: at 2, packs 2, 3 and 4 appear at
    // positions 0, 1 and 2. A bundle that ends sooner gives fewer panels. Titles take the index in
    // the bundle.
    const int first = BaseData().OfferData->OffersPricePoint;
    std::vector<ShownPack> packs;
    for (int index = first; index < first + 3 && index < static_cast<int>(bundle.OfferPackItems.size()); ++index) {
        packs.push_back({bundle.OfferPackItems[index], title(index)});
    }
    ShowPacks(packs, BaseData().HasAnyBoughtOffer);
}

void SpecialOfferMultipleTypePopup::ShowSmartSinglePack(const GeneratorOfferBundle& bundle,
                                                        const Fn<std::string(int)>& title) {
    // The middle pack of the list view's three: price point 2 gives pack 3. It is set up at
    // position 1, its place in that list, so both views use the same product and bought count.
    const int index = BaseData().OfferData->OffersPricePoint + 1;
    if (index >= static_cast<int>(bundle.OfferPackItems.size())) return;
    InitPanel(*_singlePanel, {bundle.OfferPackItems[index], title(index)}, 1, BaseData().HasAnyBoughtOffer, false);
}

// The index is the pack's place in the bundle, so pack 3 uses Offers/SmartOffer_Pack3. The
// bundle's translated name is passed to that text as its argument.
std::string GeneratorOfferPopup::Title(int index) const {
    const auto& bundle = *GetPopupData<GeneratorOfferPopupData>()->OfferPacksBundleItem;
    return Format(Translate("Offers/SmartOffer_Pack" + ToString(index)), Translate("Offers/" + bundle.LocalizationKey));
}

void GeneratorOfferPopup::SetOfferItems() {
    ShowSmartPacks(*GetPopupData<GeneratorOfferPopupData>()->OfferPacksBundleItem,
                   Bind([this](int index) { return Title(index); }));
}

void GeneratorOfferPopup::SetOneOfferView() {
    ShowSmartSinglePack(*GetPopupData<GeneratorOfferPopupData>()->OfferPacksBundleItem,
                        Bind([this](int index) { return Title(index); }));
}

std::string ActiveTasksOfferPopup::Title(int index) const {
    const auto& bundle = *GetPopupData<ActiveTasksOfferPopupData>()->OfferPacksBundleItem;
    return Translate("Offers/" + bundle.LocalizationKey + ToString(index));
}

void ActiveTasksOfferPopup::SetOfferItems() {
    ShowSmartPacks(*GetPopupData<ActiveTasksOfferPopupData>()->OfferPacksBundleItem,
                   Bind([this](int index) { return Title(index); }));
}

void ActiveTasksOfferPopup::SetOneOfferView() {
    ShowSmartSinglePack(*GetPopupData<ActiveTasksOfferPopupData>()->OfferPacksBundleItem,
                        Bind([this](int index) { return Title(index); }));
}

void ConversionOfferPopup::Awake() {
    SpecialOfferBasePopup::Awake();
    _characterImage = &Require<Image>("Character");
}

void ConversionOfferPopup::SetOfferItems() {
    const auto& bundle = *GetPopupData<ConversionOfferPopupData>()->OfferPacksBundleBaseItem;
    // The text's number is one below the bundle's id: bundle 2 takes SO_Conversion1, and its packs
    // share that title.
    const std::string title = Translate("Offers/SO_Conversion" + ToString(bundle.ID - 1));
    std::vector<ShownPack> packs;
    for (const auto& pack : bundle.OfferPackItems) packs.push_back({pack, title});
    // True hides the badge whether or not the player has bought, as a panel holds its badge for
    // one who never did.
    ShowPacks(packs, true);
    // The sprite is also one below the id, held within the list: with three sprites, id 5 takes
    // sprite 2 and id 0 takes sprite 0. The list needs at least one sprite.
    const int sprite = std::clamp(bundle.ID - 1, 0, static_cast<int>(_characterSprites.size()) - 1);
    _characterImage->SetSprite(_characterSprites[sprite]);
    _characterImage->SetNativeSize();
}

void EnergyOfferPopup::SetOfferItems() {
    const auto& bundle = *GetPopupData<EnergyOfferPopupData>()->OfferPacksBundleBaseItem;
    std::vector<ShownPack> packs;
    for (size_t i = 0; i < bundle.OfferPackItems.size(); ++i) {
        packs.push_back({bundle.OfferPackItems[i], Translate("Offers/SO_Energy" + ToString(i))});
    }
    // Each panel tells of the product that it sells: the discounted one until the player's first purchase, and the
    // ordinary one, without a discount, after it.
    ShowPacks(packs, BaseData().HasAnyBoughtOffer);
}

void RemoteOfferPopup::SetOfferItems() {
    const auto& bundle = *GetPopupData<RemoteOfferPopupData>()->OfferPacksBundleItem;
    // An id without a look of its own takes that of ids 1 and 3.
    const std::string panelTemplate = bundle.ID == 2   ? "Offers/SpecialOfferBonusPanel"
                                      : bundle.ID == 4 ? "Offers/SpecialOfferEnergyPanel"
                                                       : "Offers/SpecialOfferPanel";
    // Panels made from another template cannot be reused. They are destroyed and the list emptied,
    // so that ShowPacks makes new ones; with the same template the old panels stay and are filled
    // again.
    if (panelTemplate != _panelTemplate) {
        for (SpecialOfferPanelItem* panel : _panels) panel->GetNode().Destroy();
        _panels.clear();
        _panelTemplate = panelTemplate;
    }
    std::vector<ShownPack> packs;
    for (size_t i = 0; i < bundle.OfferPackItems.size(); ++i) {
        packs.push_back({bundle.OfferPackItems[i], Translate("Offers/" + bundle.LocalizationKey + ToString(i))});
    }
    // As the energy offer's: each panel tells of the product that it sells.
    ShowPacks(packs, BaseData().HasAnyBoughtOffer, bundle.ID == 2);
}

REGISTER_POPUP(GeneratorOfferPopup, [](PopupSample& game) { return Sample(game, SpecialOfferType::Generator); });
REGISTER_POPUP(ActiveTasksOfferPopup, [](PopupSample& game) { return Sample(game, SpecialOfferType::ActiveTask); });
REGISTER_POPUP(ConversionOfferPopup, [](PopupSample& game) { return Sample(game, SpecialOfferType::Conversion); });
REGISTER_POPUP(EnergyOfferPopup, [](PopupSample& game) { return Sample(game, SpecialOfferType::Energy); });
REGISTER_POPUP(RemoteOfferPopup, [](PopupSample& game) { return Sample(game, SpecialOfferType::Remote); });
REGISTER_POPUP_STATE(GeneratorOfferPopup, Bought,
                     [](PopupSample& game) { return BoughtSample(game, SpecialOfferType::Generator); });
REGISTER_POPUP_STATE(ActiveTasksOfferPopup, Bought,
                     [](PopupSample& game) { return BoughtSample(game, SpecialOfferType::ActiveTask); });
REGISTER_POPUP_STATE(EnergyOfferPopup, Bought,
                     [](PopupSample& game) { return BoughtSample(game, SpecialOfferType::Energy); });
REGISTER_POPUP_STATE(RemoteOfferPopup, Bought,
                     [](PopupSample& game) { return BoughtSample(game, SpecialOfferType::Remote); });
// Ids 2 and 4 are the remote bundles with panel templates of their own; the plain sample shows
// whichever bundle is current.
REGISTER_POPUP_STATE(RemoteOfferPopup, Bonus, [](PopupSample& game) {
    return BundleSample<RemoteOfferPopupData>(game, SpecialOfferType::Remote, 2);
});
REGISTER_POPUP_STATE(RemoteOfferPopup, Energy, [](PopupSample& game) {
    return BundleSample<RemoteOfferPopupData>(game, SpecialOfferType::Remote, 4);
});
// Bundles 2 and 3 differ from the first in their title and, given enough sprites, in the
// character.
REGISTER_POPUP_STATE(ConversionOfferPopup, Second, [](PopupSample& game) {
    return BundleSample<ConversionOfferPopupData>(game, SpecialOfferType::Conversion, 2);
});
REGISTER_POPUP_STATE(ConversionOfferPopup, Third, [](PopupSample& game) {
    return BundleSample<ConversionOfferPopupData>(game, SpecialOfferType::Conversion, 3);
});

}  // namespace Tidewater
