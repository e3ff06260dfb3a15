// The four timed parts of one life of a unit. Every unit has them all; one that its definition has no use for is idle.
// The unit has a single timer view, so the container passes on only the ticks of the countdown that matters most.
#pragma once

#include "board/engine/units/timed_submodules.h"

namespace Tidewater {

class UnitSubmodulesContainer final : public Object {
public:
    explicit UnitSubmodulesContainer(KeystoneUnit& unit);

    Tidewater::GeneratorSubmodule& GeneratorSubmodule() { return _generator; }
    Tidewater::TimeChargeBoosterSubmodule& TimeChargeBoosterSubmodule() { return _timeChargeBooster; }
    Tidewater::BubbleSubmodule& BubbleSubmodule() { return _bubble; }
    Tidewater::LockSubmodule& LockSubmodule() { return _lock; }

    // Takes that many seconds off the lock and both recharges.
    void OnTimeSkipBoosterAffected(int affectSeconds);
    void OnStackableBoosterCountChanged(int count);
    ElementTimerType GetTimerPriorityType() const;
    // Starts the series of ever longer recharges afresh after a rest.
    static void TryResetIteration(MergeableDropData& dropData);

    void Init();
    void DisposeTimerHandlers();
    // Nothing that the submodules have set in motion runs after this.
    void Dispose();

private:
    std::vector<KeystoneUnit*> GetNeighbourUnits() const;
    void OnTimerTick(TimeSpan remaining, ElementTimerType type);

    KeystoneUnit& _unit;
    MergeableStorableDataPtr _data;
    Tidewater::TimeChargeBoosterSubmodule _timeChargeBooster;
    Tidewater::GeneratorSubmodule _generator;
    Tidewater::BubbleSubmodule _bubble;
    Tidewater::LockSubmodule _lock;
};
using IUnitSubmodulesContainer = UnitSubmodulesContainer;

}  // namespace Tidewater
