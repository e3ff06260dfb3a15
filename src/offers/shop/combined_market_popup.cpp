/*
 * Builds the shop's scrolling tab from the data the popup is given and takes it down again. Init
 * gives the panels their data, then sorts the visible ones, hides those the caller does not allow
 * and scrolls to the requested one; each step relies on the result of the one before. Panels are
 * found among the scroll content's children and told apart by their class. While the tab lives, a
 * restart of the flash sales renews that single panel in place.
 */
#include "offers/shop/combined_market_popup.h"

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/ads/monetization_manager.h"
#include "economy/energy/energy_panel_item.h"
#include "economy/market/combined_market_data_manager.h"
#include "economy/market/currency_market_manager.h"
#include "offers/limited_time/limited_time_offer_panel.h"
#include "offers/shop/combined_market_manager.h"
#include "offers/shop/currency_market_panel.h"
#include "offers/shop/daily_deals_panel.h"
#include "offers/shop/flash_sale_data.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/shop/flash_sale_panel.h"
#include "offers/shop/market_boxes_panel.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {

namespace {

// The shop as a player meets it once the flash sale runs: its six items drawn, and the shop scrolled to a panel.
CombinedMarketPopupData ShopSample(PopupSample& game, std::optional<CombinedPopupType> panel) {
    auto& flashSale = game.Get<FlashSaleDataManager>();
    // Sales that are already drawn are kept, so several samples of one game show the same items.
    if (flashSale.Data().FlashSales.empty()) flashSale.UpdateFlashSales();
    return game.Get<CombinedMarketManager>().GetCombinedMarketPopupData(panel);
}

}  // namespace

REGISTER_POPUP(CombinedMarketPopup, [](PopupSample& game) { return ShopSample(game, std::nullopt); });
REGISTER_POPUP_STATE(CombinedMarketPopup, FlashSale,
                     [](PopupSample& game) { return ShopSample(game, CombinedPopupType::FlashSale); });
REGISTER_POPUP_STATE(CombinedMarketPopup, Currencies,
                     [](PopupSample& game) { return ShopSample(game, CombinedPopupType::HardCurrencyMarket); });
// After two refills today: the refill costs more, and says when its price falls back.
REGISTER_POPUP_STATE(CombinedMarketPopup, RefillRaised, [](PopupSample& game) {
    CombinedMarketPopupData data = ShopSample(game, CombinedPopupType::Energy);
    // The cast to a reference throws if the panel data is of another class, so a mismatch cannot
    // pass unnoticed.
    const auto& energy = dynamic_cast<const EnergyPanelItemData&>(*data.EnergyPanelItemData);
    const auto& price = game.Keep(UpdatingValue<Currency>(Currency(3 * CombinedMarketDataItem::kRefillPriceStep)));
    // Only the price differs from the data it replaces; the sound manager, refill action and time
    // text are carried over.
    data.EnergyPanelItemData = std::make_shared<EnergyPanelItemData>(energy.SoundManager, price, energy.RefillAction,
                                                                     energy.RefreshingTimeText);
    return data;
});
REGISTER_COMPONENT(CombineMarketIapTab);

// Scenario A moves the daily deal and the flash sale up behind the limited-time offer; any other
// scenario leaves them at the end. Both lists need all seven types: a panel whose type is absent
// would not be sorted, would stay above the sorted ones and would escape the filter of valid
// types.
std::vector<CombinedPopupType> GetShopSectionsOrder(const IRemoteConfigData& remoteConfig) {
    using enum CombinedPopupType;
    if (remoteConfig.GetData(RemoteConfigDataCustomKey::ShopSectionsOrder).GetAbScenario() == AbTestScenario::A)
        return {LimitedTimeOffer, DailyDeal, FlashSale, Energy, BoxesMarket, HardCurrencyMarket, CoinsMarket};
    return {LimitedTimeOffer, Energy, BoxesMarket, HardCurrencyMarket, CoinsMarket, DailyDeal, FlashSale};
}

// Only the address of the data is kept, so the data must outlive the tab: a sale restart and
// Dispose both read it later. The close callback is not used here.
void CombineMarketPopupTab::Init(const CombinedMarketPopupData& data, Callback, Fn<void(bool)> setLoaderVisibility) {
    _data = &data;
    _setLoaderVisibility = std::move(setLoaderVisibility);
}

