/*
 * Keeps the charges of a generator unit for both drop types, and the countdowns that refill them.
 * Generating an element spends a charge, CheckDropGeneratorTimer starts or rechecks the countdown,
 * and its completion refills through TryRecharge and checks again. Under the gameplay experiment,
 * refills of a generator that is not empty go to a reserve, which a second countdown moves over in
 * batches. Dates and counts live in the unit's stored data, so time that passed without a running
 * timer is made up when the recharge timer is built. SetupGeneratorsTimerHandlers has to build the
 * timers before a check can start one. Durations are in minutes, boosts in seconds.
 */
#include "board/engine/units/generator_submodule.h"

#include "board/engine/units/keystone_unit.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {
namespace {

// Keeps the doubled recharge time within what a date can hold.
constexpr int kMaxRechargeIteration = 1 << 20;

// A timer that has not been built counts as not running, so callers need no null test.
bool IsRunning(const std::unique_ptr<TimerHandlerUtil>& timer) {
    return timer && !timer->IsPaused();
}

// Returns copies, so a pair taken before a step can be compared with one taken after it to see
// whether anything changed.
std::pair<int, int> Counts(const MergeableDropData& state) {
    return {state.DropsCount, state.StackData.ReserveDropCount};
}

int GetReserveBatch(const DropsData& drops) {
    const float steps = drops.StackData.StackDropIterationCount;
    // Splits one recharge into steps, rounding down but moving at least one charge: 10 charges in
    // 4 steps give 2, and in 20 steps give 1. The upper bound keeps the cast within an int.
    return steps > 0 ? static_cast<int>(std::clamp(drops.DropsPerRecharge / steps, 1.f, 1e9f)) : 1;
}

// True if the condition holds for at least one drop type that generates. An unavailable unit gives
// false before its drop data is read.
bool AnyGenerator(const KeystoneUnit& unit, auto condition) {
    return unit.Data().IsAvailable() && std::ranges::any_of(EnumValues<DropType>(), [&](DropType dropType) {
               const DropsData& drops = unit.Element().GetDropsData(dropType);
               return drops.IsGenerator() && condition(drops, unit.Data().GetMergeableDropData(dropType));
           });
}

}  // namespace

GeneratorSubmodule::GeneratorSubmodule(MergeableStorableDataPtr data, const ObservedElement& element,
                                       TimeChargeBoosterSubmodule& timeChargeBooster, Hooks hooks)
    : _data(std::move(data)),
      _element(element),
      _timeChargeBoosterSubmodule(timeChargeBooster),
      _hooks(std::move(hooks)) {}

// Questions.

const GeneratorSubmodule::Timers& GeneratorSubmodule::TimersOf(DropType dropType) const {
    // Without this test an unknown value would fall through to the empty cell timers.
    if (!IsEnumMember(dropType)) throw std::out_of_range("dropType");
    return dropType == DropType::DoubleClick ? _doubleClickTimers : _emptyCellTimers;
}

GeneratorSubmodule::Timers& GeneratorSubmodule::TimersOf(DropType dropType) {
    // The cast is sound because this overload runs on a non-const object; the const one does the
    // choosing and the range check.
    return const_cast<Timers&>(std::as_const(*this).TimersOf(dropType));
}

TimerHandlerUtil* GeneratorSubmodule::GetDefaultGeneratorsTimerHandler(DropType dropType) const {
    return TimersOf(dropType).recharge.get();
}

TimerHandlerUtil* GeneratorSubmodule::GetReserveGeneratorsTimerHandler(DropType dropType) const {
    return TimersOf(dropType).reserve.get();
}

// Looks at the recharge countdowns alone; a running reserve countdown does not count.
bool GeneratorSubmodule::HasAnyActiveTimer() const {
    return IsRunning(_doubleClickTimers.recharge) || IsRunning(_emptyCellTimers.recharge);
}

// In minutes. Under the experiment the wait grows with RechargeIteration: a fast time of 2 at
// iteration 4 gives 8 minutes.
float GeneratorSubmodule::GetDefaultRechargeDuration(DropType dropType) const {
    const DropsData& drops = Drops(dropType);
    return _hooks.isOnGameplayExperiment() ? drops.FastRechargeTime * State(dropType).RechargeIteration
                                           : drops.RechargeTime;
}

