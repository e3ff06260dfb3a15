// The shop: it opens once the task that the remote configuration names is done, and gathers the data of every panel
// each time it opens. The not-enough-funds flow opens it on the currency that is missing.
#pragma once

#include "economy/market/combined_market_manager.h"
#include "offers/shop/combined_market_popup.h"

namespace Tidewater {

class CurrencyMarketManager;
class FlashSaleManager;
class IDailyDealsManager;
class IEnergyManager;
class ILimitedTimeOfferManager;
class IMarketBoxesManager;
class IMonetizationManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class ITodoListDataManager;
class NotEnoughFundsManager;

class CombinedMarketManager final : public Object, public ICombinedMarketManager {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        NotEnoughFundsManager& notEnoughFunds;
        FlashSaleManager& flashSale;
        CurrencyMarketManager& currencyMarket;
        IMarketBoxesManager& marketBoxes;
        IEnergyManager& energy;
        IDailyDealsManager& dailyDeals;
        ILimitedTimeOfferManager& limitedTimeOffer;
        const ITodoListDataManager& todoListData;
        IMonetizationManager& monetization;
        const IRemoteConfigData& remoteConfig;
    };

    explicit CombinedMarketManager(Services services);

    const IUpdatingValue<bool>& IsFeatureActive() const override { return _isFeatureActive; }
    void SetValidPanels(std::vector<CombinedPopupType> panels = {}) override { _validPanels = std::move(panels); }
    void ShowCombinedMarketPopup(std::optional<CombinedPopupType> popupType = {}, bool isForce = false,
                                 bool isModal = false) override;
    // A type given by its number, as a link or a script may give it; one that is no type does nothing.
    void ShowCombinedMarketPopup(int popupType, bool isForce, bool isModal);
    CombinedMarketPopupData GetCombinedMarketPopupData(std::optional<CombinedPopupType> popupType);
    void CheckIsFeatureActive();
    void Dispose();

private:
    Services _services;
    UpdatingValue<bool> _isFeatureActive{true};
    std::vector<CombinedPopupType> _validPanels;
};

}  // namespace Tidewater
