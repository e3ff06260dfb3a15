// Until the offers are built: nothing is on offer.
#pragma once

#include "core/commands/flow.h"
#include "offers/offer_managers.h"

namespace Tidewater {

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

}  // namespace Tidewater
