/*
 * Decides when the player is asked to allow notifications. The remote scenario picks the moment,
 * by session count, story, task, tutorial or generators running out, and the handlers check what
 * else it needs before they start a flow. Some moments go straight to
 * ChangeNotificationAllowState; others show the game's own popup first and go there after a yes.
 * The gameplay event comes in with SetGameplayData and leaves with RemoveGameplayData, and Dispose
 * takes back the subscriptions.
 */
#include "tools/notifications/notification_request.h"

#include "board/engine/saves/board_data_manager.h"
#include "core/commands/flow.h"
#include "guidance/tutorial_manager.h"
#include "services/player_name/user_local_bio.h"
#include "services/retention/retention_data_manager.h"
#include "story/actions/storyline_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/notifications/notification_allow_popup.h"
#include "tools/notifications/notifications_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// The story block after which the story-driven scenarios ask.
constexpr std::string_view kRequestStorylineId = "5";

}  // namespace

NotificationRequestManager::NotificationRequestManager(Services services) : _services(std::move(services)) {
    // Only for a record made anew at this load: a player who turned them off in the settings keeps that choice.
    if (_services.data.IsNewRecord()) StartFlow(ChangeNotificationAllowState(true, false));
    Subscribe();
}

// Fetched anew on each call, so a handler goes by the scenario of the moment, not the one
// Subscribe saw. A value outside None to G throws.
AbTestScenario NotificationRequestManager::Scenario() const {
    const AbTestScenario scenario =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::NotificationRequestAbScenario).GetAbScenario();
    if (scenario < AbTestScenario::None || scenario > AbTestScenario::G) throw std::out_of_range("scenario");
    return scenario;
}

void NotificationRequestManager::Subscribe() {
    _isListening = true;
    const int sessionCount = _services.retention.Data().SessionCount.Value();
    switch (Scenario()) {
        case AbTestScenario::None:
        case AbTestScenario::G: break;
        // A and B skip the game's own popup. The count must match exactly, so B does nothing at 1
        // or 3.
        case AbTestScenario::A:
            if (sessionCount == 0) StartFlow(ChangeNotificationAllowState(true, false));
            break;
        case AbTestScenario::B:
            if (sessionCount == 2) StartFlow(ChangeNotificationAllowState(true, false));
            break;
        case AbTestScenario::C:
        case AbTestScenario::F:
            _services.storyline.OnStorylineCompleteAction().Subscribe(
                Bind(&NotificationRequestManager::OnStorylineComplete));
            break;
        // D needs both the tutorial step and the task, in whichever order they come, so it listens
        // for both and each handler checks for the other.
        case AbTestScenario::D:
            _services.tutorial.OnTutorialStepComplete().Subscribe(
                Bind(&NotificationRequestManager::OnTutorialStepComplete));
            _services.onTaskComplete.Subscribe(Bind(&NotificationRequestManager::OnTaskComplete));
            break;
        // The other half of E, the generators running out, is subscribed in SetGameplayData, where
        // that event is handed in.
        case AbTestScenario::E:
            _services.onTaskComplete.Subscribe(Bind(&NotificationRequestManager::OnTaskComplete));
            break;
    }
}

void NotificationRequestManager::Dispose() {
    // A second call finds the flag false and returns; SetGameplayData reads the same flag and no
    // longer subscribes.
    if (!std::exchange(_isListening, false)) return;
    _services.storyline.OnStorylineCompleteAction().UnsubscribeAll(*this);
    _services.tutorial.OnTutorialStepComplete().UnsubscribeAll(*this);
    _services.onTaskComplete.UnsubscribeAll(*this);
    RemoveGameplayData();
}

void NotificationRequestManager::SetGameplayData(const ISafeAction<>& onBoardGeneratorsExpire) {
    RemoveGameplayData();
    // Just the address is kept, so the event must live until RemoveGameplayData or the next
    // SetGameplayData.
    _onBoardGeneratorsExpire = &onBoardGeneratorsExpire;
    if (_isListening && Scenario() == AbTestScenario::E)
        onBoardGeneratorsExpire.Subscribe(Bind(&NotificationRequestManager::OnBoardGeneratorsExpire));
}

void NotificationRequestManager::RemoveGameplayData() {
    if (!_onBoardGeneratorsExpire) return;
    _onBoardGeneratorsExpire->UnsubscribeAll(*this);
    _onBoardGeneratorsExpire = nullptr;
}

