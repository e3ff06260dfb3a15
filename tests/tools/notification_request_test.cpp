/*
 * Runs the whole game and checks when the player is asked to allow notifications, and what the
 * answer leaves in the saved data. Each scenario test sets its remote value before the game
 * starts, then builds a second request manager that hears story events from the test's recorder
 * while sharing popups and data with the game. Invoking a completed story block or starting the
 * story command may then bring up a popup, which the test answers by tapping.
 */
#include "tools/notifications/notification_request.h"
#include "board/engine/saves/board_data_manager.h"
#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "services/player_name/user_local_bio.h"
#include "services/retention/retention_data_manager.h"
#include "startup/composition/managers.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_manager.h"
#include "tools/notifications/notifications_manager.h"
#include "tools/story_recorder.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

using testing::Contains;
using testing::Not;

class NotificationRequest : public GameTest {
protected:
    // A second request manager over the game's managers, listening to the test's story.
    NotificationRequestManager& Listen(Managers& m) {
        // Replaces any manager built earlier. The services are taken from the running game, so the
        // game must have been started first.
        manager.emplace(NotificationRequestManager::Services{
            .sound = *m.sound,
            .popups = *m.popups,
            .notifications = *m.notifications,
            .data = *m.notificationsData,
            .storyline = story,
            .retention = *m.retentionData,
            .todoListData = *m.todoListData,
            .boardData = m.boards->GetDataManager(),
            .remoteConfig = m.Remote(),
            .tutorial = *m.tutorial,
            .userLocalBio = *m.userLocalBio,
            .onTaskComplete = m.todoList->TaskCompleteAction(),
        });
        return *manager;
    }

    void TurnNotificationsOff(Managers& m) {
        // Goes through the game's own request manager, not the second one. Both use the same
        // notifications data, so the change shows in either.
        StartFlow(m.notificationRequest->ChangeNotificationAllowState(false, false));
        driver.Wait(0.5);
    }

    // Declared before the manager that is given it, so it is destroyed after that manager.
    StoryRecorder story;
    std::optional<NotificationRequestManager> manager;
};

TEST_F(NotificationRequest, NotificationsStartOnAndThePlayersChoiceOfOffOutlastsARestart) {
    Managers& m = StartGame();
    EXPECT_TRUE(m.notificationsData->Data().NotificationPermissionAllowed.Value());
    TurnNotificationsOff(m);
    Managers& again = RestartGame();
    EXPECT_FALSE(again.notificationsData->Data().NotificationPermissionAllowed.Value());
    // A record that is not new was read back from the save, so the false above is the player's
    // stored choice.
    EXPECT_FALSE(again.notificationsData->IsNewRecord());
}

TEST_F(NotificationRequest, UnderFTheOwnQuestionFollowsStoryFiveAndThenTheNameIsAskedInstead) {
    SetRemote("NotificationRequest_AbScenario", "F");
    Managers& m = StartGame();
    NotificationRequestManager& request = Listen(m);
    TurnNotificationsOff(m);
    story.completed.Invoke("4");
    driver.Wait(1);
    // Block 4 is tried first to show that the popup comes from block 5 and not from just any
    // completed block.
    EXPECT_THAT(driver.Popups(), Not(Contains("NotificationAllowPopup")));
    story.completed.Invoke("5");
    driver.Wait(1);
    ASSERT_THAT(driver.Popups(), Contains("NotificationAllowPopup"));
    driver.Tap("NoButton");
    driver.Wait(1);
    EXPECT_THAT(driver.Popups(), Not(Contains("NotificationAllowPopup")));
    // A No is kept as two facts: the question has been put, and permission is still off. The
    // command below then moves on to the name popup.
    EXPECT_TRUE(m.notificationsData->Data().NotificationPermissionRequested);
    EXPECT_FALSE(m.notificationsData->Data().NotificationPermissionAllowed.Value());
    // The story's own command, once the question is done with.
    StartFlow(request.TryShowNotificationAllowPopup(true));
    driver.Wait(1);
    EXPECT_THAT(driver.Popups(), Contains("EnterNamePopup"));
}

TEST_F(NotificationRequest, UnderGOnlyTheStoryCommandAsksAndAYesTurnsThemOn) {
    SetRemote("NotificationRequest_AbScenario", "G");
    Managers& m = StartGame();
    NotificationRequestManager& request = Listen(m);
    // Notifications start on, so without this step the final check for true would hold before
    // anyone had answered.
    TurnNotificationsOff(m);
    story.completed.Invoke("5");
    driver.Wait(1);
    EXPECT_THAT(driver.Popups(), Not(Contains("NotificationAllowPopup")));
    // The same call that leads to the name popup under F, after its question was answered, puts
    // the question itself here, since block 5 did not.
    StartFlow(request.TryShowNotificationAllowPopup(true));
    driver.Wait(1);
    ASSERT_THAT(driver.Popups(), Contains("NotificationAllowPopup"));
    driver.Tap("YesButton");
    driver.Wait(1);
    EXPECT_TRUE(m.notificationsData->Data().NotificationPermissionAllowed.Value());
}

}  // namespace
}  // namespace Tidewater
