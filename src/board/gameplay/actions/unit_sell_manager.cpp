/*
 * Pays for a unit at once and takes it off the board after its animation. A generator that the
 * settings don't count as saleable needs a confirmation first; other units are sold straight away.
 * Both ways end in SellUnit, which keeps the data for an undo and ignores a new sale while the
 * last one is still playing.
 */
#include "board/gameplay/actions/unit_sell_manager.h"

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "hud/popups/notice_popups.h"
#include "platform/json/mapper.h"
#include "ui/blockers/blocker.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {

void UnitSellManager::TrySellUnit(KeystoneUnit& unit) {
    if (unit.Element().IsGenerator() && !_services.settings.IsSaleableGenerator(unit.Data().UnitType)) {
        // The popup's action carries no unit, so ConfirmSelling has to look it up again from the
        // selection.
        StartFlow(_services.popups.GetShowCommand<SellConfirmationPopup>(
            {.SellAction = Bind(&UnitSellManager::ConfirmSelling)}, true));
        return;
    }
    _services.sound.PlaySfx(SfxText::SellItem);
    SellUnit(unit);
}

void UnitSellManager::ConfirmSelling() {
    // A refill may have used the generator up while the question stood.
    KeystoneUnit* unit = _services.currentUnit.Value().Get();
    if (!unit) return;
    _services.sound.PlaySfx(SfxText::SellItem);
    SellUnit(*unit);
}

void UnitSellManager::SellUnit(KeystoneUnit& unit) {
    if (_sellCommand && !_sellCommand->IsComplete()) return;
    // Level is zero-based: a unit at Level 3 brings 6 coins, and a level outside the price table
    // brings 0.
    _services.currencies.UpdateCurrency(CurrencyType::SoftCurrency, GetSellPrice(unit.Data().Level), "SellUnit");
    // The JSON round trip makes a separate copy, so later changes to the sold unit don't reach the
    // undo data.
    _removedUnitData = std::make_shared<MergeableStorableData>(FromJson<MergeableStorableData>(ToJson(unit.Data())));
    // The board stays touchable meanwhile, and a unit that has been paid for must not be merged or sold again.
    unit.SetCollectingState(true);
    _services.writeBoard();
    _sellCommand = Consecutive({
        _services.blocker.Increase("SellUnit"),
        unit.Animations().PlayRemoveAnimation(),
        _services.blocker.Decrease("SellUnit"),
        Action(Bind([this, sold = Ref(unit)] {
            if (sold) _services.returnUnit(*sold);
        })),
    });
    _sellCommand->StartCommand();
}

}  // namespace Tidewater
