// The charges of a generator and the countdowns that refill them. A unit has one generator for each drop type.
//
// By the classic rule a recharge adds charges up to the maximum, at a fixed pace. By the fast rule only an empty
// generator is refilled directly; otherwise a recharge fills a reserve that trickles into charges, and each recharge
// takes twice as long as the one before. Durations are minutes.
#pragma once

#include "board/engine/saves/mergeable_storable_data.h"
#include "core/time/countdown.h"

namespace Tidewater {

class KeystoneUnit;
class TimeChargeBoosterSubmodule;

// The countdown that a tick comes from.
NAMED_ENUM(ElementTimerType, DoubleClickGenerator, EmptyCellGenerator, UnlockProcess, BubblingProcess,
           DoubleClickGeneratorReserve, EmptyCellGeneratorReserve)
NAMED_ENUM(DropTimerType, Default, Reserve)

using ElementTickHook = Fn<void(TimeSpan remaining, ElementTimerType type)>;
using ObservedElement = IUpdatingValue<const BoardElementData*>;

class GeneratorSubmodule final : public Object {
public:
    // What one video takes off a recharge.
    static constexpr int RvBoostTime = 30;

    struct Hooks {
        Fn<bool()> isOnGameplayExperiment;
        ElementTickHook onTimerTick;
        Callback onGeneratorExpire;
        Fn<void(DropType)> onChangeToNextType;
        Fn<void(DropType)> updateTimerView;
        Callback updateUnitView;
    };

    GeneratorSubmodule(MergeableStorableDataPtr data, const ObservedElement& element,
                       TimeChargeBoosterSubmodule& timeChargeBooster, Hooks hooks);

    // Null for a drop type that does not recharge.
    TimerHandlerUtil* GetDefaultGeneratorsTimerHandler(DropType dropType) const;
    TimerHandlerUtil* GetReserveGeneratorsTimerHandler(DropType dropType) const;
    bool HasAnyActiveTimer() const;
    float GetDefaultRechargeDuration(DropType dropType) const;
    float GetReserveRechargeTime(DropType dropType) const;
    // When the running recharge ends, with its boosts.
    DateTime GetRechargeEnd(DropType dropType) const;
    float GetTimerDuration(ElementTimerType elementTimerType) const;
    ElementTimerType GetTimerPriorityType() const;

    // A generator without charges, and one that is not full.
    static bool IsValidEmptyGenerator(const KeystoneUnit& unit);
    static bool HasGeneratorInRecharge(const KeystoneUnit& unit);

    // Spends a charge. The generator may turn into the next unit, whose definition is given if there is one, or be used
    // up and leave the board.
    void OnGenerateElement(const BoardElementData* nextBoardElementData, DropType dropType,
                           const Fn<void(const NextUnitData&)>& onUnitNextTypeChanged = {});
    // After a merge: takes over the donor's charges.
    void CheckGeneratorData(const MergeableStorableData& donorData);
    void ResetGeneratorData(DropType dropType);
    void TryDevastateDropCount(DropType dropType);
    // For scripted drops: the charges become `queueCount` if one is given, and then may or may not rise.
    void SetGeneratingStateByQueue(DropType dropType, std::optional<int> queueCount, bool isStackBlocked);
    void RechargeGenerator(DropType dropType, int targetDropCount);

    // The countdown ends, and then `callback` runs, a frame later.
    void SpeedUpRechargeTimer(DropType dropType, DropTimerType dropTimerType, Callback callback = {});
    void OnRvTimeBoosted(DropType dropType);
    void BoostGeneratorTimer(DropType dropType, int affectSeconds);

    // Also grants the recharges that came due while the unit was away.
    void SetupGeneratorsTimerHandlers();
    void DisposeTimerHandlers();

private:
    struct Timers {
        std::unique_ptr<TimerHandlerUtil> recharge;
        std::unique_ptr<TimerHandlerUtil> reserve;
    };

    const DropsData& Drops(DropType dropType) const { return _element.Value()->GetDropsData(dropType); }
    MergeableDropData& State(DropType dropType) const { return _data->GetMergeableDropData(dropType); }
    const Timers& TimersOf(DropType dropType) const;
    Timers& TimersOf(DropType dropType);

    float GetPendingRechargeDuration(DropType dropType) const;
    DateTime GetNextRechargeDate(DropType dropType) const;
    DateTime GetNextReserveDate(DropType dropType) const;

    void SetCounts(DropType dropType, int charges, int reserve);
    bool TryRecharge(DropType dropType);
    bool TryMoveReserve(DropType dropType);
    void CheckDropCountLimitations(DropType dropType);
    void CheckBackgroundDropCount(DropType dropType);

    void CreateRechargeTimer(DropType dropType);
    void CreateReserveTimer(DropType dropType);
    void CheckDropGeneratorTimer(DropType dropType);
    void CheckReserveTimer(DropType dropType);
    void OnRechargeComplete(DropType dropType);
    void OnReserveComplete(DropType dropType);

    MergeableStorableDataPtr _data;
    const ObservedElement& _element;
    TimeChargeBoosterSubmodule& _timeChargeBoosterSubmodule;
    Hooks _hooks;
    Timers _doubleClickTimers;
    Timers _emptyCellTimers;
};
using IGeneratorSubmodule = GeneratorSubmodule;

}  // namespace Tidewater
