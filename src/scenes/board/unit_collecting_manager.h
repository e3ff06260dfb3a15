// Collecting on the game's boards: rewards land on the HUD, and those of events and the pass on their panels.
#pragma once

#include "board/gameplay/collectables/unit_collecting_base_manager.h"

namespace Tidewater {

class HudManager;
class IBattlePassManager;
class IPermanentEventManager;
class IShortEventManager;
class KeystoneWorldHud;

class UnitCollectingManager final : public UnitCollectingBaseManager {
public:
    struct Receivers {
        HudManager& hud;
        KeystoneWorldHud& worldHud;
        IPermanentEventManager& permanentEvent;
        IBattlePassManager& battlePass;
        IShortEventManager& shortEvent;
    };

    UnitCollectingManager(Services services, const Receivers& receivers)
        : UnitCollectingBaseManager(std::move(services)), _receivers(receivers) {}

private:
    CommandPtr OnBonusClaim(UnitType unitType, int level, float delayBeforeCollect) override;
    Vec2 GetCollectableFlyingPosition(UnitType unitType) const override {
        return GetFlyingPosition(GetTarget(unitType));
    }
    CommandPtr GetScalingAnimationCommand(UnitType unitType, float targetMultiplier) override;
    Node& GetTarget(UnitType unitType) const;

    Receivers _receivers;
};

}  // namespace Tidewater
