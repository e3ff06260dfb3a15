/*
 * Turns a collectable unit, tapped on the board or popped out at a point of the world, into a
 * payment and a flight of its picture. Both entry points filter by IsCollectable and call
 * OnBonusClaim, which pays while the flow is still being built and returns the part that follows
 * the flight. StartFlow then runs the flight under the optional blocker, and the arrival sets off
 * a separate pulse. A tap also removes the unit and plays a sound.
 */
#include "board/gameplay/collectables/unit_collecting_base_manager.h"

#include "board/engine/units/collectable_rewards.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/collectables/board_collectable_factories_controller.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "ui/blockers/blocker.h"
#include "ui/camera/camera.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

// Each flight time also goes to OnBonusClaim as its delay, so a flight and what follows it stay in
// step.
constexpr float kTapFlightSeconds = 1.3f;
constexpr float kSelfFlightSeconds = 1.1f;
constexpr float kArrivalPulse = 3;

}  // namespace

UnitCollectingBaseManager::UnitCollectingBaseManager(Services services) : _services(std::move(services)) {
    // The parameter has been moved from, so this reads the member. GetCollectableFlyingPosition is
    // pure virtual here: the bound callback may run only once the subclass is constructed.
    _services.factories.Init(_services.itemViewAssets, Bind(&UnitCollectingBaseManager::GetCollectableFlyingPosition),
                             _services.getUiFlyingTargetPosition);
}

void UnitCollectingBaseManager::OnCollectableUnitClick(KeystoneUnit& keystoneUnit) {
    const UnitType type = keystoneUnit.Data().UnitType;
    if (!IsCollectable(type) || keystoneUnit.IsUntouchable()) return;
    // Paying comes before writeBoard, so that one write holds both the reward and the collected
    // unit. A type that OnBonusClaim rejects throws here, before the unit or the board has
    // changed.
    const CommandPtr claim = OnBonusClaim(type, keystoneUnit.Data().Level, kTapFlightSeconds);

    _services.hintStopAction(keystoneUnit);
    _services.onUnitCollected(keystoneUnit);
    keystoneUnit.SetCollectingState(true);
    _services.writeBoard();
    // The unit is returned after its animation, well after the board was written. The Ref is
    // tested because the unit may be gone by then.
    const CommandPtr vanish = Consecutive({
        keystoneUnit.Animations().GetCollectingAnimationCommand(),
        Action(Bind([this, unit = Ref(keystoneUnit)] {
            if (unit) _services.returnUnit(*unit);
        })),
    });
    const CommandPtr fly = _services.factories.GetAnimation(keystoneUnit, ScreenPosition(keystoneUnit.GetNode()),
                                                            GetArrivalAction(type), kTapFlightSeconds);
    // The blocker covers the vanishing and the flight, and is released before the sound and the
    // rest of the claim.
    StartFlow(Consecutive(
        {
            Blocking("OnCollectableUnitClick", Parallel({vanish, fly})),
            Action(Bind([this, type] { PlayCollectableSound(type); })),
            claim,
        },
        1));
}

void UnitCollectingBaseManager::OnSelfCollectingUnitClaim(Vec2 startingPosition, UnitType unitType, int level) {
    if (!IsCollectable(unitType)) return;
    const CommandPtr fly = _services.factories.GetSelfCollectingAnimation(
        unitType, level, startingPosition, GetArrivalAction(unitType), kSelfFlightSeconds);
    // The braced list is evaluated before StartFlow is called, so the reward is paid now, although
    // the claim stands behind the flight.
    StartFlow(Consecutive(
        {Blocking("OnSelfCollectingUnitClaim", fly), OnBonusClaim(unitType, level, kSelfFlightSeconds)}, 1));
}

// A type that IsCollectable accepts needs a case here, or collecting it throws.
CommandPtr UnitCollectingBaseManager::OnBonusClaim(UnitType unitType, int level, float delayBeforeCollect) {
    switch (unitType) {
        case UnitType::BronzeCoins:
        case UnitType::Diamonds: {
            const auto currency =
                unitType == UnitType::Diamonds ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency;
            // A level that the table lacks pays nothing, and the flight goes on with an empty
            // action behind it.
            if (const auto amount = CollectableRewards::GetCurrencyByLevel(level, currency))
                _services.currencies.UpdateCurrency(currency, *amount, EnumName(unitType));
            return Action();
        }
        case UnitType::Energy:
            if (const int amount = CollectableRewards::GetEnergyByLevel(level)) _services.energy.IncreaseEnergy(amount);
            return Action();
        case UnitType::Star: {
            const int amount = CollectableRewards::GetExpByLevel(level);
            if (amount == 0) return Action();
            // Unlike the other rewards, this one leaves a command to run after the flight, since
            // the progress can bring a level-up.
            return _services.progress.IncrementProgressWithAutoLevelUp(ProgressType::Star, amount, delayBeforeCollect,
                                                                       false);
        }
        default: throw std::out_of_range("unitType");
    }
}

Vec2 UnitCollectingBaseManager::GetFlyingPosition(const Node& targetTransform) const {
    return _services.camera.Camera().ScreenToWorld(ScreenPosition(targetTransform));
}

void UnitCollectingBaseManager::PlayCollectableSound(UnitType unitType) const {
    if (!IsCollectable(unitType)) throw std::out_of_range("unitType");
    switch (unitType) {
        case UnitType::BronzeCoins: return _services.sound.PlaySfx(SfxText::CollectCoin);
        case UnitType::Diamonds: return _services.sound.PlaySfx(SfxText::CurrencyCollectables);
        case UnitType::Energy: return _services.sound.PlaySfx(SfxText::CollectEnergy);
        // Any other collectable type ends up here, so a new one sounds like a star until it gets
        // its own case.
        default: return _services.sound.PlaySfx(SfxText::CollectStar);
    }
}

Callback UnitCollectingBaseManager::GetArrivalAction(UnitType unitType) {
    // The pulse is a flow of its own, so the collecting sequence does not wait for it.
    return Bind([this, unitType] { StartFlow(GetScalingAnimationCommand(unitType, kArrivalPulse)); });
}

CommandPtr UnitCollectingBaseManager::Blocking(const std::string& source, CommandPtr flight) const {
    if (!_services.blocker) return flight;
    return Consecutive(
        {_services.blocker->Increase(source, false), flight, _services.blocker->Decrease(source, false)});
}

}  // namespace Tidewater
