// Until the shop and the offers are built: the shop stays locked, and nothing is on offer.
#pragma once

#include "core/commands/flow.h"
#include "offers/combined_market_manager.h"
#include "offers/offer_managers.h"

namespace Tidewater {

class PendingCombinedMarketManager : public Object, public ICombinedMarketManager {
public:
    const IUpdatingValue<bool>& IsFeatureActive() const override { return _isFeatureActive; }
    void ShowCombinedMarketPopup(std::optional<CombinedPopupType>, bool, bool) override {}
    void SetValidPanels(std::vector<CombinedPopupType>) override {}

private:
    UpdatingValue<bool> _isFeatureActive;
};

class PendingFlashSaleDataManager : public Object, public IFlashSaleDataManager {
public:
    const IUpdatingValue<bool>& IsPopupOpenedAfterReset() const override { return _isSeen; }

private:
    UpdatingValue<bool> _isSeen{true};
};

class PendingStarterPackManager : public Object, public IStarterPackManager {
public:
    bool IsOfferActive() const override { return false; }
    std::vector<NotificationData> GetNotificationsData() override { return {}; }
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
    void TryStartOffer() override {}
    void ShowStarterPackOfferPopup() override {}
};

class PendingSpecialOffersManager : public Object, public ISpecialOffersManager {
public:
    bool HasAnyActiveOffer() const override { return false; }
    void TryShowLastOfferPopup() override {}
};

}  // namespace Tidewater
