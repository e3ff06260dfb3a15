/*
 * Checks the path of a local notification from supplier to player and back. Going to the
 * background collects the suppliers' entries, moves or drops those that do not fit their time
 * window or the day limit, picks texts by scenario, then posts and records them. Coming back
 * cancels and clears them and reports to analytics what was fired and which one was opened. The
 * tests drive this through one fixture whose clock, remote values and notification service they
 * control, so the order of setting the clock, pausing and returning matters.
 */
#include "core/commands/flow.h"
#include "core/saves/data_manager.h"
#include "platform/runtime/clock.h"
#include "services/analytics/analytics_manager.h"
#include "services/retention/retention_data_manager.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"
#include "tools/notifications/notifications_manager.h"

namespace Tidewater {
namespace {

using Time = NotificationsTimeType;
using testing::ElementsAre;
using testing::IsEmpty;

// The local clock starts on Monday 2026-06-01.
DateTime At(int day, int hour, int minute = 0, int second = 0, int millisecond = 0) {
    return DateTime(2026, 6, day, hour, minute, second).AddMilliseconds(millisecond);
}

void SetNow(DateTime now) {
    // The shift is relative, so the distance from the present clock is passed. This lets a test
    // set the time more than once.
    Clock::ShiftLocalTime((now - Clock::Now()).TotalSeconds());
}

// Hands out a copy on each call, so the list stays in place for a second pause until the test
// changes it.
struct FakeSupplier final : INotificationsSupportable {
    std::vector<NotificationData> GetNotificationsData() override { return notifications; }
    std::vector<NotificationData> notifications;
};

class Notifications : public RuntimeTest {
protected:
    Notifications() {
        // Flattens each event to one line, its name followed by " key=value" for each parameter,
        // so that a single string comparison covers name, order and values.
        analytics.OnLogAppEvent().Subscribe(Bind([this](const AnalyticsEvent& event) {
            std::string line = event.name;
            for (const auto& [key, value] : event.parameters.Entries()) line += " " + key.text + "=" + value.ToString();
            events.push_back(line);
        }));
        data.SetNotificationAllowState(true);
        // Monday 10:00 is the "now" of the tests unless they move it, and times before it count as
        // past.
        SetNow(At(1, 10));
    }

    NotificationsManager& Manager() {
        // Built on first use and then kept, so a test can prepare data, service and remote values
        // beforehand. Tests that change the scenario in a loop go on using this same manager.
        if (!manager) {
            manager.emplace(NotificationsManager::Services{
                .data = data,
                .analytics = analytics,
                .retention = retention,
                .suppliers = {&supplier},
                .remoteConfig = remote.Data(),
                .service = &service,
            });
        }
        return *manager;
    }

    // Pauses, and gives the fire times posted, as "day hour:minute".
    std::vector<std::string> PostedAtPause() {
        Manager().ApplicationBackgroundStateChanged(true);
        std::vector<std::string> times;
        // Keeps the order in which the service lists them, which the exact-sequence checks rely
        // on.
        for (const LocalNotification& posted : service.Pending()) times.push_back(posted.FireTime.ToString("d HH:mm"));
        return times;
    }