float GeneratorSubmodule::GetReserveRechargeTime(DropType dropType) const {
    // Zero outside the experiment makes a reserve step due at once, but TryMoveReserve refuses it
    // there, so nothing moves.
    return _hooks.isOnGameplayExperiment() ? Drops(dropType).StackData.StackInterval : 0;
}

// A full generator has nothing to wait for, so its next date falls back to the start date. Loops
// that step through due dates therefore rely on TryRecharge returning false to stop.
float GeneratorSubmodule::GetPendingRechargeDuration(DropType dropType) const {
    const bool isFull = State(dropType).TotalDropCount() >= Drops(dropType).MaxDropCount();
    return isFull ? 0 : GetDefaultRechargeDuration(dropType);
}

DateTime GeneratorSubmodule::GetNextRechargeDate(DropType dropType) const {
    // Boosted seconds pull the date forward: a start at 12:00 with 30 minutes to wait and 600
    // boosted seconds gives 12:20.
    const MergeableDropData& state = State(dropType);
    return state.RechargeDateTime.AddMinutes(GetPendingRechargeDuration(dropType))
        .AddSeconds(-state.BoostedRechargeTime);
}

// Differs from GetNextRechargeDate in using the whole duration even when the generator is full.
DateTime GeneratorSubmodule::GetRechargeEnd(DropType dropType) const {
    const MergeableDropData& state = State(dropType);
    return state.RechargeDateTime.AddMinutes(GetDefaultRechargeDuration(dropType))
        .AddSeconds(-state.BoostedRechargeTime);
}

DateTime GeneratorSubmodule::GetNextReserveDate(DropType dropType) const {
    return State(dropType).StackData.DropStartDate.AddMinutes(GetReserveRechargeTime(dropType));
}

float GeneratorSubmodule::GetTimerDuration(ElementTimerType elementTimerType) const {
    switch (elementTimerType) {
        case ElementTimerType::DoubleClickGenerator: return GetDefaultRechargeDuration(DropType::DoubleClick);
        case ElementTimerType::EmptyCellGenerator: return GetDefaultRechargeDuration(DropType::EmptyCell);
        case ElementTimerType::DoubleClickGeneratorReserve: return GetReserveRechargeTime(DropType::DoubleClick);
        case ElementTimerType::EmptyCellGeneratorReserve: return GetReserveRechargeTime(DropType::EmptyCell);
        default: throw std::out_of_range("elementTimerType");
    }
}

ElementTimerType GeneratorSubmodule::GetTimerPriorityType() const {
    // Reserve countdowns come before recharge ones, and double click before empty cell. The last
    // result is also the fallback when nothing is running, so it does not prove that an empty cell
    // timer exists.
    if (IsRunning(_doubleClickTimers.reserve)) return ElementTimerType::DoubleClickGeneratorReserve;
    if (IsRunning(_emptyCellTimers.reserve)) return ElementTimerType::EmptyCellGeneratorReserve;
    return IsRunning(_doubleClickTimers.recharge) && Drops(DropType::DoubleClick).IsRechargeable()
               ? ElementTimerType::DoubleClickGenerator
               : ElementTimerType::EmptyCellGenerator;
}

bool GeneratorSubmodule::IsValidEmptyGenerator(const KeystoneUnit& unit) {
    return AnyGenerator(unit, [](const DropsData&, const MergeableDropData& state) { return !state.HasDropCount(); });
}

bool GeneratorSubmodule::HasGeneratorInRecharge(const KeystoneUnit& unit) {
    return AnyGenerator(unit, [](const DropsData& drops, const MergeableDropData& state) {
        // Compares charges with the maximum and leaves out the reserve; no timer is consulted, so
        // a paused countdown makes no difference.
        return state.DropsCount < drops.MaxDropCount();
    });
}

// Counts.

void GeneratorSubmodule::SetCounts(DropType dropType, int charges, int reserve) {
    MergeableDropData& state = State(dropType);
    // A blocked stack may shrink but not grow. At 3 charges a request for 5 is dropped along with
    // its reserve value, while one for 2 goes through. Callers are not told.
    if (state.IsStackBlocked && state.DropsCount < charges) return;
    state.DropsCount = charges;
    state.StackData.ReserveDropCount = reserve;
}

