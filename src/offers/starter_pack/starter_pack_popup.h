// The popup that sells the starter pack: the main view with a panel for each pack of the main bundle ("MainView",
// "MainView/Title", "MainView/Panels"), or the discount view with its one pack ("DiscountView", whose
// StarterPackDiscountAnimationItem holds the belt, Zezez, the sparkles, the mark and the "DiscountPanel"). The view is
// chosen at the opening and kept until the closing, also when the discount runs out meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "config/remote/remote_config_data.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/content/offer_panel_base_item.h"
#include "offers/offer_managers.h"
#include "ui/popups/popup.h"

namespace Platform {
class Figure;
}

namespace Tidewater {

class SpecialOfferPanelItem;

// The pack, the product bought, the pack's index, where the rewards fly from, and what closes the popup.
using StarterPackRewardsAction =
    Fn<void(const OfferPackBaseItem&, const CommonProductData*, int, const Node&, Callback)>;

struct StarterPackPopupData : BasePopupData {
    ISoundManager& SoundManager;
    IPurchaseManager& PurchaseManager;
    const IRemoteConfigData& RemoteConfigData;
    const IItemViewAssetsManager& ElementViewAssetsManager;
    StarterPackRewardsAction GetRewards;
    OpenInfoPopupAction OpenInfoPopup;
    const IUpdatingValue<std::string>& TimeToExpiration;
    BundlePtr<ProductOfferBundle> OffersData;
    const IUpdatingValue<StarterPackOfferState>& OfferState;
};

class StarterPackDiscountAnimationItem final : public Component {
public:
    void Init(OfferPanelBaseItem& panel) { _panel = &panel; }
    CommandPtr SetDiscountStateAnimations();

private:
    void Awake() override;

    Node* _belt = nullptr;
    Figure* _figure = nullptr;
    Node* _particles = nullptr;
    Node* _discountMark = nullptr;
    OfferPanelBaseItem* _panel = nullptr;
};

class StarterPackPopup final : public PopupWith<StarterPackPopupData> {
public:
    // Which view it opened in.
    bool IsDiscountView() const { return _isDiscountView; }
    const std::vector<SpecialOfferPanelItem*>& MainPanels() const { return _mainPanels; }
    OfferPanelBaseItem& DiscountPanel() const { return *_discountPanel; }

private:
    void Awake() override;
    void StartUp() override;
    void Dispose() override;

    void SetMainState();
    CommandPtr SetMainStateAnimations();
    void SetDiscountState();
    void PurchaseCallback(const OfferPackBaseItem& pack, int index, bool success, const CommonProductData* productData);

    Node* _mainView = nullptr;
    Node* _mainTitle = nullptr;
    Node* _mainPanelsParent = nullptr;
    Node* _discountView = nullptr;
    OfferPanelBaseItem* _discountPanel = nullptr;
    StarterPackDiscountAnimationItem* _discountAnimationItem = nullptr;
    std::vector<SpecialOfferPanelItem*> _mainPanels;
    bool _isDiscountView = false;
};

// The starter pack's button on the garden's HUD: the countdown ("Timer/Label"), and in the discount its mark
// ("DiscountMark") and text ("DiscountText"). It shows only while the offer sells.
class StarterPackIconItem final : public Component, public IStarterPackIconView {
public:
    void Init(ISoundManager& soundManager, IStarterPackManager& starterPackManager) override;
    void Dispose() override;

private:
    void Awake() override;
    void SetView();
    void UpdateTimer();

    Node* _discountMark = nullptr;
    Button* _button = nullptr;
    Label* _timerText = nullptr;
    Label* _discountText = nullptr;
    IStarterPackManager* _starterPackManager = nullptr;
};

}  // namespace Tidewater
