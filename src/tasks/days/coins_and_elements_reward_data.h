// A reward of money and units. It is read from sheets and saves as it stands.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

struct CoinsAndElementsRewardData {
    bool HasAnyReward() const { return Crystals > 0 || Coins > 0 || !RewardData.ElementItems.empty(); }

    Currency Crystals;
    Currency Coins;
    ElementItemCountingDataArray RewardData;
};
BOOST_DESCRIBE_STRUCT(CoinsAndElementsRewardData, (), (Crystals, Coins, RewardData))

}  // namespace Tidewater