// False means there was no room and nothing was touched. True means the recharge counted, even if
// a blocked stack then turned the new counts away in SetCounts.
bool GeneratorSubmodule::TryRecharge(DropType dropType) {
    const DropsData& drops = Drops(dropType);
    MergeableDropData& state = State(dropType);
    auto [charges, reserve] = Counts(state);
    if (!_hooks.isOnGameplayExperiment()) {
        // Without a stack, a generator has to be empty before it recharges.
        if (charges >= drops.MaxDropCount() || (!drops.StackData.HasStack() && charges > 0)) return false;
        // With 4 charges, 10 per recharge and a maximum of 12, this gives 12.
        charges = std::min(charges + drops.DropsPerRecharge, drops.MaxDropCount());
        reserve = 0;
    } else {
        if (charges > 0 || reserve > 0) {
            // Charges and reserve share one maximum, so the reserve gets just the room that is
            // left.
            const int amount = std::min(drops.DropsPerRecharge, drops.MaxDropCount() - state.TotalDropCount());
            if (amount < 1) return false;
            reserve += amount;
        } else {
            // An empty generator gets its charges directly, so it can be used without waiting for
            // a reserve step.
            charges = drops.DropsPerRecharge;
            reserve = 0;
        }
        // Each recharge doubles the next wait. Halving the cap before doubling keeps the result at
        // or below it and rules out overflow.
        state.RechargeIteration = std::min(state.RechargeIteration, kMaxRechargeIteration / 2) * 2;
    }
    ++state.RechargedCount;
    SetCounts(dropType, charges, reserve);
    return true;
}

bool GeneratorSubmodule::TryMoveReserve(DropType dropType) {
    const DropsData& drops = Drops(dropType);
    if (!_hooks.isOnGameplayExperiment() || !drops.IsRechargeable()) return false;
    const auto [charges, reserve] = Counts(State(dropType));
    // The smallest limit wins: with a batch of 2, a reserve of 5 and 9 of 10 charges, one charge
    // moves.
    const int amount = std::min({GetReserveBatch(drops), reserve, drops.DropsPerRecharge - charges});
    // Both counts go in one call, so a blocked stack refuses the whole move and the reserve keeps
    // its charges.
    if (amount > 0) SetCounts(dropType, charges + amount, reserve - amount);
    return amount > 0;
}

// The sheet may have lowered the maximum since the unit was saved.
void GeneratorSubmodule::CheckDropCountLimitations(DropType dropType) {
    const int max = Drops(dropType).MaxDropCount();
    const auto [charges, reserve] = Counts(State(dropType));
    if (charges + reserve <= max) return;
    // Outside the experiment there is no reserve to keep: 8 charges and 5 in reserve under a
    // maximum of 10 become 10 and 0.
    if (!_hooks.isOnGameplayExperiment()) return SetCounts(dropType, max, 0);
    // The reserve charge that overflows is lost.
    const int moved = std::min(reserve, std::max(1, max + 1 - charges));
    SetCounts(dropType, max, reserve - moved);
}

// A blocked stack lets a step succeed without any change, so one that takes no time would repeat for ever.
void GeneratorSubmodule::CheckBackgroundDropCount(DropType dropType) {
    if (!_data->IsAvailable() || !Drops(dropType).IsGenerator()) return;
    MergeableDropData& state = State(dropType);
    // Read once, so that both loops catch up to the same moment and cannot chase a moving clock.
    const DateTime now = Clock::Now();
    for (DateTime due; (due = GetNextReserveDate(dropType)) <= now;) {
        const auto before = Counts(state);
        if (!TryMoveReserve(dropType)) break;
        // The start advances to the due date, not to now, so the remainder counts towards the next
        // step. With a 5 minute interval from 12:00, at 12:12 two steps have run and the start is
        // 12:10.
        const bool tookTime = due > std::exchange(state.StackData.DropStartDate, due);
        if (!tookTime && Counts(state) == before) break;
    }
    for (DateTime due; (due = GetNextRechargeDate(dropType)) <= now;) {
        const auto before = Counts(state);
        // Has to be read before TryRecharge, which changes the counts and the iteration that the
        // duration depends on.
        const bool takesTime = TimeSpan::FromMinutes(GetPendingRechargeDuration(dropType)) > TimeSpan::Zero();
        if (!TryRecharge(dropType)) break;
        state.RechargeDateTime = due;
        // The due date already had these seconds taken off; kept, they would shorten the next
        // recharge too.
        state.BoostedRechargeTime = 0;
        if (!takesTime && Counts(state) == before) break;
    }
}

