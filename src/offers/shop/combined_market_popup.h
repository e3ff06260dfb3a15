// The shop: one popup, "Popups/CombinedMarketPopup", whose single tab lays out a panel for each kind of offer in the
// order that the experiment chooses, and opens on the panel that was asked for.
#pragma once

#include "economy/market/combined_market_manager.h"
#include "economy/market/combined_market_panel.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class FlashSaleManager;
class IMonetizationManager;
class IRemoteConfigData;
class ISoundManager;

struct CombinedMarketPopupData : BasePopupData {
    ISoundManager& SoundManager;
    IMonetizationManager& MonetizationManager;
    std::shared_ptr<CombinedMarketPanelBaseData> SoftCurrencyMarketPanelData;
    std::shared_ptr<CombinedMarketPanelBaseData> HardCurrencyMarketPanelData;
    std::shared_ptr<CombinedMarketPanelBaseData> EnergyPanelItemData;
    std::shared_ptr<CombinedMarketPanelBaseData> MarketBoxesPanelData;
    std::shared_ptr<CombinedMarketPanelBaseData> DailyDealsPanelData;
    std::shared_ptr<CombinedMarketPanelBaseData> LimitedTimeOfferPanelData;
    // None in a shop without a flash sale.
    FlashSaleManager* FlashSaleManager = nullptr;
    const IRemoteConfigData& RemoteConfigData;
    std::optional<Tidewater::CombinedPopupType> CombinedPopupType;
    // All are valid when it is empty.
    std::vector<Tidewater::CombinedPopupType> CombinedPopupValidTypes;
};

// The section order of the experiment's variant.
std::vector<CombinedPopupType> GetShopSectionsOrder(const IRemoteConfigData& remoteConfig);

class CombineMarketPopupTab : public Component {
public:
    virtual void Init(const CombinedMarketPopupData& data, Callback close, Fn<void(bool)> setLoaderVisibility);
    virtual void Dispose() = 0;
    void EnableTab() { GetNode().SetActive(true); }
    void DisableTab() { GetNode().SetActive(false); }

protected:
    const CombinedMarketPopupData* _data = nullptr;
    Fn<void(bool)> _setLoaderVisibility;
};

class CombineMarketIapTab final : public CombineMarketPopupTab {
public:
    void Init(const CombinedMarketPopupData& data, Callback close, Fn<void(bool)> setLoaderVisibility) override;
    void Dispose() override;
    // The panels that stand in the content, in their order there.
    std::vector<CombinedMarketPanel*> Panels() const;
    static CombinedPopupType TypeOf(const CombinedMarketPanel& panel);

private:
    void OnRestartFlashSalesData();
    CombinedMarketPanel& FlashSalePanel() const;
};

class CombinedMarketPopup final : public PopupWith<CombinedMarketPopupData>, public IMarketPopup {
private:
    void StartUp() override;
    void Dispose() override;
};

}  // namespace Tidewater
