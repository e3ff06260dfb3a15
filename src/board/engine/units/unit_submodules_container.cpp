/*
 * Builds a unit's four timed parts and wires their callbacks to the unit and its visuals. Ticks of
 * the generator, the bubble and the lock all pass through OnTimerTick, which lets only the current
 * priority type reach the shared timer view; the booster's ticks go straight to a handler of their
 * own. Init sets up the countdowns, DisposeTimerHandlers stops them, and Dispose also releases the
 * booster's neighbours and retires the parts.
 */
#include "board/engine/units/unit_submodules_container.h"

#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_visual_container.h"

namespace Tidewater {
namespace {

// A bubble shows only its text, so any length will do that is too long for the ring to ease.
constexpr float kBubbleViewMinutes = 60;
// The test is "more than" on whole hours: a rest of 3 h 59 min keeps the series, one of 4 h
// restarts it.
constexpr int kIterationRestHours = 3;

}  // namespace

// Members are built in the order of their declaration, whatever this list says. The booster has to
// stay declared ahead of the generator and the lock, which are handed references to it, and the
// record ahead of the parts that share it.
UnitSubmodulesContainer::UnitSubmodulesContainer(KeystoneUnit& unit)
    : _unit(unit),
      _data(unit.SharedData()),
      _timeChargeBooster(
          unit,
          {
              .onTimerTick = unit.VisualContainer().Bind(&KeystoneUnitVisualContainer::OnBoosterTimerTick),
              .getNeighbourUnits = Bind(&UnitSubmodulesContainer::GetNeighbourUnits),
              .updateView = unit.BindToLife(&KeystoneUnit::UpdateUnitView),
              .unitReturnAction = unit.BindToLife(&KeystoneUnit::OnBoosterExpire),
          }),
      _generator(_data, unit.BoardElementData(), _timeChargeBooster,
                 {
                     .isOnGameplayExperiment = unit._services.isOnGameplayExperiment,
                     .onTimerTick = Bind(&UnitSubmodulesContainer::OnTimerTick),
                     .onGeneratorExpire = unit.BindToLife(&KeystoneUnit::OnGeneratorExpire),
                     .onChangeToNextType = unit.BindToLife(&KeystoneUnit::OnChangeToNextType),
                     .updateTimerView = unit.BindToLife(&KeystoneUnit::CheckTimerView),
                     .updateUnitView = unit.BindToLife(&KeystoneUnit::UpdateUnitView),
                 }),
      _bubble(_data, Bind(&UnitSubmodulesContainer::OnTimerTick), unit.BindToLife(&KeystoneUnit::OnBubbleOver)),
      _lock(_data, unit.BoardElementData(), unit.Context().sound, _timeChargeBooster,
            Bind(&UnitSubmodulesContainer::OnTimerTick), unit.BindToLife(&KeystoneUnit::OnLockOver)) {}

// The resets come first, so the generator sets up its timers with the iteration already corrected.
// The booster's timer is not started here.
void UnitSubmodulesContainer::Init() {
    for (const DropType dropType : EnumValues<DropType>()) TryResetIteration(_data->GetMergeableDropData(dropType));
    _generator.SetupGeneratorsTimerHandlers();
    _bubble.SetTimerHandler();
    _lock.SetTimerHandler();
}

void UnitSubmodulesContainer::DisposeTimerHandlers() {
    _generator.DisposeTimerHandlers();
    _timeChargeBooster.DisposeTimerHandler();
    _bubble.DisposeTimerHandler();
    _lock.DisposeTimerHandler();
}

// Countdowns stop before the neighbours are released and the parts retired. The container itself
// is retired last, because the parts call back into it.
void UnitSubmodulesContainer::Dispose() {
    DisposeTimerHandlers();
    _timeChargeBooster.ReleaseAffectedUnits();
    for (Object* part : std::initializer_list<Object*>{&_generator, &_timeChargeBooster, &_bubble, &_lock, this}) {
        part->Retire();
    }
}

void UnitSubmodulesContainer::TryResetIteration(MergeableDropData& dropData) {
    // Whole days do not count: 26 hours are 2.
    if ((Clock::Now() - dropData.RechargeIterationResetTime).Hours() > kIterationRestHours) {
        // The series begins at 1, not 0. The reset time is left alone, so further calls simply
        // write 1 again until it moves.
        dropData.RechargeIteration = 1;
    }
}

// An unlock outranks a bubble, and a bubble outranks the recharges: a bubbled unit that is also
// recharging reports BubblingProcess.
ElementTimerType UnitSubmodulesContainer::GetTimerPriorityType() const {
    if (_data->LockLocalData.IsInUnlockProcess) return ElementTimerType::UnlockProcess;
    return _data->IsInBubble() ? ElementTimerType::BubblingProcess : _generator.GetTimerPriorityType();
}

void UnitSubmodulesContainer::OnTimerTick(TimeSpan remaining, ElementTimerType type) {
    if (type != GetTimerPriorityType()) return;
    // This is the full length that the remaining time is measured against, not the time left.
    const float minutes = type == ElementTimerType::BubblingProcess ? kBubbleViewMinutes
                          : type == ElementTimerType::UnlockProcess ? _lock.Duration()
                                                                    : _generator.GetTimerDuration(type);
    _unit.VisualContainer().OnRechargeTimerTick(remaining, minutes);
    // Checking on ticks too lets the series restart while the board stays open, without another
    // Init. A tick that lost on priority has returned above and does not get here.
    if (type == ElementTimerType::DoubleClickGenerator) TryResetIteration(_data->DoubleClickMergeableDropData);
    if (type == ElementTimerType::EmptyCellGenerator) TryResetIteration(_data->EmptyCellMergeableDropData);
}

// The list is read afresh from the board on each call, so it is right after a move. It is empty
// while the unit has no cell or there is no board matrix, and cells without a KeystoneUnit are
// left out.
std::vector<KeystoneUnit*> UnitSubmodulesContainer::GetNeighbourUnits() const {
    std::vector<KeystoneUnit*> units;
    const Frame* own = _unit.GetFrame();
    if (!own || !_unit._services.boardMatrix) return units;
    for (const Frame* frame : _unit._services.boardMatrix->GetNeighbourFrames(*own, false)) {
        if (auto* unit = frame->UnitAs<KeystoneUnit>()) units.push_back(unit);
    }
    return units;
}

void UnitSubmodulesContainer::OnTimeSkipBoosterAffected(int affectSeconds) {
    // With true, the seconds count for the lock even when no time-charge booster acts on the unit.
    _lock.TryIncreaseBoostTimer(affectSeconds, true);
    for (const DropType dropType : EnumValues<DropType>()) _generator.BoostGeneratorTimer(dropType, affectSeconds);
}

// The count is a change, not a new total: a stack of 3 given 2 becomes 5.
void UnitSubmodulesContainer::OnStackableBoosterCountChanged(int count) {
    _data->BoosterLocalData.StackCount += count;
    _unit.Animations().OnMergeCompleted();
}

}  // namespace Tidewater
