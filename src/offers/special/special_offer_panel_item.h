// The special offers' form of the pack panel, also used by the starter pack: packs left ("PacksLeft"), a discount
// badge ("DiscountBadge"), the made-up former price ("OriginalPrice") or the former amounts (the
// SpecialOfferRewardItems), and a countdown that one variant leaves out.
#pragma once

#include "config/remote/remote_config_data.h"
#include "offers/content/offer_panel_base_item.h"

namespace Tidewater {

class SpecialOfferRewardItem;

struct SpecialOfferPanelInitData {
    const IRemoteConfigData& RemoteConfigData;
    int PacksLeftCount = 0;
    bool HasAnyBoughtOffer = false;
};

class SpecialOfferPanelItem final : public OfferPanelBaseItem {
public:
    void Init(OfferPanelInitData data, SpecialOfferPanelInitData special);
    // Without `isForce`, a panel with nothing left fades out.
    void OnPackCountChanged(int packsLeftCount, bool isForce);

private:
    void Awake() override;
    void ShowDiscount(const ProductData& price, const IRemoteConfigData& remoteConfigData);
    void ShowMadeUpPrice(const ProductData& price);

    Label* _packsLeftText = nullptr;
    Node* _discountBadge = nullptr;
    // The badge's holder: shown only to a player who never bought, so that a discount shown later stays inside it.
    bool _isBadgeHeld = true;
    Label* _discountBadgeText = nullptr;
    Label* _originalPriceText = nullptr;
    std::vector<SpecialOfferRewardItem*> _specialOfferRewardItems;
    IPurchaseManager* _purchaseManager = nullptr;
};

}  // namespace Tidewater