void GeneratorSubmodule::OnGenerateElement(const BoardElementData* nextBoardElementData, DropType dropType,
                                           const Fn<void(const NextUnitData&)>& onUnitNextTypeChanged) {
    const DropsData& drops = Drops(dropType);
    MergeableDropData& state = State(dropType);
    // The charge is spent first, since the branches below ask whether any are left.
    SetCounts(dropType, state.DropsCount - 1, state.StackData.ReserveDropCount);
    if (nextBoardElementData && !state.HasDropCount()) {
        _hooks.onChangeToNextType(dropType);
        SetCounts(dropType, nextBoardElementData->GetDropsData(dropType).DropsPerRecharge, 0);
        onUnitNextTypeChanged(drops.NextUnitData);
        _hooks.updateUnitView();
    } else if (!drops.IsRechargeable()) {
        // Without recharging, the unit expires once its data reports no drop count at all, so an
        // empty drop type alone does not end it.
        if (!_data->HasAnyDropCount()) _hooks.onGeneratorExpire();
    } else if (const int limit = drops.NextUnitData.RechargeCount; limit < 1 || state.RechargedCount < limit) {
        // Reached when RechargeCount is below 1, which sets no limit, or not yet used up: with a
        // limit of 3, a RechargedCount of 2 still gets here and 3 expires the unit.
        CheckDropGeneratorTimer(dropType);
        _hooks.updateTimerView(dropType);
    } else {
        _hooks.onGeneratorExpire();
    }
    // A block lasts until the unit has run empty; after that, recharges can raise the count again.
    if (!state.HasDropCount()) state.IsStackBlocked = false;
}

// Combines the stored counts of this unit with a donor's, separately for each drop type. The donor
// is only read.
void GeneratorSubmodule::CheckGeneratorData(const MergeableStorableData& donorData) {
    for (const DropType dropType : EnumValues<DropType>()) {
        const DropsData& drops = Drops(dropType);
        MergeableDropData& state = State(dropType);
        const MergeableDropData& donor = donorData.GetMergeableDropData(dropType);
        const int full = drops.DropsPerRecharge;
        const int together = state.DropsCount + donor.DropsCount;
        int charges = full;
        int reserve = 0;
        if (!drops.StackData.HasStack()) {
            // Without a stack the sum is capped at one recharge: 4 and 3 of 10 give 7, 8 and 6
            // give 10.
            charges = std::min(full, together);
        } else if (_hooks.isOnGameplayExperiment()) {
            // Charges start full and the surplus goes to the reserve. With 10 per recharge, a
            // maximum of 30 and totals of 8 and 14, the result is 10 charges and 12 in reserve; a
            // maximum of 15 would cut the reserve to 5.
            const int spare = state.TotalDropCount() + donor.TotalDropCount() - full;
            if (spare >= 0) reserve = std::min(drops.MaxDropCount() - full, spare);
        } else if (together >= full) {
            // A stack keeps the sum up to its maximum. Below one full recharge this is skipped and
            // the default applies, so 6 and 3 of 10 become 10.
            charges = std::min(drops.MaxDropCount(), together);
        }
        // Iteration and boost are reset before the timer check, which works out its date from
        // them.
        state.RechargeIteration = 1;
        state.BoostedRechargeTime = 0;
        // Two empty generators without a stack add up to 0, and the result then starts full
        // instead.
        SetCounts(dropType, charges < 1 ? full : charges, reserve);
        CheckDropGeneratorTimer(dropType);
    }
}

void GeneratorSubmodule::ResetGeneratorData(DropType dropType) {
    // Zero passes even a blocked stack, because it does not raise the count.
    SetCounts(dropType, 0, 0);
    if (!TimersOf(dropType).recharge) SetupGeneratorsTimerHandlers();
    CheckDropGeneratorTimer(dropType);
}

void GeneratorSubmodule::TryDevastateDropCount(DropType dropType) {
    if (Drops(dropType).IsBlank) ResetGeneratorData(dropType);
}

void GeneratorSubmodule::SetGeneratingStateByQueue(DropType dropType, std::optional<int> queueCount,
                                                   bool isStackBlocked) {
    // The counts go in before the new flag, which would otherwise refuse a higher count. A block
    // that is already set still applies to them.
    if (queueCount) SetCounts(dropType, *queueCount, 0);
    State(dropType).IsStackBlocked = isStackBlocked;
}

