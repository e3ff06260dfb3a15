// A list of things for sale. It only compares prices: the caller pays.
#pragma once

#include <vector>

#include "board/engine/elements/currency.h"
#include "core/prelude.h"

namespace Tidewater {

struct MarketItem {
    void Activate() const { OnActivate(); }

    std::string Name;
    Currency Price;
    bool IsUnlocked = false;
    Currency SellPrice;
    Callback OnActivate;
};

template <std::derived_from<MarketItem> T>
struct CommonMarket {
    bool CanBuy(const Currency& money, const T& item) const { return money >= item.Price; }
    bool TryToBuy(const Currency& money, const T& item) const {
        if (!CanBuy(money, item)) return false;
        item.Activate();
        return true;
    }

    std::vector<T> MarketItems;
};

}  // namespace Tidewater
