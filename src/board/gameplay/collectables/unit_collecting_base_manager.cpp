#include "board/gameplay/collectables/unit_collecting_base_manager.h"

#include <array>
#include <span>

#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/collectables/board_collectable_factories_controller.h"
#include "core/commands/flow.h"
#include "core/logger.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/custom_progress_manager.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "ui/blockers/blocker.h"
#include "ui/camera/camera.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kTapFlightSeconds = 1.3f;
constexpr float kSelfFlightSeconds = 1.1f;
constexpr float kArrivalPulse = 3;

constexpr std::array kExpAmounts{1, 3, 8, 20, 50};
constexpr std::array kEnergyAmounts{2, 6, 16, 40, 100};
constexpr std::array kHardAmounts{1, 3, 8, 20};
constexpr std::array kSoftAmounts{1, 3, 8, 20, 50, 120};

std::optional<int> Lookup(std::span<const int> amounts, int level, const std::string& what) {
    if (level >= 0 && level < std::ssize(amounts)) return amounts[level];
    ConsoleOutDebugLogUtil("UnitCollectingManager")
        .LogWarning(Format("{0} level {1} does not exist. Maximum level is {2}", what, level + 1, amounts.size()));
    return std::nullopt;
}

}  // namespace

UnitCollectingBaseManager::UnitCollectingBaseManager(Services services) : _services(std::move(services)) {
    _services.factories.Init(_services.itemViewAssets, Bind(&UnitCollectingBaseManager::GetCollectableFlyingPosition),
                             _services.getUiFlyingTargetPosition);
}

int UnitCollectingBaseManager::GetExpByLevel(int level) {
    return Lookup(kExpAmounts, level, "Experience").value_or(0);
}

int UnitCollectingBaseManager::GetEnergyByLevel(int level) {
    return Lookup(kEnergyAmounts, level, "Energy").value_or(0);
}

std::optional<int> UnitCollectingBaseManager::GetCurrencyByLevel(int level, CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::HardCurrency: return Lookup(kHardAmounts, level, EnumText(currencyType));
        case CurrencyType::SoftCurrency: return Lookup(kSoftAmounts, level, EnumText(currencyType));
    }
    throw std::out_of_range("currencyType");
}

int UnitCollectingBaseManager::GetCurrencyLevelByCount(CurrencyType currencyType, int currencyCount) {
    for (int level = 0;; ++level) {
        const std::optional<int> amount = GetCurrencyByLevel(level, currencyType);
        if (!amount) return level - 1;
        if (*amount >= currencyCount) return level;
    }
}

void UnitCollectingBaseManager::OnCollectableUnitClick(KeystoneUnit& keystoneUnit) {
    const UnitType type = keystoneUnit.Data().UnitType;
    if (!IsCollectable(type) || keystoneUnit.IsUntouchable()) return;
    const CommandPtr claim = OnBonusClaim(type, keystoneUnit.Data().Level, kTapFlightSeconds);

    _services.hintStopAction(keystoneUnit);
    _services.onUnitCollected(keystoneUnit);
    keystoneUnit.SetCollectingState(true);
    _services.writeBoard();
    const CommandPtr vanish = Consecutive({
        keystoneUnit.Animations().GetCollectingAnimationCommand(),
        Action(Bind([this, unit = Ref(keystoneUnit)] {
            if (unit) _services.returnUnit(*unit);
        })),
    });
    const CommandPtr fly = _services.factories.GetAnimation(keystoneUnit, ScreenPosition(keystoneUnit.GetNode()),
                                                            GetArrivalAction(type), kTapFlightSeconds);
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
    StartFlow(Consecutive(
        {Blocking("OnSelfCollectingUnitClaim", fly), OnBonusClaim(unitType, level, kSelfFlightSeconds)}, 1));
}

CommandPtr UnitCollectingBaseManager::OnBonusClaim(UnitType unitType, int level, float delayBeforeCollect) {
    switch (unitType) {
        case UnitType::BronzeCoins:
        case UnitType::Diamonds: {
            const auto currency =
                unitType == UnitType::Diamonds ? CurrencyType::HardCurrency : CurrencyType::SoftCurrency;
            if (const auto amount = GetCurrencyByLevel(level, currency))
                _services.currencies.UpdateCurrency(currency, *amount, EnumName(unitType));
            return Action();
        }
        case UnitType::Energy:
            if (const int amount = GetEnergyByLevel(level)) _services.energy.IncreaseEnergy(amount);
            return Action();
        case UnitType::Star: {
            const int amount = GetExpByLevel(level);
            if (amount == 0) return Action();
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
        default: return _services.sound.PlaySfx(SfxText::CollectStar);
    }
}

Callback UnitCollectingBaseManager::GetArrivalAction(UnitType unitType) {
    return Bind([this, unitType] { StartFlow(GetScalingAnimationCommand(unitType, kArrivalPulse)); });
}

CommandPtr UnitCollectingBaseManager::Blocking(const std::string& source, CommandPtr flight) const {
    if (!_services.blocker) return flight;
    return Consecutive(
        {_services.blocker->Increase(source, false), flight, _services.blocker->Decrease(source, false)});
}

}  // namespace Tidewater
