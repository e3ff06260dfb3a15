// The shop's panel that sells an energy refill, template "Economy/EnergyPanelItem".
#pragma once

#include "board/engine/elements/currency.h"
#include "core/events/updating_value.h"
#include "economy/market/combined_market_panel.h"

namespace Tidewater {

class ISoundManager;

struct EnergyPanelItemData final : CombinedMarketPanelBaseData {
    EnergyPanelItemData(ISoundManager& sound, const IUpdatingValue<Currency>& price, Callback refillAction,
                        const IUpdatingValue<std::string>& refreshingTimeText)
        : SoundManager(sound),
          Price(price),
          RefillAction(std::move(refillAction)),
          RefreshingTimeText(refreshingTimeText) {}

    ISoundManager& SoundManager;
    const IUpdatingValue<Currency>& Price;
    // Pays, too.
    Callback RefillAction;
    // The time until the price starts again.
    const IUpdatingValue<std::string>& RefreshingTimeText;
};

class EnergyPanelItem final : public CombinedMarketPanel {
private:
    void Init() override;
    void Dispose() override;
    void SetPriceView();
    void SetTimerView();
};

}  // namespace Tidewater
