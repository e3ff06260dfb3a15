/*
 * Prices the shop's boxes and sells them for soft currency. A sale takes the payment first, then
 * puts the box in the units queue and raises the count of boxes bought, and that count sets the
 * next price. The panel reaches pricing and buying through the callbacks bundled into its data,
 * not through the manager itself.
 */
#include "offers/shop/market_boxes_manager.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/market/combined_market_data_manager.h"

namespace Tidewater {
namespace {

constexpr const char* kSource = "MarketBoxesPanel";

struct BoxPrice {
    int first;
    int step;
};

}  // namespace

Currency MarketBoxesManager::GetBoxPrice(UnitType boxType) const {
    BoxPrice price{};
    switch (boxType) {
        case UnitType::BlueBox: price = {25, 15}; break;
        case UnitType::GreenBox:
        case UnitType::PlainBox: price = {15, 10}; break;
        case UnitType::RedBox: price = {30, 20}; break;
        default: throw std::out_of_range("boxType");
    }
    const auto& bought = _services.marketData.GetBoughtBoxesCount();
    const auto found = bought.find(boxType);
    // A type with no entry counts as none bought. A red box costs 30 at first and 30 + 20 * 2 = 70
    // once two have been bought.
    return price.first + price.step * (found == bought.end() ? 0 : found->second);
}

bool MarketBoxesManager::TryGetBox(UnitType boxType) {
    if (!_services.notEnoughFunds.TryBuyCurrency(CurrencyType::SoftCurrency, GetBoxPrice(boxType), kSource))
        return false;
    _services.unitsQueue.AddUnit(boxType, 0);
    // Raised after the payment, so the price just paid rests on the count before this purchase.
    _services.marketData.IncreaseMarketBoxCount(boxType);
    return true;
}

std::shared_ptr<MarketBoxesPanelData> MarketBoxesManager::GetMarketBoxesPanelData() {
    return std::make_shared<MarketBoxesPanelData>(MarketBoxesPanelFields{
        .SoundManager = _services.sound,
        .ElementViewAssetsManager = _services.elementViews,
        .OpenInfoPopup =
            Bind([this](UnitType type, int level) { _services.elementInfo.ShowCorrectInfoPopup(type, level); }),
        .SoftCurrency = _services.currencies.Balance(CurrencyType::SoftCurrency),
        .GetBoxPrice = Bind(&MarketBoxesManager::GetBoxPrice),
        .TryGetBox = Bind(&MarketBoxesManager::TryGetBox),
    });
}

}  // namespace Tidewater
