// The limited-time offer, as the shop sees it.
#pragma once

#include <memory>

#include "offers/combined_market_panel.h"

namespace Tidewater {

class ILimitedTimeOfferManager {
public:
    virtual ~ILimitedTimeOfferManager() = default;

    // Null while no bundle is on offer.
    virtual std::shared_ptr<CombinedMarketPanelBaseData> GetLimitedTimeOfferPanelData() = 0;
};

}  // namespace Tidewater
