// What the info banner's buttons do to the selected unit: sell it for coins, and finish a generator's recharge for
// crystals. The board's actions implement them.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/units/generator_submodule.h"

namespace Tidewater {

class KeystoneUnit;

class IUnitSellManager {
public:
    virtual ~IUnitSellManager() = default;

    // In coins, for a zero-based level.
    static Currency GetSellPrice(int level);

    virtual bool IsFeatureActive() const = 0;
    // A generator that the board's settings do not list as saleable asks first.
    virtual void TrySellUnit(KeystoneUnit& unit) = 0;
};

class IGeneratorUnitSpeedUpManager {
public:
    virtual ~IGeneratorUnitSpeedUpManager() = default;
    virtual bool IsFeatureActive() const = 0;
    // Whether the price was paid.
    virtual bool TrySpeedUpRecharge(KeystoneUnit& unit, Currency price, DropType dropType,
                                    DropTimerType dropTimerType) = 0;
};

}  // namespace Tidewater
