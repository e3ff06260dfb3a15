// Asks the player, at a good moment, for permission to send notifications. Which moment, and whether the game's own
// question comes before the system's, is an experiment of remote configuration. Once the question has been dealt
// with, the same moments lead to the enter-name popup instead.
#pragma once

#include "config/remote/remote_config_data.h"
#include "core/commands/command.h"
#include "core/events/safe_action.h"
#include "core/logger.h"
#include "guidance/tutorial_step_name.h"
#include "tools/notifications/notification_request_manager.h"

namespace Tidewater {

class IBoardDataManager;
class IPopupManager;
class ISoundManager;
class IStorylineManager;
class ITutorialManager;
class NotificationsDataManager;
class NotificationsManager;
class RetentionDataManager;
class TodoListDataManager;
class UserLocalBioManager;
struct CompletedTaskData;

class NotificationRequestManager final : public Object, public INotificationRequestManager {
public:
    // The to-do task after which the moments of the experiment count.
    static constexpr std::string_view CompletedTaskId = "89";

    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        NotificationsManager& notifications;
        NotificationsDataManager& data;
        IStorylineManager& storyline;
        RetentionDataManager& retention;
        TodoListDataManager& todoListData;
        IBoardDataManager& boardData;
        const IRemoteConfigData& remoteConfig;
        ITutorialManager& tutorial;
        UserLocalBioManager& userLocalBio;
        const ISafeAction<const CompletedTaskData&>& onTaskComplete;
    };

    explicit NotificationRequestManager(Services services);

    NotificationsDataManager& DataManager() { return _services.data; }

    void SetGameplayData(const ISafeAction<>& onBoardGeneratorsExpire) override;
    void RemoveGameplayData() override;
    CommandPtr TryShowNotificationAllowPopup(bool callFromStoryline) override;
    // Turning them on asks the system when it does not allow them yet.
    CommandPtr ChangeNotificationAllowState(bool state, bool isForce);
    void Dispose();

private:
    AbTestScenario Scenario() const;
    void Subscribe();
    void OnStorylineComplete(const std::string& storylineId);
    void OnTaskComplete(const CompletedTaskData& task);
    void OnTutorialStepComplete(KeystoneTutorialStepName step);
    void OnBoardGeneratorsExpire();
    bool IsTaskComplete() const;
    CommandPtr TryGetUserNamePopupCommand();

    Services _services;
    // The open board's, between SetGameplayData and RemoveGameplayData.
    const ISafeAction<>* _onBoardGeneratorsExpire = nullptr;
    bool _isListening = false;
    ConsoleOutDebugLogUtil _debugLogUtil{"NotificationRequestManager"};
};

}  // namespace Tidewater
