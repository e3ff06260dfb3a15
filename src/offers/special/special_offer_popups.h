// The popups of the special offers, one for each kind, each a list of the offer's packs with a buy button each. A
// popup counts down the packs left and closes itself, ending the offer, when the last one is gone. An open popup goes
// on selling when the offer's time runs out.
#pragma once

#include <vector>

#include "config/remote/remote_config_data.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/special/special_offer_panel_item.h"
#include "offers/special/special_offers_data_manager.h"
#include "ui/popups/popup.h"

namespace Platform {
class Image;
}

namespace Tidewater {

class IMonetizationManager;

struct SpecialOfferBasePopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    IPurchaseManager* PurchaseManager = nullptr;
    IMonetizationManager* MonetizationManager = nullptr;
    const IItemViewAssetsManager* ElementViewAssetsManager = nullptr;
    const SpecialOfferBaseData* OfferData = nullptr;
    OpenInfoPopupAction OpenInfoPopup;
    const IUpdatingValue<std::string>* RefreshingTimeText = nullptr;
    // The pack, its position, and the product bought.
    Fn<void(const OfferPackBaseItem&, int, const ICommonProductData*)> OnPaymentSuccess;
    Callback OnOfferExpired;
    // The position and the product of a purchase the store is asked for; then that the popup has heard its answer.
    Fn<void(int, const std::string&)> OnPurchaseStarted;
    Callback OnPurchaseAnswered;
    bool HasAnyBoughtOffer = false;
    // How often each pack can be bought.
    int OffersCount = 0;
    const SmartOffersDataContainer* SmartOffersDataContainer = nullptr;
    const IRemoteConfigData* RemoteConfigData = nullptr;
};

struct GeneratorOfferPopupData : SpecialOfferBasePopupData {
    BundlePtr<GeneratorOfferBundle> OfferPacksBundleItem;
};
struct ActiveTasksOfferPopupData : SpecialOfferBasePopupData {
    BundlePtr<GeneratorOfferBundle> OfferPacksBundleItem;
};
struct RemoteOfferPopupData : SpecialOfferBasePopupData {
    BundlePtr<NamedProductOfferBundle> OfferPacksBundleItem;
};
struct ConversionOfferPopupData : SpecialOfferBasePopupData {
    BundlePtr<ProductOfferBundle> OfferPacksBundleBaseItem;
};
struct EnergyOfferPopupData : SpecialOfferBasePopupData {
    BundlePtr<ProductOfferBundle> OfferPacksBundleBaseItem;
};

// Its panels come from "Offers/SpecialOfferPanel" under "Panels"; the multiple-type popups also have a
// "SingleOffer" view with its one "SingleOffer/Panel".
class SpecialOfferBasePopup : public Popup {
public:
    const std::vector<SpecialOfferPanelItem*>& SpecialOfferPanelItemList() const { return _panels; }

protected:
    struct ShownPack {
        std::shared_ptr<const OfferPackBaseItem> pack;
        std::string title;
    };

    void Awake() override;
    void StartUp() override;
    void Dispose() override;
    virtual void SetItemsView() { SetOfferItems(); }
    virtual void OnBuySuccess(const OfferPackBaseItem& pack, int position, const ICommonProductData* productData);
    virtual void SetOfferItems() = 0;

    const SpecialOfferBasePopupData& BaseData() const { return *GetPopupData<SpecialOfferBasePopupData>(); }
    // Fills the panels of the list with these packs, at positions 0 on.
    void ShowPacks(const std::vector<ShownPack>& packs, bool hasAnyBought, bool isSoftTypeChanged = false);
    void InitPanel(SpecialOfferPanelItem& panel, const ShownPack& shown, int position, bool hasAnyBought,
                   bool isSoftTypeChanged);
    std::string GetProductId(const OfferPackBaseItem& pack, int position) const;
    int PacksLeft(int position) const;
    void PurchaseCallback(const OfferPackBaseItem& pack, int position, bool success, const ICommonProductData* product);

    std::string _panelTemplate = "Offers/SpecialOfferPanel";
    Node* _panelContainer = nullptr;
    std::vector<SpecialOfferPanelItem*> _panels;
    // Positions shown at this opening.
    int _shownCount = 0;
    SpecialOfferPanelItem* _singlePanel = nullptr;
};

class SpecialOfferMultipleTypePopup : public SpecialOfferBasePopup {
protected:
    void Awake() override;
    void SetItemsView() override;
    void OnBuySuccess(const OfferPackBaseItem& pack, int position, const ICommonProductData* productData) override;
    virtual void SetOneOfferView() = 0;
    bool IsSingleView() const;
    void ShowSmartPacks(const GeneratorOfferBundle& bundle, const Fn<std::string(int)>& title);
    void ShowSmartSinglePack(const GeneratorOfferBundle& bundle, const Fn<std::string(int)>& title);

    Node* _singleOfferContainer = nullptr;
    Node* _multipleOffersContainer = nullptr;
};

class GeneratorOfferPopup final : public SpecialOfferMultipleTypePopup {
    void SetOfferItems() override;
    void SetOneOfferView() override;
    std::string Title(int index) const;
};

class ActiveTasksOfferPopup final : public SpecialOfferMultipleTypePopup {
    void SetOfferItems() override;
    void SetOneOfferView() override;
    std::string Title(int index) const;
};

class ConversionOfferPopup final : public SpecialOfferBasePopup {
    void Awake() override;
    void SetOfferItems() override;

    Image* _characterImage = nullptr;
    std::vector<std::string> _characterSprites{"Characters/DialogSprites/Grandpa/01",
                                               "Characters/DialogSprites/Ashley/01",
                                               "Characters/DialogSprites/Gardener/01"};
};

class EnergyOfferPopup final : public SpecialOfferBasePopup {
    void SetOfferItems() override;
};

class RemoteOfferPopup final : public SpecialOfferBasePopup {
    void SetOfferItems() override;
};

}  // namespace Tidewater
