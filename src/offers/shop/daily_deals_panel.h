// The shop's panel of the daily deals, template "Shop/DailyDealsPanel".
#pragma once

#include "economy/market/combined_market_panel.h"

namespace Tidewater {

class DailyDealsPanel final : public CombinedMarketPanel {
public:
    // What the energy chest's buttons show.
    static constexpr int EnergyChestPriceCoins = 50;
    static constexpr int EnergyChestPriceCrystals = 5;

private:
    void Init() override;
    void Dispose() override;
    void RefreshPrices();
    void RefreshView();
    void SetTimerText();
    void OnEnergyChestPressed(std::string_view button);
};

}  // namespace Tidewater
