/*
 * Waits for a pause in play, then shows the first hint that applies: a pulsing pair, the hand at
 * the queue, or the hand at a star. The timer takes its due time from _lastHintingDateTime, so
 * ResetTimer is what starts each new wait. A pair is kept in _hintUnits with its listeners in
 * _pair and ends through ClearHintUnits, while the hand ends through StopClickHint. ResetHint ends
 * both.
 */
#include "board/gameplay/hints/unit_hint_manager.h"

#include "board/engine/cells/frames_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/merge/unit_merger.h"
#include "board/engine/units/keystone_unit.h"
#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/remote_config_data.h"
#include "guidance/tutorial_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

using Step = KeystoneTutorialStepName;
using Units = std::vector<KeystoneUnit*>;

constexpr double kWaitSeconds = 3;
constexpr double kNewPlayerWaitSeconds = 0.1;
constexpr int kNewPlayerTasks = 9;
constexpr float kHandSeconds = 3;
constexpr float kQueueHandAngle = 120;
constexpr float kStarHandAngle = 30;

bool IsGenerator(const KeystoneUnit* unit) {
    return unit->Element().IsGenerator();
}
bool IsRare(const KeystoneUnit* unit) {
    return UnitTypeUtil::IsRare(unit->Data().UnitType);
}
bool IsStar(const KeystoneUnit* unit) {
    return unit->Data().UnitType == UnitType::Star;
}
bool IsRegular(const KeystoneUnit* unit) {
    return !IsRare(unit) && !IsStar(unit);
}

struct Search {
    bool (*takes)(const KeystoneUnit*);
    bool isInLayerNeed;
};

// Earlier rows win. With true, one unit of the pair must lie under a layer; with false, two free
// units will do as well. Generators therefore come before everything else, and stars are paired
// only when nothing else matches.
constexpr Search kSearches[] = {{IsGenerator, true}, {IsGenerator, false}, {IsRare, true}, {IsRegular, true},
                                {IsRare, false},     {IsRegular, false},   {IsStar, false}};

}  // namespace

UnitHintManager::UnitHintManager(Services services)
    : _services(std::move(services)), _lastHintingDateTime(Clock::Now()) {
    // Must exist before the subscriptions below, because StopClickHint ends in ResetTimer, which
    // uses the timer.
    _hintTimer.emplace(Bind(&UnitHintManager::GetNextHintDateTime), Bind(&UnitHintManager::TryStartHinting));
    const MergeEventTracker& events = _services.events;
    for (const auto* event :
         {&events.OnUnitTap(), &events.OnUnitDrop(), &events.OnUnitDragStart(), &events.OnUnitGenerate()}) {
        // These events take away the hand and restart the wait but leave a pulsing pair alone. The
        // pair ends by its own drag listeners, by a popup or by the public reset methods.
        event->Subscribe(Bind(&UnitHintManager::StopClickHint));
    }
    _services.isShortEventGameplayOpen.Subscribe(Bind(&UnitHintManager::StopClickHint));
    _services.popups.OnAnyPopupShownChanged().Subscribe(Bind([this](const PopupType&) { OnAnyPopupShownChanged(); }));
    // A lesson points with its own hand, and only one hand shows at a time.
    _services.tutorial.OnTutorialProgressStateChanged().Subscribe(Bind([this] {
        if (_services.tutorial.IsAnyStepInProgress()) StopClickHint();
    }));
}

void UnitHintManager::Dispose() {
    _hintTimer->Dispose();
    // The listeners on the hinted units belong to the life of _pair, not to that of this object,
    // so they have to be ended separately.
    _pair.BeginNewLife();
    Retire();
}

bool UnitHintManager::IsForceHintEnable() const {
    const ITutorialManager& tutorial = _services.tutorial;
    // The limit is inclusive: with 9 completed main tasks the wait is 0.1 seconds, with 10 it is
    // 3. A running lesson also brings back the normal wait, except for the Sell step.
    return _services.getCompletedMainTasksCount() <= kNewPlayerTasks &&
           (!tutorial.IsAnyStepInProgress() || tutorial.IsStepInProgress(Step::Sell));
}

DateTime UnitHintManager::GetNextHintDateTime() const {
    return _lastHintingDateTime.AddSeconds(IsForceHintEnable() ? kNewPlayerWaitSeconds : kWaitSeconds);
}

void UnitHintManager::TryStartHinting() {
    const int completed = _services.getCompletedTasksCount();
    const AbTestScenario drops =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::FTUEDropAbScenario).GetAbScenario();
    if (completed >= 5 && completed <= 7 && drops == AbTestScenario::None) return;
    // No new wait is needed here, since a change of this value runs StopClickHint, which starts
    // one.
    if (_services.isShortEventGameplayOpen.Value()) return;
    // Under a popup the hint waits its time again rather than pause, so that it comes back once the popup is gone.
    if (_services.popups.IsAnyPopupShown()) return ResetTimer();
    for (const HintsType type : EnumValues<HintsType>()) {
        if (TryShowHint(type)) return;
    }
}

bool UnitHintManager::TryShowHint(HintsType type) {
    switch (type) {
        case HintsType::SameItems: return TryShowPair();
        case HintsType::Queue: return TryPointAtQueue();
        case HintsType::Star: return TryPointAtStar();
    }
    throw std::out_of_range("type");
}

bool UnitHintManager::TryShowPair() {
    // The old pair has to go first. Otherwise its units would keep pulsing and its listeners would
    // act on the new list.
    ClearHintUnits();
    for (KeystoneUnit* unit : GetHintUnits()) {
        _hintUnits.emplace_back(unit);
        unit->IsOnDragState().Subscribe(_pair.BindToLife([this] { OnUnitDragStateChanged(); }));
    }
    PulseHintUnits();
    return !_hintUnits.empty();
}

