// The plain event's root: it builds the event's record, activation, progress and tasks, shows the end once an event
// is over, and offers the start notification of an announced event.
#pragma once

#include <memory>

#include "events/plain/plain_event_activation_manager.h"
#include "events/plain/plain_event_progress_manager.h"
#include "events/plain/plain_event_tables.h"
#include "events/plain/plain_events_tasks_manager.h"
#include "events/plain_event_manager.h"
#include "platform/runtime/math.h"

namespace Tidewater {

// Held only by reference in this header, so the name is enough.
class ServerDataContainer;

// Owns the parts and lends them out by reference, so what the accessors return is valid only as
// long as this object.
class PlainEventManager final : public Object, public IPlainEventManager {
public:
    // The reference members must outlive the manager, since moving this struct moves none of the
    // objects behind them.
    struct Services {
        ISoundManager& sound;
        IDataManager& store;
        IPopupManager& popups;
        IAnalyticsManager& analytics;
        IUnitsQueueBaseManager& unitsQueue;
        ICurrenciesManager& currencies;
        IElementInfoManager& elementInfo;
        const IItemViewAssetsManager& itemViews;
        ILocationChangeManager& locations;
        const IRemoteConfigData& remoteConfig;
        const IProgressDataManager& progress;
        const IBoardDataManager& board;
        BoardElementUnitsManager& boardElementUnits;
        const IInventoryDataManager& inventory;
        const ServerDataContainer& serverData;
        Fn<CommandPtr()> activationStory;
        // Receives a command and decides when it runs; used here for the end screen and also
        // passed to the activation manager.
        Fn<void(CommandPtr)> gameFlowCompleteAction;
        // A delivery lets a crystal fly to the diamond vault from the claim button, at that screen point.
        Fn<void(Vec2)> tryShowDiamondVaultAnimation;
    };

    explicit PlainEventManager(Services services);
    ~PlainEventManager() override;

    PlainEventDataManager& DataManager() { return *_dataManager; }
    PlainEventActivationManager& ActivationManager() override { return *_activationManager; }
    PlainEventProgressManager& ProgressManager() { return *_progressManager; }
    PlainEventsTasksManager& TasksManager() override { return *_tasksManager; }
    const PlainEventAssetsDataContainer& AssetsDataContainer() const { return _assets; }

    // Taken from the saved settings, so it can differ from the id in the remote record until that
    // event is started.
    std::string EventId() const override { return _dataManager->Data().SettingsData.ID(); }
    CommandPtr GetShowcaseCommand(PlainEventAvailableState state) override;
    void ShowProgressPopup() override { _progressManager->ShowProgressPopup(); }
    CommandPtr GetTaskCompletePostProcess() override;
    std::vector<NotificationData> GetNotificationsData() override;

    void InitBoardViews(Node& button, Node* tasksPanel, const PlainEventBoardServices& services) override;
    void DisposeBoardViews(Node& button, Node* tasksPanel) override;
    void UpdateTasksPanel(Node& tasksPanel) override;
    // The destructor does not call this, so the owner has to do it first.
    void Dispose();

private:
    void OnTimerTick(TimeSpan timeLeft);
    void OnLocationChange();
    void HandCompleteFlow();
    void TryShowCompleteFlow();
    // Changes nothing, so it can be asked as often as needed.
    bool IsCompleteFlowDue() const;

    // The order of these members matters. Each is built from those above it and keeps references
    // to them, and destruction runs upwards from the tasks, so no part outlives what it refers to.
    Services _services;
    PlainEventAssetsDataContainer _assets;
    std::unique_ptr<PlainEventDataManager> _dataManager;
    std::unique_ptr<PlainEventActivationManager> _activationManager;
    std::unique_ptr<PlainEventProgressManager> _progressManager;
    std::unique_ptr<PlainEventsTasksManager> _tasksManager;
    // Lives in memory only and is false after a restart; IsCompleteFlowShown in the saved record
    // is the mark that lasts.
    bool _isCompleteFlowInProcess = false;
    bool _isDisposed = false;
};

}  // namespace Tidewater
