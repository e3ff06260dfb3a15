/*
 * Moves the player from one short event to the next. A location change, a completed task or the
 * end of the announcement countdown leads to CheckActivation, which hands a lazy command to the
 * idle queue. That command tests its conditions when it runs, writes the event to the data
 * manager, restarts the countdown and returns the flow that presents the event. The countdown to
 * the stored finish leads to TryCompleteShortEvent, which closes the event and tells the
 * listeners. Both paths read the same stored settings, so these must be written before the
 * countdown is checked.
 */
#include "events/short/short_event_activation_manager.h"

#include <algorithm>

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/levels/progress_data_manager.h"
#include "locations/game_location.h"
#include "locations/meta_location_data.h"
#include "platform/json/mapper.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

// The longest lead at which the next event is announced: a start 1.5 days ahead is announced, one
// 2.5 days ahead not yet.
constexpr double kAnnouncementDays = 2;

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

ShortEventActivationManager::ShortEventActivationManager(Services services) : _services(std::move(services)) {
    // The target is a function and not a date, because StartShortEvent replaces the stored
    // settings while this countdown lives on. Without a stored event it gives yesterday, a finish
    // already past, and TryCompleteShortEvent then stops at the empty ID.
    _timer.emplace(Bind([this] {
                       const IShortEventSettingsData& stored = _services.data.Data().SettingsData();
                       return stored.ID().empty() ? Clock::Now().AddDays(-1) : stored.FinishDate();
                   }),
                   Bind(&ShortEventActivationManager::TryCompleteShortEvent));
    _services.locations.OnLocationChangeCallback().SetOneTimeAction(
        Bind(&ShortEventActivationManager::CheckActivation));
    _services.locations.OnLocationChangeCallback().Subscribe(Bind(&ShortEventActivationManager::OnLocationChange));
}

bool ShortEventActivationManager::IsActive() const {
    return _services.data.Data().SettingsData().IsActive();
}

// Empty text and text that fails to parse both end as null, the second with a log entry, so
// callers need a single null check.
ShortEventSettingsPtr ShortEventActivationManager::RemoteData() const {
    const std::string& text =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::ShortEventActivationRemoteData).Value;
    if (text.empty()) return nullptr;
    try {
        return std::make_shared<ShortEventSettingsData>(FromJsonText<ShortEventSettingsDataSaveFormat>(text));
    } catch (const std::exception& error) {
        _debugLogUtil.LogError("Remote data from key ShortEventActivationRemoteData -> " + text +
                               " failed to parse!\n" + error.what());
        return nullptr;
    }
}

// The record is read once and kept, so the one that is tested is also the one returned.
ShortEventSettingsPtr ShortEventActivationManager::UsableRemoteData() const {
    ShortEventSettingsPtr remote = RemoteData();
    return remote && _services.hasAssetsRecord(remote->Index()) ? remote : nullptr;
}

bool ShortEventActivationManager::IsStartLevelPassed(const IShortEventSettingsData& remote) const {
    // The stored level is zero-based and the record's minimum counts from 1: a stored 4 is level
    // 5, which passes a minimum of 5 but not of 6.
    return _services.progress.Data().Level().Value() + 1 >= remote.UserProgressMinLevel();
}

bool ShortEventActivationManager::IsAnnouncementActive() const {
    const ShortEventSettingsPtr remote = UsableRemoteData();
    if (!remote) return false;
    // Positive while the start is still ahead. A start exactly 2 days away is announced; at 0 the
    // announcement ends.
    const double daysAhead = (remote->StartDate() - Clock::Now()).TotalDays();
    return IsStartLevelPassed(*remote) && daysAhead > 0 && daysAhead <= kAnnouncementDays;
}

// Unlike the announcement, this asks neither for the level nor for a near start, but a running
// event rules it out.
bool ShortEventActivationManager::IsNotificationAvailable() const {
    const ShortEventSettingsPtr remote = UsableRemoteData();
    return remote && !IsActive() && (remote->StartDate() - Clock::Now()).TotalDays() > 0;
}

