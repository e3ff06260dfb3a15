// The shop's panel of the flash sale, template "Shop/FlashSalePanel", and its item view "Shop/FlashSaleItem". The
// permanent event's shop shows its own items with the same panel.
#pragma once

#include "economy/market/combined_market_panel.h"
#include "offers/shop/flash_sale_data.h"
#include "platform/render/sprite.h"

namespace Tidewater {

class ICurrenciesManager;
class IItemViewAssetsManager;
class IMonetizationManager;
class ISoundManager;
class TheButton;

struct FlashSalePanelFields {
    ISoundManager& SoundManager;
    ICurrenciesManager& CurrenciesManager;
    IItemViewAssetsManager& ItemViewAssetsManager;
    IMonetizationManager& MonetizationManager;
    const IUpdatingValue<std::string>& FlashSaleTimerText;
    // The record's own items, so that the views follow their counts.
    std::vector<FlashSaleItemPtr> FlashSalesData;
    // With whether a video was watched for the item.
    Fn<void(FlashSaleDataItem&, bool)> OnBuyAction;
    // Shows a video, and then gives the item for it. Empty where nothing is given for videos.
    Fn<void(FlashSaleItemPtr)> OnVideoAction;
    Fn<void(UnitType, int)> OpenInfoPopup;
    // Empty where there is no paid refresh.
    Callback RefreshAction;
};

struct FlashSalePanelData final : CombinedMarketPanelBaseData, FlashSalePanelFields {
    explicit FlashSalePanelData(FlashSalePanelFields fields) : FlashSalePanelFields(std::move(fields)) {}
};

class FlashSaleItem final : public Component {
public:
    struct Actions {
        Callback buy;
        Callback video;
        Callback info;
    };

    void Init(const FlashSalePanelData& data, FlashSaleItemPtr item, Actions actions);
    void Dispose();
    const FlashSaleDataItem* Item() const { return _item.get(); }

private:
    void RefreshBuyButton();
    void RefreshCount();
    void OnBuyPressed();

    FlashSaleItemPtr _item;
    const FlashSalePanelData* _data = nullptr;
    TheButton* _buyButton = nullptr;
    Actions _actions;
    bool _isVideoOffered = false;
    std::optional<Object> _listening;
};

class FlashSalePanel final : public CombinedMarketPanel {
private:
    void Init() override;
    void Dispose() override;
    void SetTimerText();

    std::vector<FlashSaleItem*> Items() const;
};

}  // namespace Tidewater
