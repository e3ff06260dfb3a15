// When a short event starts and when it is over. The remote record names the next event; the stored settings are
// those of the event that started last. An ID runs once for a player, whatever dates the record later gives it.
#pragma once

#include <optional>

#include "core/commands/command.h"
#include "core/game_flow/game_flow_manager.h"
#include "core/logger.h"
#include "core/time/countdown.h"
#include "events/short/short_event_data.h"

namespace Tidewater {

class IProgressDataManager;
class IRemoteConfigData;
class ILocationChangeBaseManager;

class IShortEventActivationManager {
public:
    virtual ~IShortEventActivationManager() = default;
    // Counts down to the stored event's finish.
    virtual TimerHandlerUtil& Timer() = 0;
    virtual const ISafeAction<>& OnShortEventComplete() const = 0;
};

class ShortEventActivationManager final : public Object,
                                          public IShortEventActivationManager,
                                          public IGameFlowManagerSupportable {
public:
    struct Services {
        IShortEventDataManager& data;
        const IRemoteConfigData& remoteConfig;
        const ILocationChangeBaseManager& locations;
        const IProgressDataManager& progress;
        // Hands a flow to the idle queue.
        Fn<void(CommandPtr)> gameFlowCompleteAction;
        // The flow that presents an event that has just started, or ended.
        Fn<CommandPtr(ShortEventAvailableState)> activationCommand;
        // Whether the event's look is known: a record of another Index neither announces nor starts.
        Fn<bool(int index)> hasAssetsRecord;
        // The end of the last event that the player has yet to see, or none: it runs before the next one starts.
        Fn<CommandPtr()> previousEventEnd;
    };

    explicit ShortEventActivationManager(Services services);

    TimerHandlerUtil& Timer() override { return *_timer; }
    const ISafeAction<>& OnShortEventComplete() const override { return _onShortEventComplete; }

    // The stored settings are those of a running event.
    bool IsActive() const;
    // Read anew at every call; null when there is none or it cannot be read.
    ShortEventSettingsPtr RemoteData() const;
    // The remote record, when it names a look that the game has.
    ShortEventSettingsPtr UsableRemoteData() const;
    bool IsAnnouncementActive() const;
    bool IsNotificationAvailable() const;
    // A frame later, away from the board, hands the start to the idle queue.
    void CheckActivation();
    CommandPtr TryGetActivationCommand();
    CommandPtr GetTaskCompletePostProcess() override;
    void Dispose();

private:
    bool IsStartLevelPassed(const IShortEventSettingsData& remote) const;
    void StartIfReady();
    void TryCompleteShortEvent();
    void OnLocationChange();

    Services _services;
    ConsoleOutDebugLogUtil _debugLogUtil{"ShortEventActivationManager"};
    std::optional<TimerHandlerUtil> _timer;
    SafeAction<> _onShortEventComplete;
};

class IShortEventAnnouncementManager {
public:
    virtual ~IShortEventAnnouncementManager() = default;
    // Counts down to the remote start.
    virtual TimerHandlerUtil& Timer() = 0;
};

class ShortEventAnnouncementManager final : public Object, public IShortEventAnnouncementManager {
public:
    explicit ShortEventAnnouncementManager(ShortEventActivationManager& activationManager);
    TimerHandlerUtil& Timer() override { return *_timer; }

private:
    ShortEventActivationManager& _activationManager;
    std::optional<TimerHandlerUtil> _timer;
};

}  // namespace Tidewater
