/*
 * Decides when the remotely configured event starts and when the saved one ends. Changes of
 * location and finished tasks lead to one activation command, which compares the remote settings
 * with the saved record and the player's level when it runs. A countdown on the saved finish date
 * drives completion, which in turn triggers another check so that a following event can start.
 * While the location is changing, a start is put off until arrival.
 */
#include "events/plain/plain_event_activation_manager.h"

#include <algorithm>

#include "config/remote/remote_config_data.h"
#include "core/commands/flow.h"
#include "economy/levels/progress_data_manager.h"
#include "events/plain/plain_event_analytics.h"
#include "locations/game_location.h"
#include "locations/meta_location_data.h"
#include "platform/json/mapper.h"

namespace Tidewater {
namespace {

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

PlainEventActivationManager::PlainEventActivationManager(Services services) : _services(std::move(services)) {
    const PlainEventSettingsData& saved = _services.data.Data().SettingsData;
    // Both events must be active and differ in Index. A saved Index 1 gives way to a remote Index
    // 2, while the same Index with changed dates is left alone. This comes before the timer is
    // made, so the countdown reads the settings that result.
    if (const auto remote = RemoteData();
        remote && saved.IsActive() && remote->IsActive() && saved.Index() != remote->Index()) {
        _services.data.TryResetPlainEvent(*remote);
    }
    _timer.emplace(Bind([this] {
                       const PlainEventSettingsData& settings = _services.data.Data().SettingsData;
                       // With no saved event the finish lies a day in the past, so there is
                       // nothing to count down; TryCompletePlainEvent ignores the empty ID.
                       return settings.ID().empty() ? Clock::Now().AddDays(-1) : settings.FinishDate();
                   }),
                   Bind(&PlainEventActivationManager::TryCompletePlainEvent));
    // The one-time action checks whatever the location is, whereas the subscription below is
    // selective about it.
    _services.locations.OnLocationChangeCallback().SetOneTimeAction(Bind(&PlainEventActivationManager::Check));
    _services.locations.OnLocationChangeCallback().Subscribe(Bind(&PlainEventActivationManager::OnLocationChange));
    _services.locations.OnLocationChangeStarted().Subscribe(Bind([this] { _isLocationChanging = true; }));
    _services.locations.OnLocationChangeFinished().Subscribe(Bind(&PlainEventActivationManager::OnLocationOpened));
}

// Callers see the same empty result for blank text, an unavailable Index and a failed parse, but
// only an exception is logged. Since the text is parsed at each call, a caller should keep the
// result when it needs consistent values.
std::optional<PlainEventSettingsData> PlainEventActivationManager::RemoteData() const {
    const std::string& text =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::PlainEventActivationRemoteData).Value;
    if (text.empty()) return std::nullopt;
    try {
        PlainEventSettingsData remote(FromJsonText<PlainEventSettingsDataSaveFormat>(text));
        if (!_services.isAvailable(remote.Index())) return std::nullopt;
        return remote;
    } catch (const std::exception& error) {
        _debugLogUtil.LogError("Remote data from key PlainEventActivationRemoteData -> " + text +
                               " failed to parse!\n" + error.what());
        return std::nullopt;
    }
}

bool PlainEventActivationManager::IsStartLevelPassed(const PlainEventSettingsData& remote) const {
    // The stored level is compared one higher, so a minimum of 5 is met once the stored value is
    // 4.
    return _services.progress.Data().Level().Value() + 1 >= remote.UserProgressMinLevel();
}

bool PlainEventActivationManager::IsNotificationAvailable() const {
    const auto remote = RemoteData();
    return !IsActive() && remote && (remote->StartDate() - Clock::Now()).TotalDays() > 0 && IsStartLevelPassed(*remote);
}

// Waits a frame, then hands the command to the game flow. Conditions are judged when the flow runs
// the command, not when Check is called.
void PlainEventActivationManager::Check() {
    StartFlow(Consecutive(
        {OneFrame(), Action(Bind([this] { _services.gameFlowCompleteAction(GetTryActivationCommand()); }))}));
}

void PlainEventActivationManager::OnLocationOpened() {
    // Cleared before the check, or the command could find the change still under way and postpone
    // itself again. The exchange resets the second flag, so one arrival makes at most one
    // postponed check.
    _isLocationChanging = false;
    if (std::exchange(_isCheckAfterArrival, false)) Check();
}

void PlainEventActivationManager::OnLocationChange() {
    const auto* meta = dynamic_cast<const MetaLocationData*>(_services.locations.LocationData().Value().get());
    // Only a meta location without DecorData leads to a check; null location data fails the cast
    // and is skipped too.
    if (meta && !meta->DecorData) Check();
}

CommandPtr PlainEventActivationManager::GetTryActivationCommand() {
    return Lazy(Bind([this]() -> CommandPtr {
        // The location that is closing would take the start's showcase with it, and its chat would find no location.
        if (_isLocationChanging) {
            _isCheckAfterArrival = true;
            // A null command means there is nothing to run; the flag above makes OnLocationOpened
            // ask again.
            return nullptr;
        }
        const auto remote = RemoteData();
        const bool isSavedActive = IsActive();
        const bool isRemoteActive = remote && remote->IsActive();
        const auto& events = _services.data.Data().PlainEvents;
        // With an empty record this is true, so a first event can start. An ID already recorded
        // blocks a restart, even if its remote dates are moved.
        const bool isNewId =
            remote && std::ranges::none_of(events, [&remote](const auto& event) { return event->ID == remote->ID(); });
        const bool isLevelPassed = remote && IsStartLevelPassed(*remote);
        _debugLogUtil.Log("SettingsData.IsActive: " + TrueOrFalse(isSavedActive) +
                          "\nRemoteData.IsActive: " + TrueOrFalse(isRemoteActive) +
                          "\n_dataManager.Data.PlainEvents.All(item => item.ID != RemoteDataLocal.ID): " +
                          TrueOrFalse(isNewId) + "\nIsPlainEventStartLevelPassed: " + TrueOrFalse(isLevelPassed));
        if (isSavedActive || !isRemoteActive || !isNewId || !isLevelPassed) return nullptr;
        // The event is stored first because the timer reads its finish date from the saved
        // settings. The story comes last, when the event is already running.
        _services.data.StartPlainEvent(*remote);
        _timer->CheckTimer(true);
        SendState(remote->ID(), true);
        return _services.activationStory();
    }));
}

CommandPtr PlainEventActivationManager::GetTaskCompletePostProcess() {
    return Consecutive({GetTryActivationCommand()});
}

// Nothing marks a completion as handled: every start after the end runs it again.
void PlainEventActivationManager::TryCompletePlainEvent() {
    const PlainEventData& data = _services.data.Data();
    // The timer may fire with no event saved, so an empty ID, an event still active or one absent
    // from the record ends the call here.
    if (data.SettingsData.ID().empty() || data.SettingsData.IsActive() || !data.FindEvent(data.SettingsData.ID()))
        return;
    _services.data.CompletePlainEvent();
    // Listeners run after the record is completed and can be called again for the same event at a
    // later start, so their work must bear repetition.
    _onPlainEventComplete.Invoke();
    // Reads the ID through the reference taken above, so CompletePlainEvent has to leave the saved
    // ID in place.
    SendState(data.SettingsData.ID(), false);
    Check();
}

void PlainEventActivationManager::SendState(const std::string& id, bool isStart) {
    using namespace PlainEventAnalyticsUtil;
    Send(_services.analytics, EventAnalyticsText::State,
         {{ParameterAnalyticsText::Title, id},
          {ParameterAnalyticsText::Status,
           EnumText(isStart ? EventStatusAnalyticsText::Start : EventStatusAnalyticsText::Complete)}});
}

void PlainEventActivationManager::Dispose() {
    _services.locations.OnLocationChangeCallback().UnsubscribeAll(*this);
    _services.locations.OnLocationChangeStarted().UnsubscribeAll(*this);
    _services.locations.OnLocationChangeFinished().UnsubscribeAll(*this);
    // Pausing the timer keeps the countdown from completing an event after disposal.
    _timer->PauseTimer();
}

}  // namespace Tidewater
