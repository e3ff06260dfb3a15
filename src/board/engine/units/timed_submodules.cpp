/*
 * Runs the countdowns of a unit's lock, bubble and time-charge booster. Each countdown asks for
 * its end time through a callback, so a change to the record moves the end without a new timer. An
 * active booster enters itself in the booster lists of its neighbours, and their locks read that
 * list on each tick to count passed time once more. Both sides hold Refs, so a unit that has left
 * the board drops out by itself.
 */
#include "board/engine/units/timed_submodules.h"

#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_animations_item.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

TimeChargeBoosterSubmodule& BoosterOf(const KeystoneUnit& unit) {
    return unit.UnitSubmodulesContainer().TimeChargeBoosterSubmodule();
}

bool IsAmong(const std::vector<KeystoneUnit*>& units, const Ref<KeystoneUnit>& unit) {
    return std::ranges::find(units, unit.Get()) != units.end();
}

}  // namespace

LockSubmodule::LockSubmodule(MergeableStorableDataPtr data, const ObservedElement& element, ISoundManager& sound,
                             const TimeChargeBoosterSubmodule& timeChargeBooster, ElementTickHook onTimerTick,
                             Callback onTimerOver)
    : _data(std::move(data)),
      _element(element),
      _soundManager(sound),
      _timeChargeBoosterSubmodule(timeChargeBooster),
      _onTimerTick(std::move(onTimerTick)),
      _onTimerOver(std::move(onTimerOver)) {}

void LockSubmodule::SetTimerHandler() {
    _timer.emplace(Bind([this] { return _data->LockLocalData.GetUnlockDateTime(Duration()); }),
                   Bind(&LockSubmodule::OnTimePassed));
    _timer->Subscribe(Bind([this](TimeSpan remaining) { _onTimerTick(remaining, ElementTimerType::UnlockProcess); }));
    // Under a booster, ten seconds on the clock add ten more to BoostedRechargeTime.
    _timer->OnTickPass().Subscribe(Bind([this](double seconds) { TryIncreaseBoostTimer(seconds, false); }));
}

void LockSubmodule::DisposeTimerHandler() {
    if (_timer) _timer->PauseTimer();
}

// Does nothing for a lock that is open or not being opened, so a repeated end is harmless. The
// flags change before the callback, whose listener works the board's unlock state out from them.
void LockSubmodule::OnTimePassed() {
    LockLocalData& lock = _data->LockLocalData;
    if (lock.IsUnlocked || !lock.IsInUnlockProcess) return;
    lock.IsInUnlockProcess = false;
    lock.IsUnlocked = true;
    _onTimerOver();
}

// Marks the unlock and stamps its start now, but leaves the countdown to the returned call, so
// that an animation can play first. SetTimerHandler must have run before that call is made.
Callback LockSubmodule::Unlock() {
    _data->LockLocalData.IsInUnlockProcess = true;
    _soundManager.PlaySfx(SfxText::TimerAppear);
    _data->LockLocalData.UnlockStartDateTime = Clock::Now();
    return Bind([this] { _timer->CheckTimer(); });
}

void LockSubmodule::OnRvTimeBoosted() {
    ++_data->LockLocalData.RvBoostedCount;
    TryIncreaseBoostTimer(RvBoostTime * 60, true);
}

// The flag separates two sources. A direct boost passes true: it counts without a booster and
// checks the countdown at once. A tick passes false: it counts only under a booster and leaves the
// check to the timer that is just ticking.
void LockSubmodule::TryIncreaseBoostTimer(double passedTime, bool hasTimerCheck) {
    if (!hasTimerCheck && !_timeChargeBoosterSubmodule.IsUnderBooster()) return;
    _data->LockLocalData.BoostedRechargeTime += passedTime;
    if (hasTimerCheck) _timer->CheckTimer();
}

BubbleSubmodule::BubbleSubmodule(MergeableStorableDataPtr data, ElementTickHook onTimerTick, Callback onTimerOver)
    : _data(std::move(data)), _onTimerTick(std::move(onTimerTick)), _onTimerOver(std::move(onTimerOver)) {}

