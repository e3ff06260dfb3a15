/*
 * Looks a sale price up by level: 0 gives 1, 13 gives 6560, and -1 or 14 gives 0.
 */
#include "hud/info_banner/unit_actions.h"

#include <array>

namespace Tidewater {

Currency IUnitSellManager::GetSellPrice(int level) {
    static constexpr std::array kPrices{1, 2, 4, 6, 12, 25, 51, 102, 205, 410, 820, 1640, 3280, 6560};
    return level >= 0 && level < std::ssize(kPrices) ? kPrices[level] : 0;
}

}  // namespace Tidewater
