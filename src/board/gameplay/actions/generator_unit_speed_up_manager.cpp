/*
 * Charges the crystals first, then hands the timer to the generator's submodule along with a
 * callback that tells the rest of the game.
 */
#include "board/gameplay/actions/generator_unit_speed_up_manager.h"

#include "board/engine/units/keystone_unit.h"
#include "board/engine/units/unit_submodules_container.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/levels/gameplay_progress_report.h"

namespace Tidewater {

bool GeneratorUnitSpeedUpManager::TrySpeedUpRecharge(KeystoneUnit& unit, Currency price, DropType dropType,
                                                     DropTimerType dropTimerType) {
    if (!_services.notEnoughFunds.TryBuyCurrency(CurrencyType::HardCurrency, price, "TrySpeedUpRecharge")) return false;
    // The generator is held through a Ref because it may have left the board before the callback
    // runs; onUnitSpeedUp is then skipped, but the progress report is still added.
    const Callback onRecharged = Bind([this, generator = Ref(unit), dropType] {
        _services.uiCheckViewAction();
        if (generator) _services.onUnitSpeedUp(dropType, *generator);
        _services.progressReport.AddReport(GameplayProgressEvent::SpeedUpActivated);
    });
    unit.UnitSubmodulesContainer().GeneratorSubmodule().SpeedUpRechargeTimer(dropType, dropTimerType, onRecharged);
    return true;
}

}  // namespace Tidewater