void BubbleSubmodule::SetTimerHandler() {
    // A second call keeps the existing countdown, whereas the lock builds a new one each time.
    if (_timer) return;
    _timer.emplace(Bind([this] { return _data->BubbleLocalData.BubblingEndDateTime(); }), _onTimerOver, nullptr, 0.1f);
    _timer->Subscribe(Bind([this](TimeSpan remaining) { _onTimerTick(remaining, ElementTimerType::BubblingProcess); }));
}

void BubbleSubmodule::DisposeTimerHandler() {
    if (_timer) _timer->PauseTimer();
}

TimeChargeBoosterSubmodule::TimeChargeBoosterSubmodule(KeystoneUnit& unit, Hooks hooks)
    : _unit(unit), _data(unit.SharedData()), _hooks(std::move(hooks)) {}

// Impact is in hours: with 2, a booster started at 10:00 ends at 12:00. The tick hook gets the
// same span in minutes, 120.
DateTime TimeChargeBoosterSubmodule::BoosterExpireTime() const {
    return _data->BoosterLocalData.ActivatingDate.AddHours(_unit.Element().BoosterData.Impact);
}

// A booster that has gone leaves a null Ref, which does not count, so the list need not be swept
// first.
bool TimeChargeBoosterSubmodule::IsUnderBooster() const {
    return std::ranges::any_of(_surroundBoosters, [](const Ref<KeystoneUnit>& booster) { return booster != nullptr; });
}

// A running unlock qualifies either way. Otherwise the animation asks for a generator without
// charges, while the boost itself accepts one that is merely not full.
bool TimeChargeBoosterSubmodule::IsValidChargeBoosterItem(const KeystoneUnit& unit, bool checkForAnimation) {
    if (!unit.Data().IsInteractable()) return false;
    if (unit.Data().LockLocalData.IsInUnlockProcess) return true;
    return checkForAnimation ? GeneratorSubmodule::IsValidEmptyGenerator(unit)
                             : GeneratorSubmodule::HasGeneratorInRecharge(unit);
}

void TimeChargeBoosterSubmodule::ActivateBooster() {
    _data->BoosterLocalData.IsBoosterActive = true;
    _data->BoosterLocalData.ActivatingDate = Clock::Now();
    TrySetTimerHandler();
    AffectOnNeighbourElements();
    _hooks.updateView();
}

// The first call creates the countdown. Later ones wake it after DisposeTimerHandler has paused
// it, as merges and splits do.
void TimeChargeBoosterSubmodule::TrySetTimerHandler() {
    if (!_data->BoosterLocalData.IsBoosterActive) return;
    if (_timer) {
        _timer->CheckTimer();
        return;
    }
    // The countdown ends one second after the booster does, at 12:00:01 for an end at 12:00:00.
    _timer.emplace(Bind([this] { return BoosterExpireTime().AddSeconds(1); }),
                   Bind(&TimeChargeBoosterSubmodule::Expire), nullptr, 1, nullptr, false);
    _timer->Subscribe(
        Bind([this](TimeSpan remaining) { _hooks.onTimerTick(remaining, _unit.Element().BoosterData.Impact * 60.f); }));
}

void TimeChargeBoosterSubmodule::DisposeTimerHandler() {
    if (_timer) _timer->PauseTimer();
}

void TimeChargeBoosterSubmodule::ReleaseAffectedUnits() {
    // The list is emptied before the calls go out, so one that leads back here finds nothing left
    // to release.
    for (const Ref<KeystoneUnit>& unit : std::exchange(_affectedUnits, {})) {
        if (unit) BoosterOf(*unit).ChangeUnderBoosterState(_unit, false);
    }
}

// Neighbours are released while the unit is still in play. The return comes last, as it may end
// this life of the unit.
void TimeChargeBoosterSubmodule::Expire() {
    ReleaseAffectedUnits();
    _data->BoosterLocalData.IsBoosterActive = false;
    _hooks.unitReturnAction();
}

