// What the units that are rewards themselves pay: coins, crystals, energy and experience, by the unit's zero-based
// level. Past the end of its table a level warns, and pays nothing.
#pragma once

#include <optional>

#include "board/engine/elements/currency_type.h"
#include "board/engine/unit_type.h"

namespace Tidewater::CollectableRewards {

int GetExpByLevel(int level);
int GetEnergyByLevel(int level);
std::optional<int> GetCurrencyByLevel(int level, CurrencyType currencyType);
// The lowest level that is worth the count, or else the highest there is.
int GetCurrencyLevelByCount(CurrencyType currencyType, int currencyCount);
// What one unit of a kind that pays when collected (coins, crystals, energy, experience) is worth; none for others.
std::optional<int> GetWorth(UnitType unitType, int level);

}  // namespace Tidewater::CollectableRewards
