// The shop, as the rest of the game sees it.
#pragma once

#include "core/events/updating_value.h"
#include "economy/market/market_popup.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class ICombinedMarketManager {
public:
    virtual ~ICombinedMarketManager() = default;

    virtual const IUpdatingValue<bool>& IsFeatureActive() const = 0;
    // Without a type, on the default panel.
    virtual void ShowCombinedMarketPopup(std::optional<CombinedPopupType> popupType = {}, bool isForce = false,
                                         bool isModal = false) = 0;
    // The shop shows only these panels; all of them when the list is empty.
    virtual void SetValidPanels(std::vector<CombinedPopupType> panels = {}) = 0;
};

struct FlashSalesData;

class IFlashSaleDataManager {
public:
    virtual ~IFlashSaleDataManager() = default;

    virtual const FlashSalesData& Data() const = 0;

    // Whether the player has seen the deals since they were last renewed.
    virtual const IUpdatingValue<bool>& IsPopupOpenedAfterReset() const = 0;
};

}  // namespace Tidewater