void GeneratorSubmodule::RechargeGenerator(DropType dropType, int targetDropCount) {
    if (State(dropType).IsStackBlocked) return;
    // Writes the charges directly and leaves the reserve as it was, unlike ResetGeneratorData,
    // which clears both.
    State(dropType).DropsCount = targetDropCount;
    if (!TimersOf(dropType).recharge) SetupGeneratorsTimerHandlers();
    CheckDropGeneratorTimer(dropType);
}

// Countdowns.

void GeneratorSubmodule::SetupGeneratorsTimerHandlers() {
    for (const DropType dropType : EnumValues<DropType>()) {
        if (!Drops(dropType).IsRechargeable()) continue;
        // Existing timers are kept, so calling this again builds just the missing ones. Drop types
        // that do not recharge get none, and the getters return null for them.
        if (!TimersOf(dropType).recharge) CreateRechargeTimer(dropType);
        if (!TimersOf(dropType).reserve) CreateReserveTimer(dropType);
        CheckDropGeneratorTimer(dropType);
    }
}

void GeneratorSubmodule::CreateRechargeTimer(DropType dropType) {
    // Counts are first brought within the maximum, then moved on for the time that has passed, so
    // the new timer works from current data.
    CheckDropCountLimitations(dropType);
    CheckBackgroundDropCount(dropType);
    auto& timer = TimersOf(dropType).recharge;
    // The end is passed as a function because it shifts with the counts, the iteration and the
    // boosted seconds.
    timer = std::make_unique<TimerHandlerUtil>(
        Bind([this, dropType] { return GetNextRechargeDate(dropType).AddSeconds(1); }),
        Bind([this, dropType] { OnRechargeComplete(dropType); }), nullptr, 1, nullptr, false);
    const auto type = dropType == DropType::DoubleClick ? ElementTimerType::DoubleClickGenerator
                                                        : ElementTimerType::EmptyCellGenerator;
    timer->Subscribe(Bind([this, type](TimeSpan remaining) { _hooks.onTimerTick(remaining, type); }));
    timer->OnTickPass().Subscribe(Bind([this, dropType](double seconds) {
        if (_timeChargeBoosterSubmodule.IsUnderBooster() && IsRunning(TimersOf(dropType).recharge)) {
            // Adding the reported seconds moves the end forward by as much: 60 of them bring it a
            // minute closer.
            State(dropType).BoostedRechargeTime += seconds;
        }
    }));
}

void GeneratorSubmodule::CreateReserveTimer(DropType dropType) {
    auto& timer = TimersOf(dropType).reserve;
    // Unlike the recharge timer, this one has no boost: its end depends on DropStartDate and the
    // interval alone.
    timer = std::make_unique<TimerHandlerUtil>(Bind([this, dropType] { return GetNextReserveDate(dropType); }),
                                               Bind([this, dropType] { OnReserveComplete(dropType); }), nullptr, 1,
                                               nullptr, false);
    const auto type = dropType == DropType::DoubleClick ? ElementTimerType::DoubleClickGeneratorReserve
                                                        : ElementTimerType::EmptyCellGeneratorReserve;
    timer->Subscribe(Bind([this, type](TimeSpan remaining) { _hooks.onTimerTick(remaining, type); }));
}

void GeneratorSubmodule::CheckDropGeneratorTimer(DropType dropType) {
    MergeableDropData& state = State(dropType);
    // Without a stack, remaining charges mean that no recharge is due, and there is no reserve to
    // look at either.
    if (!Drops(dropType).StackData.HasStack() && state.HasDropCount()) return;
    if (TimerHandlerUtil* timer = TimersOf(dropType).recharge.get()) {
        // Only a paused timer gets a new start date. A running one keeps its own, so repeated
        // calls do not put off the recharge.
        if (timer->IsPaused()) {
            state.RechargeDateTime = Clock::Now();
            if (state.RechargeIteration <= 1) state.RechargeIterationResetTime = Clock::Now();
            Schedule::NextFrame(_timeChargeBoosterSubmodule.Bind(&TimeChargeBoosterSubmodule::CheckNearbyBoosters));
        }
        // A new stacked generator recharges from the start, and would otherwise look rested at every tick.
        if (state.RechargeIterationResetTime == DateTime()) state.RechargeIterationResetTime = state.RechargeDateTime;
        // A countdown that fell due since its last tick, as when the generator is tapped in between, completes now:
        // told to wait, it would stop until the board is built again.
        if (state.TotalDropCount() < Drops(dropType).MaxDropCount()) {
            timer->CheckTimer(true);
            if (!state.HasDropCount()) _hooks.updateUnitView();
        }
    }
    CheckReserveTimer(dropType);
}