    // The save store comes first because the two data managers below are constructed from it. The
    // manager under test is declared after all the services it is given, so it is destroyed before
    // them.
    DataManager store;
    RetentionDataManager retention{store};
    NotificationsDataManager data{store};
    AnalyticsManager analytics{{}};
    RemoteConfigDataManager remote;
    LocalNotifications service;
    FakeSupplier supplier;
    std::optional<NotificationsManager> manager;
    std::vector<std::string> events;
};

TEST_F(Notifications, ALateTimeMovesToTheFirstWholeHourOfTheNextDayInsideItsWindow) {
    struct Case {
        DateTime due;
        Time type;
        DateTime moved;
    };
    // A fraction of a second stays, and lets the start hour itself qualify.
    for (const auto& [due, type, moved] : {
             // The Wednesday window for this type opens at 19:00, which does not itself qualify,
             // so 23:30 becomes 20:00 the next day. With 250 milliseconds kept, 19:00:00.250
             // already lies past the opening and is taken.
             Case{At(2, 23, 30), Time::CallToAction, At(3, 20)},
             Case{At(2, 23, 30, 0, 250), Time::CallToAction, At(3, 19, 0, 0, 250)},
             Case{At(6, 9), Time::Humor, At(7, 11)},
             Case{At(6, 9, 0, 0, 1), Time::Humor, At(7, 10, 0, 0, 1)},
             Case{At(5, 23), Time::Urgency, At(6, 10)},
         }) {
        // Every due time here is later than the fixture's Monday 10:00, so it is the window that
        // rejects it and not its being past.
        EXPECT_FALSE(NotificationsManager::IsValidDateTime(due, type)) << due.ToString();
        EXPECT_EQ(NotificationsManager::ChangeToNextDay(due, type), moved) << due.ToString();
    }
}

TEST_F(Notifications, AWindowExcludesItsStartHourAndItsEnd) {
    struct Case {
        DateTime when;
        Time type;
        bool isValid;
    };
    for (const auto& [when, type, isValid] : {
             // Sunday 23:59 still passes while Monday 22:00 does not, so the end depends on the
             // weekday as well as on the type.
             Case{At(7, 23, 59), Time::Urgency, true},  // Sunday: up to midnight.
             Case{At(8, 22), Time::Urgency, false},     // Monday: the end itself.
             Case{At(8, 21, 59), Time::Urgency, true},
             Case{At(2, 19), Time::CallToAction, false},  // The start hour itself.
             Case{At(2, 19, 0, 1), Time::CallToAction, true},
             Case{At(6, 12), Time::CallToAction, true},  // Saturday opens at 11.
             Case{At(1, 9, 30), Time::Urgency, false},   // Earlier than now.
         }) {
        EXPECT_EQ(NotificationsManager::IsValidDateTime(when, type), isValid) << when.ToString();
    }
}

TEST_F(Notifications, ThePauseMovesEntriesIntoTheirWindowsAndUnderTheDayLimit) {
    SetRemoteValues(remote, {{"NotificationDayLimit_AbScenario", "B"}});
    // The minutes differ so that the result shows which entries stayed: the first three in
    // supplier order.
    for (int i = 0; i < 5; ++i)
        supplier.notifications.push_back({NotificationsKey::EnergyRefilled, Time::CallToAction, At(1, 20, i)});
    // Counted against the day it was moved to, however full that is.
    EXPECT_THAT(PostedAtPause(), ElementsAre("1 20:00", "1 20:01", "1 20:02", "2 20:00", "2 20:00"));
    // The moved entries are recorded too, not just the three that kept their time.
    EXPECT_EQ(data.Data().FiredNotifications.size(), 5u);
}

TEST_F(Notifications, WithoutADayLimitNothingMovesForTheCap) {
    for (const std::string scenario : {"A", "None"}) {
        SetRemoteValues(remote, {{"NotificationDayLimit_AbScenario", scenario}});
        // Six at the same minute is twice what scenario B leaves on one day, so a cap of that size
        // would show up as a moved time.
        supplier.notifications.assign(6, {NotificationsKey::EnergyRefilled, Time::CallToAction, At(1, 21)});
        EXPECT_THAT(PostedAtPause(), testing::Each(std::string("1 21:00"))) << scenario;
        // No return to the game happens between the two pauses, so the posted list has to be
        // emptied by hand before the next scenario.
        service.ClearNotifications();
    }
}

TEST_F(Notifications, AnEntryThatIgnoresTheLimitIsDroppedOutsideItsWindow) {
    // The fourth field makes an entry ignore the day limit. Such an entry is not moved either:
    // Monday 23:00 is past the 22:00 end for Urgency, so it disappears, while the one inside its
    // window keeps its time.
    supplier.notifications = {
        {NotificationsKey::StarterPack, Time::Urgency, At(1, 23), true},
        {NotificationsKey::BPStart, Time::CallToAction, At(2, 20), true, "Harvest"},
    };
    EXPECT_THAT(PostedAtPause(), ElementsAre("2 20:00"));
}

TEST_F(Notifications, TextsFollowTheScenarioAndTakeTheAdditionalData) {
    SetRemoteValues(remote, {{"NotificationText_AbScenario", "A"}});
    supplier.notifications = {{NotificationsKey::BPStart, Time::CallToAction, At(1, 20), true, "Harvest"}};
    PostedAtPause();
    ASSERT_EQ(service.Pending().size(), 1u);
    const LocalNotification& posted = service.Pending().front();
    // The callback data is the key's name. It is what later identifies the notification the player
    // opened.
    EXPECT_EQ(posted.CallbackData, "BPStart");
    // The additional data "Harvest" is filled into the title.
    EXPECT_EQ(posted.Title, "Harvest starts now!");
    EXPECT_EQ(posted.Message, "New rewards for every task. Be the first to claim them.");
}

TEST_F(Notifications, EveryScenarioHasItsOwnTextsForEveryKey) {
    using enum NotificationsKey;
    const std::vector<NotificationsKey> keys{EnergyRefilled,  GeneratorRecharge, AreaUnlocked, PushAfter4,
                                             PushAfter8,      RandomAfterWork,   StarterPack,  BPStart,
                                             PlainEventStart, ShortEventStart};
    std::set<std::string> titles;
    for (const char* scenario : {"None", "A", "B", "C", "D", "E", "F", "G"}) {
        SetRemoteValues(remote, {{"NotificationText_AbScenario", scenario}});
        supplier.notifications.clear();
        for (const NotificationsKey key : keys) {
            // All ten share one evening, and the flag keeps the day limit from having a say in how
            // many arrive.
            supplier.notifications.push_back({key, Time::CallToAction, At(1, 20), true, "Harvest"});
        }
        service.ClearNotifications();
        PostedAtPause();
        ASSERT_EQ(service.Pending().size(), keys.size()) << scenario;
        for (const LocalNotification& posted : service.Pending()) {
            for (const std::string& text : {posted.Title, posted.Message}) {
                // A text that is empty or still begins with the key prefix has not been resolved,
                // and a remaining {0} below means the additional data was not filled in.
                EXPECT_FALSE(text.starts_with("PushNotifications/") || text.empty()) << scenario << ": " << text;
                EXPECT_EQ(text.find("{0}"), std::string::npos) << scenario << ": " << text;
            }
            titles.insert(posted.Title);
        }
    }
    // The set drops duplicates, so 8 scenarios times 10 keys give 80 titles only if no two are
    // equal, whether within a scenario or across them.
    EXPECT_EQ(titles.size(), 8 * keys.size()) << "no two scenarios share a title";
}

TEST_F(Notifications, NothingIsPostedOrRecordedWhileNotAllowed) {
    data.SetNotificationAllowState(false);
    supplier.notifications = {{NotificationsKey::EnergyRefilled, Time::CallToAction, At(1, 20)}};
    EXPECT_THAT(PostedAtPause(), IsEmpty());
    EXPECT_THAT(data.Data().FiredNotifications, IsEmpty());
    retention.IncrementSessionCount();
    events.clear();
    Manager().ApplicationBackgroundStateChanged(false);
    // The return is still reported, with an empty key and list, and the duration is 0 because the
    // clock was not moved. The second event, about an opened notification, is absent.
    EXPECT_THAT(events, ElementsAre("BackGameNotificationState BackGameNotificationKey= GameInBackgroundDuration=0 "
                                    "FiredNotificationsList="));
}

TEST_F(Notifications, TheReturnCancelsEverythingAndReportsTheNotificationThatBroughtThePlayerBack) {
    retention.IncrementSessionCount();
    retention.SaveAccumulatedData();
    supplier.notifications = {{NotificationsKey::GeneratorRecharge, Time::CallToAction, At(1, 20)},
                              {NotificationsKey::PushAfter4, Time::Humor, At(1, 14)}};
    PostedAtPause();
    SetNow(At(1, 13));
    // The notification has to be opened before the return is signalled, since the return cancels
    // whatever is pending.
    ASSERT_TRUE(service.OpenFrom("GeneratorRecharge"));
    events.clear();
    Manager().ApplicationBackgroundStateChanged(false);
    EXPECT_THAT(service.Pending(), IsEmpty());
    EXPECT_THAT(data.Data().FiredNotifications, IsEmpty());
    // The list follows supplier order and not fire time, so 20:00 stands before 14:00. The
    // duration of 3 below is the hours from 10:00 to 13:00.
    const std::string fired = "GeneratorRecharge->20:00:00),PushAfter4->14:00:00)";
    EXPECT_THAT(events, ElementsAre("BackGameNotificationState BackGameNotificationKey=GeneratorRecharge "
                                    "GameInBackgroundDuration=3 FiredNotificationsList=" +
                                        fired,
                                    "back game push notification key=GeneratorRecharge duration=3 "
                                    "FiredNotificationsList=" +
                                        fired));
}

TEST_F(Notifications, TheFiredListIsReportedCutTo512Characters) {
    // One entry with its comma takes 27 characters, so 40 of them run to over a thousand. The cut
    // at 512 falls inside the nineteenth, after 18 whole ones (486).
    for (int i = 0; i < 40; ++i) data.AddFiredNotification({"RandomAfterWork", At(1, 20)});
    EXPECT_EQ(data.Data().GetFiredNotificationsData().size(), 512u);
    EXPECT_TRUE(data.Data().GetFiredNotificationsData().starts_with("RandomAfterWork->20:00:00),"));
}

TEST_F(Notifications, ThePermissionIsAskedOnceAndTheAnswerRecorded) {
    service.SetRegistered(false);
    data.SetNotificationAllowState(false);
    // The player declines the system's question.
    service.SetMode(StandIn::Mode::Cancelling);
    StartFlow(Manager().GetTryRegisterForNotificationsCommand(false));
    // The answer is given time to arrive over a few frames before it is checked.
    RunFrames(5);
    EXPECT_TRUE(data.Data().NotificationPermissionRequested);
    EXPECT_THAT(events, ElementsAre("PushNotificationRequest PushNotificationState=NotAllowed"));
    // Once asked, never again: only a forced request goes on, to the settings page.
    service.SetMode(StandIn::Mode::Working);
    events.clear();
    StartFlow(Manager().GetTryRegisterForNotificationsCommand(false));
    RunFrames(5);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(data.Data().NotificationPermissionAllowed.Value());
    EXPECT_EQ(Logged("OpenGameSettings"), 0);
    StartFlow(Manager().GetTryRegisterForNotificationsCommand(true));
    EXPECT_EQ(Logged("OpenGameSettings"), 1);
}

// The counterpart of the declined request: with the service left in its default mode, one unforced
// request sets the flag and reports Allowed.
TEST_F(Notifications, AFirstRequestThatIsAllowedSetsTheFlag) {
    service.SetRegistered(false);
    data.SetNotificationAllowState(false);
    StartFlow(Manager().GetTryRegisterForNotificationsCommand(false));
    RunFrames(5);
    EXPECT_TRUE(data.Data().NotificationPermissionAllowed.Value());
    EXPECT_THAT(events, ElementsAre("PushNotificationRequest PushNotificationState=Allowed"));
}

}  // namespace
}  // namespace Tidewater