void TimeChargeBoosterSubmodule::ChangeUnderBoosterState(KeystoneUnit& boosterUnit, bool state) {
    // Removing the booster before adding it keeps it in the list at most once, however often it
    // reports itself. Boosters that have gone are swept out too.
    std::erase_if(_surroundBoosters, [&](const Ref<KeystoneUnit>& other) { return !other || other == &boosterUnit; });
    if (state) _surroundBoosters.emplace_back(boosterUnit);
    _hooks.updateView();
}

void TimeChargeBoosterSubmodule::Affect(KeystoneUnit& neighbour, bool state) {
    BoosterOf(neighbour).ChangeUnderBoosterState(_unit, state);
    // Looks at the whole list and not at `state`, so a unit that loses one of two boosters keeps
    // its effect.
    neighbour.Animations().SetUnderChargeBoosterState(BoosterOf(neighbour).IsUnderBooster() &&
                                                      IsValidChargeBoosterItem(neighbour, true));
}

// Former neighbours that are no longer adjacent are released first. All present ones are then
// remembered, even those with nothing to boost now, but only the valid ones are affected.
void TimeChargeBoosterSubmodule::AffectOnNeighbourElements() {
    const std::vector<KeystoneUnit*> neighbours = _hooks.getNeighbourUnits();
    for (const Ref<KeystoneUnit>& unit : std::exchange(_affectedUnits, {})) {
        if (unit && !IsAmong(neighbours, unit)) Affect(*unit, false);
    }
    _affectedUnits.assign(neighbours.begin(), neighbours.end());
    for (KeystoneUnit* unit : neighbours) {
        if (IsValidChargeBoosterItem(*unit, false)) Affect(*unit, true);
    }
}

// An active booster refreshes its surroundings. Another unit asks the boosters around it to do so,
// and also those it has moved away from, which then release it.
void TimeChargeBoosterSubmodule::CheckNearbyBoosters() {
    if (_data->BoosterLocalData.IsBoosterActive) return AffectOnNeighbourElements();
    if (!IsValidChargeBoosterItem(_unit, false)) return;
    std::vector<KeystoneUnit*> boosters = _hooks.getNeighbourUnits();
    std::erase_if(boosters, [](const KeystoneUnit* unit) { return !unit->Data().BoosterLocalData.IsBoosterActive; });
    // Walks a copy, because these calls change this unit's own list.
    for (const Ref<KeystoneUnit>& former : std::vector(_surroundBoosters)) {
        if (former && !IsAmong(boosters, former)) BoosterOf(*former).AffectOnNeighbourElements();
    }
    for (const KeystoneUnit* booster : boosters) BoosterOf(*booster).AffectOnNeighbourElements();
}

void TimeChargeBoosterSubmodule::BoostPassedTime(DateTime lastCloseTime) {
    // The booster may have run out before the stamp, which all boards share, or the clock may have been set back.
    const double passed = (std::min(BoosterExpireTime(), Clock::Now()) - lastCloseTime).TotalSeconds();
    // With a close at 10:00, an end at 10:30 and a return at 12:00, this gives 1800. A negative
    // span becomes 0, and the upper bound keeps the cast within int.
    const int seconds = static_cast<int>(std::clamp<double>(passed, 0, std::numeric_limits<int>::max()));
    const std::vector<KeystoneUnit*> neighbours = _hooks.getNeighbourUnits();
    _affectedUnits.assign(neighbours.begin(), neighbours.end());
    for (KeystoneUnit* unit : neighbours) {
        // Judged before the skipped time is granted, since that may fill the generator or finish
        // the unlock.
        const bool isValid = IsValidChargeBoosterItem(*unit, false);
        if (isValid) unit->UnitSubmodulesContainer().OnTimeSkipBoosterAffected(seconds);
        BoosterOf(*unit).ChangeUnderBoosterState(_unit, isValid);
    }
    // A running countdown will end the booster itself. Otherwise it is started here, or the
    // booster expires at once if its time is over.
    if (_timer && !_timer->IsPaused()) return;
    BoosterExpireTime() > Clock::Now() ? TrySetTimerHandler() : Expire();
}

}  // namespace Tidewater
