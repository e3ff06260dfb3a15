// Sells a unit for coins, and remembers the last one sold so that the sale can be undone.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/saves/mergeable_storable_data.h"
#include "board/gameplay/session/target_unit_manager.h"
#include "core/commands/command.h"
#include "hud/info_banner/unit_actions.h"

namespace Tidewater {

class IBlocker;
class ICurrenciesManager;
class IPopupManager;
class ISoundManager;
struct MergeCoreGameSettingsData;

class UnitSellManager final : public Object, public IUnitSellManager {
public:
    struct Services {
        const MergeCoreGameSettingsData& settings;
        ISoundManager& sound;
        IPopupManager& popups;
        ICurrenciesManager& currencies;
        IBlocker& blocker;
        const SelectedUnitValue& currentUnit;
        Condition isMarketUnlocked;
        Fn<void(Mergeable&)> returnUnit;
        // Writes the board in this frame, with the coins.
        Callback writeBoard;
    };

    explicit UnitSellManager(Services services) : _services(std::move(services)) {}

    bool IsFeatureActive() const override { return _services.isMarketUnlocked(); }
    void TrySellUnit(KeystoneUnit& unit) override;

    // Null when there is nothing to undo.
    const MergeableStorableDataPtr& RemovedUnitData() const { return _removedUnitData; }
    void ClearRemovedUnitData() { _removedUnitData = nullptr; }

private:
    void ConfirmSelling();
    void SellUnit(KeystoneUnit& unit);

    Services _services;
    CommandPtr _sellCommand;
    MergeableStorableDataPtr _removedUnitData;
};

}  // namespace Tidewater
