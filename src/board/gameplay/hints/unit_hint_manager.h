// When the player leaves the board alone, it pulses two units that can merge, or else points at the reward queue or at
// a star. Whatever the player does ends the hint and starts the wait again. No hint shows under a popup.
#pragma once

#include <optional>

#include "core/events/updating_value.h"
#include "core/time/countdown.h"
#include "platform/runtime/enum.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class BoardElementsData;
class IFramesManager;
class IPopupManager;
class IRemoteConfigData;
class ITutorialManager;
class IUnitsQueueManager;
class KeystoneUnit;
class Mergeable;
class UnitMerger;
struct MergeEventTracker;

// In the order they are tried.
NAMED_ENUM(HintsType, SameItems, Queue, Star)

class UnitHintManager final : public Object {
public:
    struct Services {
        const IFramesManager& frames;
        const BoardElementsData& elements;
        const UnitMerger& merger;
        const MergeEventTracker& events;
        IUnitsQueueManager& unitsQueue;
        const ITutorialManager& tutorial;
        const IRemoteConfigData& remoteConfig;
        const IUpdatingValue<bool>& isShortEventGameplayOpen;
        const IPopupManager& popups;
        std::string gameName;
        // Of the to-do list: all completed tasks, and those that belong to a day.
        Fn<int()> getCompletedTasksCount;
        Fn<int()> getCompletedMainTasksCount;
        // Whether an active to-do or daily task asks for the unit.
        Fn<bool(KeystoneUnit&)> isValidForTask;
        // Positions are in the world.
        Fn<Vec2()> getUnitQueueButtonPosition;
        Fn<void(Vec2 position, float duration, float angle, Callback onDone)> showHand;
        Callback hideHand;
    };

    explicit UnitHintManager(Services services);
    void Dispose();

    // The pair that a hint would show, its uncovered unit first; empty when there is none.
    std::vector<KeystoneUnit*> GetHintUnits() const;
    // New players get their hints sooner and stronger.
    bool IsForceHintEnable() const;

    void ResetHint();
    // Resets the hint if the unit is part of it, or was when it left the board.
    void TryBrakeHinting(const Mergeable& unit);

private:
    DateTime GetNextHintDateTime() const;
    void TryStartHinting();
    bool TryShowHint(HintsType type);
    bool TryShowPair();
    bool TryPointAtQueue();
    bool TryPointAtStar();
    std::vector<KeystoneUnit*> GetSimilarForHint(const std::vector<KeystoneUnit*>& items, bool isInLayerNeed) const;

    void PulseHintUnits() const;
    void ClearHintUnits();
    void OnUnitDragStateChanged();
    void StartClickHint(Vec2 targetPosition, float angle);
    void StopClickHint();
    void ResetTimer();
    void OnAnyPopupShownChanged();

    Services _services;
    DateTime _lastHintingDateTime;
    std::optional<TimerHandlerUtil> _hintTimer;
    std::vector<Ref<KeystoneUnit>> _hintUnits;
    // Owns the listeners on the units of one hint.
    Object _pair;
};
using IUnitHintManager = UnitHintManager;

}  // namespace Tidewater
