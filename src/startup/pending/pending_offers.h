// Until the shop and the offers are built: the shop stays locked, and nothing is on offer.
#pragma once

#include "core/commands/flow.h"
#include "offers/limited_time/limited_time_offer_manager.h"
#include "offers/offer_managers.h"

namespace Tidewater {

class PendingLimitedTimeOfferManager : public Object, public ILimitedTimeOfferManager {
public:
    std::shared_ptr<CombinedMarketPanelBaseData> GetLimitedTimeOfferPanelData() override { return nullptr; }
};

// For an offer whose purchases are not yet reported: never active, and it never calls.
class PendingOfferStatisticSource final : public Object, public IOffersStatisticDataSupportable {
public:
    explicit PendingOfferStatisticSource(Tidewater::OffersStatisticType type) : _type(type) {}
    Tidewater::OffersStatisticType OffersStatisticType() const override { return _type; }
    const IUpdatingValue<bool>& IsActive() const override { return _isActive; }
    void StatisticDataInit(OfferPurchasedAction) override {}

private:
    Tidewater::OffersStatisticType _type;
    UpdatingValue<bool> _isActive;
};

class PendingSpecialOffersManager : public Object, public ISpecialOffersManager {
public:
    bool HasAnyActiveOffer() const override { return false; }
    void TryShowLastOfferPopup() override {}
};

}  // namespace Tidewater
