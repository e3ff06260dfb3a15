// What a collectable unit pays at each zero-based level.
#pragma once

#include <optional>

#include "economy/currencies/currency_type.h"

namespace Tidewater::CollectableRewards {

int GetExpByLevel(int level);
int GetEnergyByLevel(int level);
// Nothing, and a warning, for a level that the table lacks.
std::optional<int> GetCurrencyByLevel(int level, CurrencyType currencyType);
// The lowest level that pays at least that much, or else the highest.
int GetCurrencyLevelByCount(CurrencyType currencyType, int currencyCount);

}  // namespace Tidewater::CollectableRewards