bool UnitHintManager::TryPointAtQueue() {
    // The queue is worth pointing at only while a frame is free, and the hand is left to a running
    // lesson.
    if (_services.tutorial.IsAnyStepInProgress() || !_services.frames.IsAnyFrameAvailable()) return false;
    if (!_services.unitsQueue.GetFirstUnit(_services.gameName)) return false;
    StartClickHint(_services.getUnitQueueButtonPosition(), kQueueHandAngle);
    return true;
}

bool UnitHintManager::TryPointAtStar() {
    if (_services.tutorial.IsAnyStepInProgress() || !_services.tutorial.IsStepComplete(Step::StarMerge)) return false;
    const KeystoneUnit* highest = nullptr;
    for (const KeystoneUnit* unit : _services.frames.GetAllUnits<KeystoneUnit>()) {
        // One available generator with charges left rules the star out, even if a star was already
        // found: the player can still produce units.
        if (IsGenerator(unit) && unit->Data().HasAnyDropCount() && unit->Data().IsAvailable()) return false;
        // The strict comparison keeps the first of several stars that share the highest level.
        if (IsStar(unit) && (!highest || unit->Data().Level > highest->Data().Level)) highest = unit;
    }
    if (highest) StartClickHint(highest->CenterPosition(), kStarHandAngle);
    return highest != nullptr;
}

Units UnitHintManager::GetHintUnits() const {
    Units valid = _services.frames.GetAllUnits<KeystoneUnit>();
    std::erase_if(valid, [this](KeystoneUnit* unit) {
        const MergeableStorableData& data = unit->Data();
        // Drops units that cannot be merged at this moment or have no higher level to reach. A
        // unit that a task asks for is left out too, so that no hint suggests merging it away.
        return unit->IsUntouchable() || data.IsInBubble() ||
               data.Level >= _services.elements.GetMaxLevel(data.UnitType) || unit->IsOnPositionResetProcess() ||
               !unit->IsAvailableToHint() || unit->ReadyToMerge || _services.isValidForTask(*unit);
    });
    for (const Search& search : kSearches) {
        Units items;
        std::ranges::copy_if(valid, std::back_inserter(items), search.takes);
        if (Units pair = GetSimilarForHint(items, search.isInLayerNeed); !pair.empty()) return pair;
    }
    return {};
}

Units UnitHintManager::GetSimilarForHint(const Units& items, bool isInLayerNeed) const {
    for (KeystoneUnit* first : items) {
        // Each pair can come up in both orders, so CanMerge is asked both ways round before a pair
        // is given up.
        const bool isFirstCovered = first->Data().HasLayer.Value();
        for (KeystoneUnit* other : items) {
            const bool isOtherCovered = other->Data().HasLayer.Value();
            // One of the two must be free to be dragged.
            if (other == first || (isFirstCovered && isOtherCovered)) continue;
            // Pairs with two covered units are already gone, so after this line exactly one unit
            // is covered if a layer is required.
            if (isInLayerNeed && !isFirstCovered && !isOtherCovered) continue;
            if (!UnitsCompareUtil::IsUnitsMatch(*other, *first) || !_services.merger.CanMerge(*other, *first)) continue;
            return isFirstCovered ? Units{other, first} : Units{first, other};
        }
    }
    return {};
}

void UnitHintManager::PulseHintUnits() const {
    for (const auto& unit : _hintUnits) {
        // A reference turns null when its unit is gone, hence the check here and in the other
        // loops over the pair.
        if (unit) unit->Animations().PlayHintAnimation(IsForceHintEnable());
    }
}

void UnitHintManager::ClearHintUnits() {
    _pair.BeginNewLife();
    // The list is emptied before the animations stop, so nothing that runs meanwhile finds the old
    // pair still set.
    for (const auto& unit : std::exchange(_hintUnits, {})) {
        if (unit) unit->Animations().StopHintAnimation();
    }
}

void UnitHintManager::OnUnitDragStateChanged() {
    // Clearing also drops the listener this call came through, so the pair starts no further pulse
    // when the unit is let go.
    if (std::ranges::any_of(_hintUnits, [](const auto& unit) { return unit && unit->IsOnDragState().Value(); }))
        return ClearHintUnits();
    PulseHintUnits();
}

void UnitHintManager::ResetHint() {
    ClearHintUnits();
    StopClickHint();
}

void UnitHintManager::TryBrakeHinting(const Mergeable& unit) {
    // Without a hinted pair there is nothing to match, so the hand and the running wait stay
    // untouched.
    if (std::ranges::any_of(_hintUnits, [&](const auto& hinted) { return !hinted || hinted.Get() == &unit; }))
        ResetHint();
}

void UnitHintManager::StartClickHint(Vec2 targetPosition, float angle) {
    // When the hand has finished, ResetTimer starts the next wait, so an ignored hint comes again.
    _services.showHand(targetPosition, kHandSeconds, angle, Bind(&UnitHintManager::ResetTimer));
}

void UnitHintManager::StopClickHint() {
    _services.hideHand();
    ResetTimer();
}

// A popup that opens takes the hint away.
void UnitHintManager::OnAnyPopupShownChanged() {
    // Closing the last popup needs no action, because TryStartHinting has kept renewing its wait
    // in the meantime.
    if (!_services.popups.IsAnyPopupShown()) return;
    ClearHintUnits();
    StopClickHint();
}

void UnitHintManager::ResetTimer() {
    // The time is stored before CheckTimer, because the timer's due moment is derived from it.
    _lastHintingDateTime = Clock::Now();
    _hintTimer->CheckTimer();
}

}  // namespace Tidewater
