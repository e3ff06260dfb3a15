/*
 * Draws a flash sale price within a percentage spread around its base cost, adds the draw weight
 * to an item's texts, and picks a level's drop table by drop type.
 */
#include "board/engine/elements/board_element_data.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace Tidewater {

std::pair<float, float> FlashSaleCurrencyData::RandomCostRange() const {
    constexpr float kSpread = 33;
    return {CurrencyType == Tidewater::CurrencyType::HardCurrency ? -kSpread : 0, kSpread};
}

int FlashSaleCurrencyData::GetRandomCost() const {
    const auto [lowest, highest] = RandomCostRange();
    // The draw is a percentage of Cost: 200 with a draw of -25 gives 200 - 50 = 150. The cast cuts
    // the fraction toward zero, so a Cost of 2 raised by 30 percent stays 2.
    const int price = Cost + static_cast<int>(Random::Range(lowest, highest) / 100 * Cost);
    return std::max(1, price < 0 ? Cost : price);
}

std::string MergeElementItemServerData::ToString() const {
    return ElementItemCountingServerData::ToString() + Format("| Possibility: {0}", Possibility);
}

std::string MergeElementItemServerData::GetAnalyticsReportText() const {
    return ElementItemCountingServerData::GetAnalyticsReportText() + Format("|P:{0}", Possibility);
}

const DropsData& BoardElementData::GetDropsData(DropType dropType) const {
    switch (dropType) {
        case DropType::DoubleClick: return DoubleClickDropsData;
        case DropType::EmptyCell: return EmptyCellDropsData;
    }
    throw std::out_of_range("dropType");
}

const DropsData* BoardElementData::GetDropsData(std::optional<DropType> dropType) const {
    return dropType ? &GetDropsData(*dropType) : nullptr;
}

}  // namespace Tidewater
