// The shop's panel of a limited-time offer, template "Shop/LimitedTimeOfferPanel": a carousel with one pack panel
// ("Offers/LimitedTimeOfferPanelItem") and one page dot for each pack of the bundle, the shared countdown, and a buy
// button on each pack. It opens on the Medium pack, else the Large, else the Small, and a bought pack fades away.
// The main game's offer and the permanent event's give it their data.
#pragma once

#include "core/events/updating_value.h"
#include "economy/market/combined_market_panel.h"
#include "offers/content/offer_panel_base_item.h"
#include "offers/limited_time/limited_time_offer_server_data.h"

namespace Tidewater {

class ItemsScrollContainer;
class ScrollItem;
class ScrollItemButton;

struct LimitedTimeOfferPanelFields {
    ISoundManager& SoundManager;
    IPurchaseManager& PurchaseManager;
    const IItemViewAssetsManager& ItemViewAssetsManager;
    // Of the bundle shown when the data was made; emptied when the bundle changes.
    std::vector<OfferPackType> BoughtOffers;
    const IUpdatingValue<LimitedTimeOfferBundlePtr>& CurrentOfferBundle;
    const IUpdatingValue<std::string>& RefreshingTimeText;
    OpenInfoPopupAction OpenInfoPopup;
    Fn<void(const OfferPackItem&, const CommonProductData*)> OnPaymentSuccess;
    // The bundle may be a mixed one.
    bool IsMixActive = false;
};

struct LimitedTimeOfferPanelData final : LoaderSwitchingPanelData, LimitedTimeOfferPanelFields {
    explicit LimitedTimeOfferPanelData(LimitedTimeOfferPanelFields fields)
        : LimitedTimeOfferPanelFields(std::move(fields)) {}
};

class LimitedTimeOfferPanelItem final : public OfferPanelBaseItem {
public:
    struct Setup {
        ISoundManager& soundManager;
        IPurchaseManager& purchaseManager;
        const IItemViewAssetsManager& itemViewAssetsManager;
        std::shared_ptr<const OfferPackItem> pack;
        const IUpdatingValue<std::string>& refreshingTimeText;
        OfferPanelPurchaseCallback callback;
        Fn<void(bool)> setLoaderVisibility;
        OpenInfoPopupAction openInfoPopup;
        std::string bundleNameKey;
        int index = 0;
        Tidewater::ScrollItemButton& scrollItemButton;
    };

    void Init(Setup setup);
    Tidewater::ScrollItem& ScrollItem() const { return *_scrollItem; }

private:
    Tidewater::ScrollItem* _scrollItem = nullptr;
};

class LimitedTimeOfferPanel final : public CombinedMarketPanel {
public:
    const std::vector<LimitedTimeOfferPanelItem*>& OfferPanels() const { return _offerPanels; }
    ItemsScrollContainer& Carousel() const;
    // The pack that the carousel is moving to, or last moved to.
    int TargetIndex() const { return _targetIndex; }

private:
    void Init() override;
    void Dispose() override;

    LimitedTimeOfferPanelData& PanelData() const { return Data<LimitedTimeOfferPanelData>(); }
    void SetOfferPanel();
    void CheckOfferPanel();
    void ResetOfferPanel();
    void ClearOfferPanels();
    void SetPriorityItem();
    bool TryMoveToItem(OfferPackType offerPackType);
    void PurchaseCallback(const OfferPackBaseItem& pack, int index, bool success, const CommonProductData* productData);
    bool IsBought(OfferPackType type) const;

    std::vector<LimitedTimeOfferPanelItem*> _offerPanels;
    std::vector<ScrollItemButton*> _pageButtons;
    // The bundle whose packs the carousel holds.
    LimitedTimeOfferBundlePtr _shownBundle;
    int _targetIndex = -1;
};

}  // namespace Tidewater
