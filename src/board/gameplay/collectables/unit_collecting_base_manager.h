// Collects the units that are rewards themselves: coins, crystals, energy and experience. The reward is paid at the
// tap, so that quitting during its flight loses nothing. A subclass says where rewards land on its board.
#pragma once

#include "board/engine/elements/currency_type.h"
#include "board/engine/unit_type.h"
#include "core/commands/command.h"
#include "platform/runtime/math.h"

namespace Platform {
class Node;
}

namespace Tidewater {

class BoardCollectableFactoriesController;
class CustomProgressManager;
class ICameraController;
class ICurrenciesManager;
class ICustomBlocker;
class IEnergyManager;
class IItemViewAssetsManager;
class ISoundManager;
class KeystoneUnit;
class Mergeable;

class UnitCollectingBaseManager : public Object {
public:
    struct Services {
        ISoundManager& sound;
        ICurrenciesManager& currencies;
        ICameraController& camera;
        CustomProgressManager& progress;
        IEnergyManager& energy;
        const IItemViewAssetsManager& itemViewAssets;
        BoardCollectableFactoriesController& factories;
        // On the screen.
        Fn<Vec2(UnitType)> getUiFlyingTargetPosition;
        Fn<void(Mergeable&)> returnUnit;
        // Writes the board in this frame, with what the unit paid.
        Callback writeBoard;
        Fn<void(Mergeable&)> onUnitCollected;
        Fn<void(Mergeable&)> hintStopAction;
        ICustomBlocker* blocker = nullptr;
    };

    explicit UnitCollectingBaseManager(Services services);

    bool IsCollectable(UnitType unitType) const { return UnitTypeUtil::IsCollectable(unitType); }
    void OnCollectableUnitClick(KeystoneUnit& keystoneUnit);
    // For an item that pops out at that point of the world, and never takes a cell.
    void OnSelfCollectingUnitClaim(Vec2 startingPosition, UnitType unitType, int level);

protected:
    // Pays now, and returns what is to follow the flight.
    virtual CommandPtr OnBonusClaim(UnitType unitType, int level, float delayBeforeCollect);
    // In the world.
    virtual Vec2 GetCollectableFlyingPosition(UnitType unitType) const = 0;
    virtual CommandPtr GetScalingAnimationCommand(UnitType unitType, float targetMultiplier) = 0;

    // Where a node, on the screen or in the world, is seen in the world.
    Vec2 GetFlyingPosition(const Node& targetTransform) const;

    Services _services;

private:
    void PlayCollectableSound(UnitType unitType) const;
    Callback GetArrivalAction(UnitType unitType);
    CommandPtr Blocking(const std::string& source, CommandPtr flight) const;
};
using IUnitCollectingManager = UnitCollectingBaseManager;

}  // namespace Tidewater