bool NotificationRequestManager::IsTaskComplete() const {
    return _services.todoListData.Data().IsTaskCompleted(std::string(CompletedTaskId));
}

void NotificationRequestManager::OnStorylineComplete(const std::string& storylineId) {
    if (storylineId != kRequestStorylineId) return;
    // C goes straight to registration; F, the other scenario subscribed to this event, asks with
    // the popup.
    StartFlow(Scenario() == AbTestScenario::C ? ChangeNotificationAllowState(true, false)
                                              : TryShowNotificationAllowPopup(false));
}

void NotificationRequestManager::OnTaskComplete(const CompletedTaskData& task) {
    if (task.ID != CompletedTaskId) return;
    // The conditions are read once the story block has ended, not when the task completes: D wants
    // the speed-up step done, E a board without active generators.
    _services.storyline.DoWhenStorylineBlockComplete(Bind([this] {
        const AbTestScenario scenario = Scenario();
        const bool isMoment =
            scenario == AbTestScenario::D
                ? _services.tutorial.IsStepComplete(KeystoneTutorialStepName::SpeedUp)
                : scenario == AbTestScenario::E && _services.boardData.GetAllActiveGenerators().empty();
        if (isMoment) StartFlow(TryShowNotificationAllowPopup(false));
    }));
}

void NotificationRequestManager::OnTutorialStepComplete(KeystoneTutorialStepName step) {
    if (step == KeystoneTutorialStepName::SpeedUp && IsTaskComplete()) StartFlow(TryShowNotificationAllowPopup(false));
}

void NotificationRequestManager::OnBoardGeneratorsExpire() {
    if (IsTaskComplete()) StartFlow(TryShowNotificationAllowPopup(false));
}

CommandPtr NotificationRequestManager::TryShowNotificationAllowPopup(bool callFromStoryline) {
    const NotificationsData& data = _services.data.Data();
    // Read when the command is made, not when it runs. A player who has allowed notifications, or
    // is marked as asked, is led to the name popup instead.
    if (data.NotificationPermissionAllowed.Value() || data.NotificationPermissionRequested)
        return TryGetUserNamePopupCommand();
    // A call from the story gets the popup in scenario G alone, which subscribes to nothing in
    // Subscribe.
    if (callFromStoryline && Scenario() != AbTestScenario::G) return Action();
    // Copies of the record share it, so the answer can be read once the popup has closed.
    const AnyPopupData popupData = NotificationAllowPopupData{.SoundManager = &_services.sound};
    // The second step is lazy because the answer exists only after the popup has closed; built at
    // once, it would read the initial no.
    return Consecutive({
        _services.popups.GetShowCommand(PopupTypeOf<NotificationAllowPopup>(), popupData),
        Lazy(Bind([this, popupData] {
            if (popupData.As<NotificationAllowPopupData>()->IsAllowed) return ChangeNotificationAllowState(true, false);
            return Action(Bind([this] { _services.data.NotificationPermissionRequested(); }));
        })),
    });
}

CommandPtr NotificationRequestManager::ChangeNotificationAllowState(bool state, bool isForce) {
    // Lazy, so the state is compared when the flow runs. Turning off just changes the record.
    // Turning on does the same if the system registration is already there, and otherwise hands
    // over to the registration command without touching the record here.
    return Lazy(Bind([this, state, isForce] {
        if (_services.data.Data().NotificationPermissionAllowed.Value() == state) return Action();
        if (!state) return Action(Bind([this] { _services.data.SetNotificationAllowState(false); }));
        if (_services.notifications.GetNotificationsTool().IsNotificationRegistered())
            return Action(Bind([this] { _services.data.SetNotificationAllowState(true); }));
        return _services.notifications.GetTryRegisterForNotificationsCommand(isForce);
    }));
}

CommandPtr NotificationRequestManager::TryGetUserNamePopupCommand() {
    return Lazy(Bind([this] {
        // Both tests run when the command does, and failing either gives an empty Action.
        const bool isWanted =
            _services.notifications.GetNotificationsTool().IsNotificationRegistered() &&
            _services.remoteConfig.GetData(RemoteConfigDataCustomKey::EnterNamePopupAbScenario).GetAbScenario() ==
                AbTestScenario::A;
        return isWanted ? _services.userLocalBio.GetShowGetUserNamePopupCommand() : Action();
    }));
}

}  // namespace Tidewater
