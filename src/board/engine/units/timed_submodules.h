// The unit's other countdowns: the lock that the player starts, the bubble that runs out, and the time-charge booster
// that makes its neighbours' recharges and locks run twice as fast.
#pragma once

#include "board/engine/units/generator_submodule.h"

namespace Tidewater {

class ISoundManager;

class LockSubmodule final : public Object {
public:
    // The minutes that one video takes off.
    static constexpr int RvBoostTime = 10;

    LockSubmodule(MergeableStorableDataPtr data, const ObservedElement& element, ISoundManager& sound,
                  const TimeChargeBoosterSubmodule& timeChargeBooster, ElementTickHook onTimerTick,
                  Callback onTimerOver);

    TimerHandlerUtil& LockTimerHandlerUtil() { return *_timer; }
    // In minutes.
    float Duration() const { return _data->LockLocalData.GetDuration(_element.Value()->LockData.Duration); }

    // The time counts from now. The countdown shows it once the returned action has been called.
    Callback Unlock();
    void SpeedUp() { _timer->Complete(); }
    void OnRvTimeBoosted();
    // Without the check, the seconds count only under a time-charge booster.
    void TryIncreaseBoostTimer(double passedTime, bool hasTimerCheck);

    void SetTimerHandler();
    void DisposeTimerHandler();

private:
    void OnTimePassed();

    MergeableStorableDataPtr _data;
    const ObservedElement& _element;
    ISoundManager& _soundManager;
    const TimeChargeBoosterSubmodule& _timeChargeBoosterSubmodule;
    ElementTickHook _onTimerTick;
    Callback _onTimerOver;
    std::optional<TimerHandlerUtil> _timer;
};

class BubbleSubmodule final : public Object {
public:
    BubbleSubmodule(MergeableStorableDataPtr data, ElementTickHook onTimerTick, Callback onTimerOver);

    TimerHandlerUtil& BubbleTimerHandlerUtil() { return *_timer; }
    void AddBubbleDiscount() { ++_data->BubbleLocalData.BoostedCostCount; }

    void SetTimerHandler();
    void DisposeTimerHandler();

private:
    MergeableStorableDataPtr _data;
    ElementTickHook _onTimerTick;
    Callback _onTimerOver;
    std::optional<TimerHandlerUtil> _timer;
};

// Plays both sides: an active booster knows whom it speeds up, and every unit knows which boosters speed it up.
class TimeChargeBoosterSubmodule final : public Object {
public:
    struct Hooks {
        Fn<void(TimeSpan remaining, float minutes)> onTimerTick;
        Fn<std::vector<KeystoneUnit*>()> getNeighbourUnits;
        Callback updateView;
        Callback unitReturnAction;
    };

    TimeChargeBoosterSubmodule(KeystoneUnit& unit, Hooks hooks);

    // Null until the booster has been activated.
    Tidewater::TimerHandlerUtil* TimerHandlerUtil() { return _timer ? &*_timer : nullptr; }
    DateTime BoosterExpireTime() const;
    bool IsUnderBooster() const;
    // Whether a booster acts on the unit or, with `checkForAnimation`, is also seen to.
    static bool IsValidChargeBoosterItem(const KeystoneUnit& unit, bool checkForAnimation);

    void ActivateBooster();
    // Gives the neighbours the time that has passed with the board closed. The booster may expire and leave the board.
    void BoostPassedTime(DateTime lastCloseTime);
    void AffectOnNeighbourElements();
    // After this unit has moved, or begun to recharge or to unlock.
    void CheckNearbyBoosters();
    void ChangeUnderBoosterState(KeystoneUnit& boosterUnit, bool state);

    void TrySetTimerHandler();
    void DisposeTimerHandler();
    // Lets go of the neighbours, for a booster that leaves the board.
    void ReleaseAffectedUnits();

private:
    void Affect(KeystoneUnit& neighbour, bool state);
    void Expire();

    KeystoneUnit& _unit;
    MergeableStorableDataPtr _data;
    Hooks _hooks;
    std::optional<Tidewater::TimerHandlerUtil> _timer;
    std::vector<Ref<KeystoneUnit>> _affectedUnits;
    std::vector<Ref<KeystoneUnit>> _surroundBoosters;
};

}  // namespace Tidewater
