// Selling and speeding up, as the info banner sees them.
#pragma once

#include <array>

#include "economy/currencies/currency.h"

namespace Tidewater {

class KeystoneUnit;

enum class DropTimerType;
enum class DropType;

class IUnitSellManager {
public:
    virtual ~IUnitSellManager() = default;
    virtual bool IsFeatureActive() const = 0;
    virtual void TrySellUnit(KeystoneUnit& unit) = 0;

    // In coins, for a zero-based level.
    static Currency GetSellPrice(int level) {
        constexpr std::array kPrices{1, 2, 4, 6, 12, 25, 51, 102, 205, 410, 820, 1640, 3280, 6560};
        return level >= 0 && level < std::ssize(kPrices) ? kPrices[level] : 0;
    }
};

class IGeneratorUnitSpeedUpManager {
public:
    virtual ~IGeneratorUnitSpeedUpManager() = default;
    virtual bool IsFeatureActive() const = 0;
    // Whether the price was paid.
    virtual bool TrySpeedUpRecharge(KeystoneUnit& unit, Currency price, DropType dropType, DropTimerType dropTimerType) = 0;
};

}  // namespace Tidewater
