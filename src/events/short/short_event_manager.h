// The short event's root: it builds the event's data, activation, announcement, progress and board, runs the flow
// that closes a finished event once, and answers the main board's questions about event items.
#pragma once

#include <memory>

#include "economy/notifications/notification_data.h"
#include "events/short/short_event_activation_manager.h"
#include "events/short/short_event_assets.h"
#include "events/short/short_event_gameplay_manager.h"
#include "events/short/short_event_progress_manager.h"
#include "events/short_event_manager.h"

namespace Tidewater {

class IPopupManager;
class ISoundManager;

class ShortEventManager final : public Object, public IShortEventManager {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IDataManager& store;
        const IRemoteConfigData& remoteConfig;
        ILocationChangeManager& locations;
        const IProgressDataManager& progress;
        Fn<void(CommandPtr)> gameFlowCompleteAction;
        // Whether a claimed task's flow is playing, up to the end of its story.
        Condition isTaskCompleting;
        // Whether a lesson is under way: its cover would lie over the board, and its hand point behind it.
        Condition isTutorialInProgress;
        // What the event's board needs besides.
        ShortEventGameplayManager::BoardServices board;
    };

    explicit ShortEventManager(Services services);
    ~ShortEventManager() override;

    ShortEventDataManager& DataManager() { return *_dataManager; }
    ShortEventActivationManager& ActivationManager() override { return *_activationManager; }
    ShortEventAnnouncementManager& AnnouncementManager() { return *_announcementManager; }
    ShortEventProgressManager& ProgressManager() { return *_progressManager; }
    Tidewater::ShortEventGameplayManager& ShortEventGameplayManager() override { return *_gameplayManager; }
    const ShortEventAssetsDataContainer& AssetsContainer() const { return _assets; }

    bool IsActive() const override { return _activationManager->IsActive(); }
    int ElementDropChance() const override;
    int GetElementLevelBySignificance() override;
    CommandPtr OnShortEventItemClaim(int level) override;
    // Of the remote record's Index (true) or of the stored one's.
    const ShortEventAssetsData& GetTargetAssetsData(bool isRemoteIndex) const;

    void InitHudButtons(Node& mainButton, Node& announceButton) override;
    void DisposeHudButtons(Node& mainButton, Node& announceButton) override;
    void InitBoardPanel(Node& panel) override;
    void DisposeBoardPanel(Node& panel) override;
    CommandPtr PlayOnItemCollect(Node& panel) override;

    CommandPtr GetTaskCompletePostProcess() override;
    std::vector<NotificationData> GetNotificationsData() override;
    CommandPtr GetActivationCommand(ShortEventAvailableState state);
    void Dispose();

private:
    // The record a running event draws from: the remote one while there is one, else its own stored settings.
    const IShortEventSettingsData& DrawingSettings(ShortEventSettingsPtr& remote) const;
    CommandPtr GetShowCasePopupCommand(ShortEventAvailableState state);
    void CheckCompleteFlow();
    void CheckCompleteOnLocationChange();
    void TryShowCompleteFlow();
    bool IsCompleteFlowDue() const;
    CommandPtr GetCompleteFlowCommand();
    CommandPtr GetPreviousEventEnd();
    void ShowNewItemFoundPopup(int level);

    Services _services;
    ShortEventAssetsDataContainer _assets;
    std::unique_ptr<ShortEventDataManager> _dataManager;
    std::unique_ptr<ShortEventActivationManager> _activationManager;
    std::unique_ptr<ShortEventAnnouncementManager> _announcementManager;
    std::unique_ptr<ShortEventProgressManager> _progressManager;
    std::unique_ptr<Tidewater::ShortEventGameplayManager> _gameplayManager;
    bool _isCompleteInProcess = false;
    bool _isDisposed = false;
};

}  // namespace Tidewater
