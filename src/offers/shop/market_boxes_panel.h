// The shop's panel of boxes, template "Shop/MarketBoxesPanel", and its item view "Shop/MarketBoxesPanelItem".
#pragma once

#include "board/engine/unit_type.h"
#include "economy/market/combined_market_panel.h"

namespace Tidewater {

struct MarketBoxesPanelData;

class MarketBoxesPanelItem final : public Component {
public:
    void Init(const MarketBoxesPanelData& data, UnitType boxType);
    void Dispose();

private:
    void RefreshPrice();
    void OnBuyPressed();

    const MarketBoxesPanelData* _data = nullptr;
    UnitType _boxType{};
};

class MarketBoxesPanel final : public CombinedMarketPanel {
public:
    // Given to the item views in this order.
    static constexpr UnitType kBoxTypes[] = {UnitType::PlainBox, UnitType::GreenBox, UnitType::RedBox,
                                             UnitType::BlueBox};

private:
    void Init() override;
    void Dispose() override;
    std::vector<MarketBoxesPanelItem*> Items() const;
};

}  // namespace Tidewater