void GeneratorSubmodule::CheckReserveTimer(DropType dropType) {
    MergeableDropData& state = State(dropType);
    TimerHandlerUtil* timer = TimersOf(dropType).reserve.get();
    // Nothing to do without a reserve to draw from, or while the charges already fill one
    // recharge.
    if (!timer || state.StackData.ReserveDropCount <= 0 || state.DropsCount >= Drops(dropType).DropsPerRecharge) return;
    if (timer->IsPaused()) state.StackData.DropStartDate = Clock::Now();
    timer->CheckTimer(true);
    if (!state.HasDropCount()) _hooks.updateUnitView();
}

void GeneratorSubmodule::OnRechargeComplete(DropType dropType) {
    // The new start and the cleared boost have to be in place before the check below, or it would
    // measure the next countdown from the old date and find it due too early.
    if (TryRecharge(dropType)) State(dropType).RechargeDateTime = Clock::Now();
    State(dropType).BoostedRechargeTime = 0;
    CheckDropGeneratorTimer(dropType);
    _hooks.updateUnitView();
}

void GeneratorSubmodule::OnReserveComplete(DropType dropType) {
    const bool hasMoved = TryMoveReserve(dropType);
    // Restarts the interval before the check, so that the next batch waits its full time.
    if (hasMoved) State(dropType).StackData.DropStartDate = Clock::Now();
    CheckReserveTimer(dropType);
    // Or an empty generator would keep its ring although it can be tapped again.
    if (hasMoved) _hooks.updateUnitView();
}

// Pauses the timers without destroying them, so pointers handed out by the getters stay valid.
void GeneratorSubmodule::DisposeTimerHandlers() {
    for (const Timers* timers : {&_doubleClickTimers, &_emptyCellTimers}) {
        if (timers->recharge) timers->recharge->PauseTimer();
        if (timers->reserve) timers->reserve->PauseTimer();
    }
}

// Boosts.

void GeneratorSubmodule::SpeedUpRechargeTimer(DropType dropType, DropTimerType dropTimerType, Callback callback) {
    // Checked up front, since any value other than Default would otherwise pick the reserve timer.
    if (!IsEnumMember(dropTimerType)) throw std::out_of_range("dropTimerType");
    const Timers& timers = TimersOf(dropType);
    const auto& timer = dropTimerType == DropTimerType::Default ? timers.recharge : timers.reserve;
    // Without a timer the callback is not run.
    if (timer) timer->Complete(std::move(callback));
}

void GeneratorSubmodule::OnRvTimeBoosted(DropType dropType) {
    // Converted to seconds, the unit of BoostedRechargeTime. The boost is stored even when there
    // is no timer to recheck.
    State(dropType).BoostedRechargeTime += RvBoostTime * 60;
    if (const auto& timer = TimersOf(dropType).recharge) timer->CheckTimer();
}

// Spends a boost across as many recharges as it covers. With 100 seconds left, 120 for each later
// recharge and a boost of 250, the first leaves 150, the second leaves 30, and those 30 shorten
// the third.
void GeneratorSubmodule::BoostGeneratorTimer(DropType dropType, int affectSeconds) {
    const auto& timer = TimersOf(dropType).recharge;
    if (!IsRunning(timer)) return;
    MergeableDropData& state = State(dropType);
    double seconds = affectSeconds;
    while (true) {
        // The whole seconds left after finishing the current countdown. Below 1 the boost does not
        // reach past it, and the rest is handled after the loop.
        const double excess = std::trunc((Clock::Now() - GetNextRechargeDate(dropType)).TotalSeconds() + seconds);
        if (excess < 1) break;
        const auto before = Counts(state);
        const bool takesTime = TimeSpan::FromMinutes(GetPendingRechargeDuration(dropType)) > TimeSpan::Zero();
        // A generator with no room left ends the boost here, and the remaining seconds are
        // dropped.
        if (!TryRecharge(dropType)) return;
        state.RechargeDateTime = Clock::Now();
        state.BoostedRechargeTime = 0;
        seconds = excess;
        _hooks.updateUnitView();
        // Stops a recharge that takes no time and changes nothing from repeating with the same
        // excess.
        if (!takesTime && Counts(state) == before) break;
    }
    state.BoostedRechargeTime += seconds;
    timer->CheckTimer();
}

}  // namespace Tidewater