CombinedPopupType CombineMarketIapTab::TypeOf(const CombinedMarketPanel& panel) {
    using enum CombinedPopupType;
    // The class is qualified because the member function FlashSalePanel hides its name inside this
    // class.
    if (dynamic_cast<const Tidewater::FlashSalePanel*>(&panel)) return FlashSale;
    if (dynamic_cast<const DailyDealsPanel*>(&panel)) return DailyDeal;
    if (dynamic_cast<const EnergyPanelItem*>(&panel)) return Energy;
    if (dynamic_cast<const MarketBoxesPanel*>(&panel)) return BoxesMarket;
    if (dynamic_cast<const LimitedTimeOfferPanel*>(&panel)) return LimitedTimeOffer;
    if (dynamic_cast<const HardCurrencyMarketPanel*>(&panel)) return HardCurrencyMarket;
    if (dynamic_cast<const SoftCurrencyMarketPanel*>(&panel)) return CoinsMarket;
    // A new panel class needs a branch here, and a place in the sections order, before it is put
    // into the scroll.
    throw std::invalid_argument("The shop has a panel of no known type");
}

// Read afresh on each call and returned as a separate list, in the children's current order.
// Callers can therefore reorder the nodes while they walk through it.
std::vector<CombinedMarketPanel*> CombineMarketIapTab::Panels() const {
    std::vector<CombinedMarketPanel*> panels;
    for (Node* child : Require<ScrollView>("Scroll").Content().Children()) {
        if (auto* panel = child->GetComponent<CombinedMarketPanel>()) panels.push_back(panel);
    }
    return panels;
}

CombinedMarketPanel& CombineMarketIapTab::FlashSalePanel() const {
    for (CombinedMarketPanel* panel : Panels()) {
        if (TypeOf(*panel) == CombinedPopupType::FlashSale) return *panel;
    }
    throw std::logic_error("The shop has no flash-sale panel");
}

void CombineMarketIapTab::Init(const CombinedMarketPopupData& data, Callback close,
                               Fn<void(bool)> setLoaderVisibility) {
    // The loader callback is copied, not moved, since the panel data below needs it too.
    CombineMarketPopupTab::Init(data, std::move(close), setLoaderVisibility);
    // The flash sale is set up apart from the other panels because its data comes from a manager
    // that may be absent. Only with a manager is there a restart event to follow.
    if (data.FlashSaleManager) {
        FlashSalePanel().TryInit(data.FlashSaleManager->GetFlashSalesPanelData());
        data.FlashSaleManager->OnRestartFlashSalesData().Subscribe(Bind(&CombineMarketIapTab::OnRestartFlashSalesData));
    } else {
        FlashSalePanel().TryInit(nullptr);
    }
    // The callback has to be in the data before the panels receive it below. Absent data is
    // skipped, as the cast of a null pointer gives null.
    for (const auto& currency : {data.HardCurrencyMarketPanelData, data.SoftCurrencyMarketPanelData}) {
        if (auto* panelData = dynamic_cast<CurrencyMarketPanelData*>(currency.get()))
            panelData->SetLoaderVisibility = setLoaderVisibility;
    }
    for (CombinedMarketPanel* panel : Panels()) {
        switch (TypeOf(*panel)) {
            case CombinedPopupType::HardCurrencyMarket: panel->TryInit(data.HardCurrencyMarketPanelData); break;
            case CombinedPopupType::CoinsMarket: panel->TryInit(data.SoftCurrencyMarketPanelData); break;
            case CombinedPopupType::Energy: panel->TryInit(data.EnergyPanelItemData); break;
            case CombinedPopupType::BoxesMarket: panel->TryInit(data.MarketBoxesPanelData); break;
            case CombinedPopupType::DailyDeal: panel->TryInit(data.DailyDealsPanelData); break;
            case CombinedPopupType::LimitedTimeOffer:
                if (auto* offer = dynamic_cast<LoaderSwitchingPanelData*>(data.LimitedTimeOfferPanelData.get()))
                    offer->SetLoaderVisibility = setLoaderVisibility;
                panel->TryInit(data.LimitedTimeOfferPanelData);
                break;
            // Already set up above.
            case CombinedPopupType::FlashSale: break;
        }
    }

    // The shown panels, moved into the order of the experiment's variant.
    std::vector<CombinedMarketPanel*> shown;
    // This has to follow the TryInit calls: a panel that is inactive by now is neither sorted nor
    // counted in the scroll offset.
    std::ranges::copy_if(Panels(), std::back_inserter(shown),
                         [](const CombinedMarketPanel* panel) { return panel->GetNode().IsActiveSelf(); });
    std::vector<CombinedMarketPanel*> ordered;
    // Moving each panel to the end in turn leaves them in list order. If only Energy and DailyDeal
    // are shown outside scenario A, Energy goes last, then DailyDeal goes behind it, so Energy
    // ends up above.
    for (CombinedPopupType type : GetShopSectionsOrder(data.RemoteConfigData)) {
        const auto found = std::ranges::find_if(shown, [type](auto* panel) { return TypeOf(*panel) == type; });
        if (found == shown.end()) continue;
        (*found)->GetNode().SetAsLastSibling();
        ordered.push_back(*found);
    }
    // An empty list allows every panel. The filter only hides: an allowed panel that was inactive
    // stays so. Hidden panels remain in the ordered list, which is why the offset below checks
    // again whether each is active.
    if (!data.CombinedPopupValidTypes.empty()) {
        for (CombinedMarketPanel* panel : ordered) {
            if (std::ranges::find(data.CombinedPopupValidTypes, TypeOf(*panel)) == data.CombinedPopupValidTypes.end())
                panel->GetNode().SetActive(false);
        }
    }

    // The panels above the one asked for, in the final order, so that it comes to the top.
    auto& scroll = Require<ScrollView>("Scroll");
    // Done now, after the moves and the hiding and before any height is read.
    RebuildLayout(scroll.GetNode());
    // With the gap that the content's layout leaves between two panels.
    const auto* column = scroll.Content().GetComponent<LayoutGroup>();
    const float spacing = column ? column->Spacing().y : 0;
    float offset = 0;
    // Without a requested type the offset stays 0 and the shop opens at its top. With a spacing of
    // 20 and active panels of 300 and 500 above the requested one, it is (300 + 20) + (500 + 20) =
    // 840.
    if (data.CombinedPopupType) {
        for (const CombinedMarketPanel* panel : ordered) {
            if (TypeOf(*panel) == *data.CombinedPopupType) break;
            if (panel->GetNode().IsActiveSelf()) offset += panel->GetPanelHeight() + spacing;
        }
    }
    // Movement still under way would otherwise carry the content off the position set next.
    scroll.StopMovement();
    scroll.Content().SetAnchoredPosition({0, offset});
}