void ShortEventActivationManager::CheckActivation() {
    StartFlow(Consecutive({
        Delay(0, 1),
        Action(Bind([this] {
            // The location is tested after the delay, so what counts is where the player is by
            // then.
            if (_services.locations.IsAt(GameLocation::MergeCoreGame)) return;
            _services.gameFlowCompleteAction(TryGetActivationCommand());
        })),
    }));
}

// Lazy puts the tests off until the queue reaches the command. Two queued commands therefore start
// an event once: the second finds it stored as active, with its ID in the list.
CommandPtr ShortEventActivationManager::TryGetActivationCommand() {
    return Lazy(Bind([this]() -> CommandPtr {
        const ShortEventSettingsPtr remote = UsableRemoteData();
        const auto& events = _services.data.Data().ShortEvents();
        const bool isStoredActive = IsActive();
        const bool isRemoteActive = remote && remote->IsActive();
        // An empty history passes. Without a usable record this flag, like the two others that
        // need it, is false, so the code after the return below can use the record unchecked.
        const bool isNewId =
            remote && std::ranges::none_of(events, [&remote](const auto& entry) { return entry->ID == remote->ID(); });
        const bool isLevelPassed = remote && IsStartLevelPassed(*remote);
        // The first flag is logged negated, so four times True means that the start goes ahead.
        _debugLogUtil.Log("!SettingsData.IsActive: " + TrueOrFalse(!isStoredActive) +
                          "\nRemoteData.IsActive: " + TrueOrFalse(isRemoteActive) +
                          "\n_dataManager.Data.ShortEvents.All(item => item.ID != RemoteDataLocal.ID): " +
                          TrueOrFalse(isNewId) + "\nIsShortEventStartLevelPassed: " + TrueOrFalse(isLevelPassed));
        if (isStoredActive || !isRemoteActive || !isNewId || !isLevelPassed) return nullptr;
        // The next event takes the last one's place only after the player has seen that one end, so that its board
        // and queue are empty again.
        if (CommandPtr end = _services.previousEventEnd ? _services.previousEventEnd() : nullptr) {
            // The end flow takes time, so the conditions are tested afresh after it. This relies
            // on previousEventEnd giving none once the end has been seen; otherwise the same end
            // would come round again.
            return Consecutive({std::move(end), TryGetActivationCommand()});
        }

        // The store comes first: the countdown takes its finish from the stored settings.
        _services.data.StartShortEvent(remote);
        _timer->CheckTimer(true);
        return _services.activationCommand(ShortEventAvailableState::Start);
    }));
}

CommandPtr ShortEventActivationManager::GetTaskCompletePostProcess() {
    return Consecutive({Action(Bind(&ShortEventActivationManager::CheckActivation))});
}

void ShortEventActivationManager::TryCompleteShortEvent() {
    const ShortEventData& data = _services.data.Data();
    if (data.SettingsData().ID().empty() || data.SettingsData().IsActive()) return;
    if (!data.GetShortEventData(data.SettingsData().ID())) return;
    // The entry is marked before the listeners are called, so they already find it inactive.
    _services.data.CompleteShortEvent();
    _onShortEventComplete.Invoke();
}

void ShortEventActivationManager::OnLocationChange() {
    // The cast gives null for another kind of location and for none at all, and both are passed
    // over.
    const auto* meta = dynamic_cast<const MetaLocationData*>(_services.locations.LocationData().Value().get());
    if (meta && meta->DecorData) CheckActivation();
}

void ShortEventActivationManager::Dispose() {
    _services.locations.OnLocationChangeCallback().UnsubscribeAll(*this);
    _timer->Dispose();
}

// Keeps a reference to the activation manager and binds the countdown's end to it, so that manager
// must outlive this one. The date comes from RemoteData, not UsableRemoteData: a record with an
// unknown look still has a countdown, and the check at its end turns it down.
ShortEventAnnouncementManager::ShortEventAnnouncementManager(ShortEventActivationManager& activationManager)
    : _activationManager(activationManager) {
    _timer.emplace(Bind([this] {
                       const ShortEventSettingsPtr remote = _activationManager.RemoteData();
                       return remote ? remote->StartDate() : Clock::Now().AddDays(-1);
                   }),
                   _activationManager.Bind(&ShortEventActivationManager::CheckActivation));
}

}  // namespace Tidewater
