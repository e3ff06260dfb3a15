// Finishes a generator's recharge at once, for crystals.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/units/generator_submodule.h"
#include "core/commands/command.h"
#include "hud/info_banner/unit_actions.h"

namespace Tidewater {

class GameplayProgressReportDataManager;
class INotEnoughFundsManager;

// Keeps no state beyond its services, so each speed-up stands on its own.
class GeneratorUnitSpeedUpManager final : public Object, public IGeneratorUnitSpeedUpManager {
public:
    struct Services {
        INotEnoughFundsManager& notEnoughFunds;
        GameplayProgressReportDataManager& progressReport;
        Condition isMarketUnlocked;
        // Called only if the generator still exists when its recharge is done.
        Fn<void(DropType, KeystoneUnit&)> onUnitSpeedUp;
        // Runs first in the recharge callback, whether or not the generator is still there.
        Callback uiCheckViewAction;
    };

    explicit GeneratorUnitSpeedUpManager(Services services) : _services(std::move(services)) {}

    // The condition is evaluated on each call, so a market that opens during play is noticed
    // without telling this class.
    bool IsFeatureActive() const override { return _services.isMarketUnlocked(); }
    bool TrySpeedUpRecharge(KeystoneUnit& unit, Currency price, DropType dropType,
                            DropTimerType dropTimerType) override;

private:
    Services _services;
};

}  // namespace Tidewater
