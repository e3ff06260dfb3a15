/*
 * Turns a unit's level into the amount it pays through fixed tables, and a currency amount back
 * into a level. Each getter goes through Lookup, whose empty result marks a level outside the
 * table. Experience and energy turn that into 0, while currencies pass it on, because the search
 * by count needs it to find the end.
 */
#include "board/engine/units/collectable_rewards.h"

#include <array>
#include <span>
#include <stdexcept>

#include "core/logger.h"
#include "platform/runtime/format.h"

namespace Tidewater::CollectableRewards {
namespace {

constexpr std::array kExpAmounts{1, 3, 8, 20, 50};
constexpr std::array kEnergyAmounts{2, 6, 16, 40, 100};
constexpr std::array kHardAmounts{1, 3, 8, 20};
constexpr std::array kSoftAmounts{1, 3, 8, 20, 50, 120};

std::optional<int> Lookup(std::span<const int> amounts, int level, const std::string& what) {
    if (level >= 0 && level < std::ssize(amounts)) return amounts[level];
    // The message counts from one: level 5 of the five experience amounts is reported as level 6,
    // with a maximum of 5.
    ConsoleOutDebugLogUtil("UnitCollectingManager")
        .LogWarning(Format("{0} level {1} does not exist. Maximum level is {2}", what, level + 1, amounts.size()));
    return std::nullopt;
}

}  // namespace

int GetExpByLevel(int level) {
    return Lookup(kExpAmounts, level, "Experience").value_or(0);
}

int GetEnergyByLevel(int level) {
    return Lookup(kEnergyAmounts, level, "Energy").value_or(0);
}

std::optional<int> GetCurrencyByLevel(int level, CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::HardCurrency: return Lookup(kHardAmounts, level, EnumText(currencyType));
        case CurrencyType::SoftCurrency: return Lookup(kSoftAmounts, level, EnumText(currencyType));
    }
    throw std::out_of_range("currencyType");
}

// Relies on ascending tables. Ten soft coins pass 1, 3 and 8 and stop at 20, level 3. For 500,
// level 6 is empty, so the answer is 5, and the probe logs a warning.
int GetCurrencyLevelByCount(CurrencyType currencyType, int currencyCount) {
    for (int level = 0;; ++level) {
        const std::optional<int> amount = GetCurrencyByLevel(level, currencyType);
        if (!amount) return level - 1;
        if (*amount >= currencyCount) return level;
    }
}

std::optional<int> GetWorth(UnitType unitType, int level) {
    switch (unitType) {
        case UnitType::Star: return GetExpByLevel(level);
        case UnitType::Energy: return GetEnergyByLevel(level);
        case UnitType::BronzeCoins: return GetCurrencyByLevel(level, CurrencyType::SoftCurrency);
        case UnitType::Diamonds: return GetCurrencyByLevel(level, CurrencyType::HardCurrency);
        default: return std::nullopt;
    }
}

}  // namespace Tidewater::CollectableRewards
