/*
 * Each collectable type is routed to its receiver here: where it flies to, what it adds on arrival
 * and how its target reacts. The three switches over UnitType must be kept in step, as a type that
 * flies here needs a case in GetTarget, while the other two have a default. Types without a
 * special claim go on to the base class.
 */
#include "scenes/board/unit_collecting_manager.h"

#include "board/engine/units/collectable_rewards.h"
#include "core/commands/flow.h"
#include "economy/levels/custom_progress_manager.h"
#include "economy/levels/progress_bar_item.h"
#include "events/permanent_event_manager.h"
#include "events/short_event_manager.h"
#include "hud/board/keystone_world_hud.h"
#include "hud/screen/energy_hud_item.h"
#include "hud/screen/hud_manager.h"
#include "hud/widgets/default_currency_button.h"
#include "monetization/battle_pass/battle_pass_manager.h"
#include "platform/render/image.h"
#include "ui/widgets/flow_animation_receiver.h"

namespace Tidewater {
namespace {

// Shared by currency, energy and star pulses; the short event's reaction does not use it.
constexpr float kPulseSeconds = 0.3f;
// Energy and experience arrive as one picture, where currency comes coin by coin.
constexpr float kSinglePulse = 1.5f;

}  // namespace

// The returned command does the adding. The delay is passed on for event stars and for the base
// class's types, but not for the pass or the short event.
CommandPtr UnitCollectingManager::OnBonusClaim(UnitType unitType, int level, float delayBeforeCollect) {
    switch (unitType) {
        case UnitType::EventStar_106: {
            // With no event running, the empty name would be the main board's: such a star, collected on a board
            // whose event has just closed, adds nothing.
            const std::string eventName = _receivers.permanentEvent.CurrentEventName();
            if (eventName.empty()) return Action();
            // The level is turned into experience first, and the event's name directs it to that
            // event's progress instead of the main board's.
            return _services.progress.IncrementProgressWithAutoLevelUp(
                ProgressType::Star, CollectableRewards::GetExpByLevel(level), delayBeforeCollect, false, eventName);
        }
        case UnitType::BattlePassXP:
        case UnitType::BattlePass2XP:
            return _receivers.battlePass.ProgressManager().IncrementProgress(CollectableRewards::GetExpByLevel(level));
        // Unlike stars and pass experience, this hands over the bare level, with no conversion by
        // GetExpByLevel.
        case UnitType::ShortEvent1: return _receivers.shortEvent.OnShortEventItemClaim(level);
        default: return UnitCollectingBaseManager::OnBonusClaim(unitType, level, delayBeforeCollect);
    }
}

// A multiplier of 1.2 stays 1.2 for coins and diamonds, but becomes 1.2 * 1.5 = 1.8 for energy and
// stars.
CommandPtr UnitCollectingManager::GetScalingAnimationCommand(UnitType unitType, float targetMultiplier) {
    HudManager& hud = _receivers.hud;
    switch (unitType) {
        case UnitType::BronzeCoins:
        case UnitType::Diamonds:
            return hud.GetScalingAnimationCommand(GetTarget(unitType), targetMultiplier, kPulseSeconds);
        case UnitType::Star:
            // The bar's full animation is left to play undisturbed; otherwise a star pulses just
            // as energy does.
            if (hud.ProgressBarItem().IsFullAnimationActive()) return Action();
            [[fallthrough]];
        case UnitType::Energy:
            return hud.GetScalingAnimationCommand(GetTarget(unitType), targetMultiplier * kSinglePulse, kPulseSeconds);
        case UnitType::ShortEvent1: return _receivers.shortEvent.PlayOnItemCollect(GetTarget(unitType));
        // Event stars and pass experience end up here: they have a target to fly to, but no pulse
        // from this class.
        default: return Action();
    }
}

// An unlisted type throws instead of flying to a wrong place. GetScalingAnimationCommand calls
// this only inside cases that are listed here too, so its own default never reaches the throw.
Node& UnitCollectingManager::GetTarget(UnitType unitType) const {
    switch (unitType) {
        case UnitType::BronzeCoins: return _receivers.hud.SoftCurrencyButton().FlowAnimationReceiver().TargetIcon();
        case UnitType::Diamonds: return _receivers.hud.HardCurrencyButton().FlowAnimationReceiver().TargetIcon();
        case UnitType::Energy: return _receivers.hud.EnergyHudItem().EnergyIcon();
        case UnitType::Star: return _receivers.hud.ProgressBarItem().XpIcon().GetNode();
        case UnitType::EventStar_106: return _receivers.worldHud.PermanentEventGameplayButton();
        case UnitType::BattlePassXP:
        case UnitType::BattlePass2XP: return _receivers.worldHud.BattlePassProgressPanel();
        case UnitType::ShortEvent1: return _receivers.worldHud.ShortEventPanelButton();
        default: throw std::out_of_range("unitType: " + EnumName(unitType));
    }
}

}  // namespace Tidewater