// Init must have run before, since the data pointer is set there. Panels are taken down in a fixed
// order by type, whatever order the experiment gave them on screen, and hidden ones are included.
void CombineMarketIapTab::Dispose() {
    const CombinedMarketPopupData& data = *_data;
    for (CombinedPopupType type :
         {CombinedPopupType::CoinsMarket, CombinedPopupType::HardCurrencyMarket, CombinedPopupType::FlashSale,
          CombinedPopupType::Energy, CombinedPopupType::BoxesMarket, CombinedPopupType::DailyDeal,
          CombinedPopupType::LimitedTimeOffer}) {
        for (CombinedMarketPanel* panel : Panels()) {
            if (TypeOf(*panel) == type) panel->TryDispose();
        }
    }
    // Subscribed only when there is a manager, so dropped under the same condition; a later
    // restart must not reach a tab that has been taken down.
    if (data.FlashSaleManager) data.FlashSaleManager->OnRestartFlashSalesData().UnsubscribeAll(*this);
}

// Runs only through the subscription made in Init, so the manager is known to exist. The panel
// keeps its place among the others, and the scroll position is not set again.
void CombineMarketIapTab::OnRestartFlashSalesData() {
    auto& panel = FlashSalePanel();
    // Read before the panel is taken down and set up again, because either step may change whether
    // it is active.
    const bool wasShown = panel.GetNode().IsActiveSelf();
    panel.TryDispose();
    panel.TryInit(_data->FlashSaleManager->GetFlashSalesPanelData());
    // An event board's shop may hide it.
    panel.GetNode().SetActive(wasShown);
}

// The tab gets a reference to the popup's own data, plus callbacks that close the popup and switch
// its loader.
void CombinedMarketPopup::StartUp() {
    BindButton("CloseButton", Bind([this] { CloseWithSound(); }));
    Require<CombineMarketIapTab>("Tab").Init(Data(), Bind([this] { Close(); }),
                                             Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }));
}

void CombinedMarketPopup::Dispose() {
    Popup::Dispose();
    // The popup's data is still read here and by the tab below, so it has to remain valid after
    // the base class's Dispose.
    StartFlow(Data().MonetizationManager.GetInterstitialCommand({}, "PopupClose", true));
    Require<CombineMarketIapTab>("Tab").Dispose();
}

}  // namespace Tidewater
