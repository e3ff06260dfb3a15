// When the plain event that remote configuration names starts for a player, and when it is over. An event id runs
// once: its item stays in the saved record. A running event of another Index is replaced at start-up.
#pragma once

#include <optional>

#include "core/commands/command.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/logger.h"
#include "core/time/countdown.h"
#include "events/plain/plain_event_data.h"

namespace Tidewater {

class IAnalyticsManager;
class ILocationChangeBaseManager;
class IProgressDataManager;
class IRemoteConfigData;

class PlainEventActivationManager final : public Object, public IGameFlowManagerSupportable {
public:
    struct Services {
        const IRemoteConfigData& remoteConfig;
        PlainEventDataManager& data;
        const ILocationChangeBaseManager& locations;
        const IProgressDataManager& progress;
        IAnalyticsManager& analytics;
        // The story that presents an event that has just started.
        Fn<CommandPtr()> activationStory;
        Fn<void(CommandPtr)> gameFlowCompleteAction;
        // Whether the game has the pictures and tables of that Index.
        Fn<bool(int index)> isAvailable;
    };

    explicit PlainEventActivationManager(Services services);

    bool IsActive() const { return _services.data.Data().SettingsData.IsActive(); }
    // Counts down to the saved event's finish.
    TimerHandlerUtil& Timer() { return *_timer; }
    // Read anew at every call; none when there is none, it cannot be read, or the game lacks its Index.
    std::optional<PlainEventSettingsData> RemoteData() const;
    bool IsNotificationAvailable() const;
    const ISafeAction<>& OnPlainEventComplete() const { return _onPlainEventComplete; }
    CommandPtr GetTryActivationCommand();
    CommandPtr GetTaskCompletePostProcess() override;
    void Dispose();

private:
    bool IsStartLevelPassed(const PlainEventSettingsData& remote) const;
    void Check();
    void OnLocationChange();
    void OnLocationOpened();
    void TryCompletePlainEvent();
    void SendState(const std::string& id, bool isStart);

    Services _services;
    ConsoleOutDebugLogUtil _debugLogUtil{"PlainEventActivationManager"};
    std::optional<TimerHandlerUtil> _timer;
    SafeAction<> _onPlainEventComplete;
    // From the start of a change of location until the next location stands.
    bool _isLocationChanging = false;
    // A start that came during a change, checked again once the next location stands.
    bool _isCheckAfterArrival = false;
};

}  // namespace Tidewater
