/*
 * Drives the analytics, retention, new player and progress report code and checks the exact text
 * of what arrives at two recording sources. Events enter through AnalyticsManager, which passes
 * them to the sources it holds, and each test drains those recordings to see what its last step
 * caused. One source starts ready and the other not, so a test can make the second ready when it
 * needs to. Time comes from a virtual clock, which makes durations, day changes and timestamps
 * exact.
 */
#include "core/saves/data_manager.h"
#include "economy/levels/gameplay_progress_report.h"
#include "platform/runtime/clock.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/check_new_user_analytics.h"
#include "services/retention/retention_data_manager.h"
#include "services/retention/retention_manager.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes what reaches its service as "name key=value ...".
class FakeSource final : public AnalyticSourceBaseManager {
public:
    using AnalyticSourceBaseManager::AnalyticSourceBaseManager;
    AnalyticsSource Kind() const override { return kind; }
    // Hands over the list and leaves an empty one, so a check sees just what arrived since the
    // previous call.
    std::vector<std::string> Take() { return std::exchange(sent, {}); }

    AnalyticsSource kind = AnalyticsSource::All;
    std::vector<std::string> sent;

private:
    // With this on, "loading started" arrives as "LoadingStarted"; without it the spaces and case
    // stay as given.
    bool IsStandardNamingNeeded() const override { return kind == AnalyticsSource::Platform; }
    void FireTrackPurchase(const CustomTransactionData& transaction, const TransactionRewardData*) override {
        sent.push_back("bought " + transaction.ProductId);
    }
    void Dispose() override { sent.push_back("disposed"); }
    void FireLogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters) override {
        sent.push_back(name);
        for (const auto& [key, value] : parameters.Entries()) sent.back() += " " + key.text + "=" + value.ToString();
    }
};

class Analytics : public RuntimeTest {
protected:
    // Member initialisers run before this body, so both pointers are already set. The source
    // objects move into the manager along with the container, while the fixture keeps plain
    // pointers for reading and never deletes them.
    Analytics() {
        AnalyticsManager::Sources sources;
        sources.emplace_back(firebase)->SetInitialized(false);
        sources.emplace_back(platform)->SetInitialized(true);
        firebase->kind = AnalyticsSource::Firebase;
        platform->kind = AnalyticsSource::Platform;
        // Drops what becoming ready sent, so tests start with an empty list.
        platform->Take();
        analytics.emplace(std::move(sources));
    }

    // The game's part in one launch: returns the events that reached either source.
    std::vector<std::string> LaunchAndPlay(double seconds) {
        // A new store for each launch: what the next launch knows of this one has to come from
        // saved data, not from these objects.
        DataManager store;
        RetentionDataManager retention(store);
        const RetentionManager manager(*analytics, retention);
        retention.IncrementSessionCount();
        Clock::PassVirtualTime(seconds);
        retention.SaveAccumulatedData();
        // Copied out because the retention data ends with this function.
        days = retention.Data().DaysRetentionData;
        std::vector<std::string> events = platform->Take();
        for (const std::string& event : firebase->Take()) events.push_back(event);
        return events;
    }

    // Lets through a single parameter, so "secret" reaches the platform source but not this one.
    FakeSource* firebase = new FakeSource({.PassedParams = std::vector<std::string>{"step name"}});
    FakeSource* platform = new FakeSource(AnalyticsFilter{});
    std::optional<AnalyticsManager> analytics;
    std::vector<DayRetentionData> days;
};

TEST_F(Analytics, ASourceHoldsEventsBackUntilReadyThenFiltersAndNamesThem) {
    analytics->LogAppEvent("loading started", {{"step name", 1}, {"secret", true}}, {.source = AnalyticsSource::All});
    analytics->TrackPurchase({.ProductId = "tea"});
    EXPECT_THAT(platform->Take(), ElementsAre("bf_LoadingStarted bf_StepName=1 bf_secret=True", "bought tea"));
    EXPECT_THAT(firebase->sent, IsEmpty());
    // Becoming ready sends the opening event first, then the held event and purchase in the order
    // they were made.
    firebase->SetInitialized(true);
    EXPECT_THAT(firebase->Take(), ElementsAre("StartAnalytics", "bf_loading started bf_step name=1", "bought tea"));
    EXPECT_EQ(Logged("All analytics managers are initialized"), 1);
}

TEST_F(Analytics, AnEventOffTheValidListNeedsForceOrASingleSource) {
    analytics->SetData({"Task"}, Bind([](AnalyticsParameters& parameters) { parameters.Set("Day", 2); }));
    using enum AnalyticsSource;
    // The first pair names its type so that the bare braces after it can follow. Force gets an
    // unlisted event through to all sources; naming one source does so without force.
    for (const auto& [options, count] : {std::pair{AnalyticsOptions{.source = Standard}, 0u},
                                         {{.source = All}, 0u},
                                         {{.source = All, .isForce = true}, 1u},
                                         {{.source = Platform}, 1u}}) {
        analytics->LogAppEvent("CustomCrash", {}, options);
        EXPECT_EQ(platform->Take().size(), count) << EnumName(options.source);
    }
    // The event is on the list, Day=2 comes from the function given to SetData, and turning the
    // special key off removes the "bf_" prefix.
    analytics->LogAppEvent("Task", {}, {.addStandardParams = true, .isSpecialKeyNeeded = false});
    EXPECT_THAT(platform->Take(), ElementsAre("Task Day=2"));
    EXPECT_THROW(analytics->LogAppEvent("Task", {}, {.source = static_cast<AnalyticsSource>(7)}), std::out_of_range);
}

TEST_F(Analytics, RetentionReportsTheLastSessionAndEachNewDayOnce) {
    // Made ready so that a retention event sent to this source too would show up as an extra entry
    // below.
    firebase->SetInitialized(true);
    firebase->Take();
    EXPECT_THAT(LaunchAndPlay(90), IsEmpty());
    Clock::PassVirtualTime(3 * 24 * 3600);
    // Three calendar days have passed, yet the number is 1: days without play get no entry, so
    // this is the second day in the list. The third launch falls on the same day and reports no
    // day again.
    EXPECT_THAT(LaunchAndPlay(20), ElementsAre("bf_EndSession bf_PrevSessionDuration=90", "bf_RetentionDay_1"));
    EXPECT_THAT(LaunchAndPlay(15 * 3600), ElementsAre("bf_EndSession bf_PrevSessionDuration=20"));

    ASSERT_EQ(days.size(), 3u) << "the last session ran past midnight";
    // Fifteen hours carry the session over midnight, so it is split: one part closes at the last
    // second of June 4 and the next opens at the start of June 5.
    EXPECT_EQ(days[1].DaySessionsRetentionData.back().FinishDateTimeTicks, DateTime(2026, 6, 4, 23, 59, 59));
    EXPECT_EQ(days[2].DaySessionsRetentionData.back().StartDateTimeTicks, DateTime(2026, 6, 5));
}

TEST_F(Analytics, ANewPlayerIsReportedOnceForEachDevice) {
    UpdatingValue<Json> conversion;
    CheckNewUserAnalyticsManager check(*analytics, conversion);
    // A null campaign and the absent fields both come out as empty text.
    conversion.Set(Json::Parse(R"({"media_source": "harbour", "is_first_launch": true, "campaign": null})"));
    EXPECT_THAT(platform->Take(),
                ElementsAre(Format("bf_NewPlayer bf_AFMediaSource=harbour bf_AFChannel= bf_AFCampaign= bf_AFAdSet= "
                                   "bf_AFStatus= bf_AFAdSetID= bf_AFIsFirstLaunch=True bf_AFAdID= bf_AFInstallTime={0}",
                                   Clock::Now())));
    EXPECT_EQ(Preferences::GetString("NewPlayer"), ToString(Clock::Now().Ticks()));

    conversion.Set(Json::Parse(R"({"media_source": "pier"})"));
    EXPECT_THAT(platform->Take(), IsEmpty());
    // With the stored mark gone, the silence that follows can only be due to Dispose.
    Preferences::DeleteKey("NewPlayer");
    check.Dispose();
    conversion.Set(Json::Parse(R"({"media_source": "pier"})"));
    EXPECT_THAT(platform->Take(), IsEmpty());
}

TEST_F(Analytics, EverySourceIsLetGoInTurn) {
    // The source that is not ready yet is disposed as well.
    analytics->Dispose();
    EXPECT_THAT(firebase->Take(), ElementsAre("disposed"));
    EXPECT_THAT(platform->Take(), ElementsAre("disposed"));
}

TEST_F(Analytics, TheProgressReportCountsOnlyWhatCameAfterTheStart) {
    DataManager store;
    GameplayProgressReportDataManager data(store);
    const DateTime start = Clock::Now();
    data.AddReport(GameplayProgressEvent::BubblesUsed);
    // The first report shares its time with the start and is not counted. A frame moves the clock
    // on, so the second one is, giving 1 and not 2.
    RunFrames();
    data.AddReport(GameplayProgressEvent::BubblesUsed);
    analytics->LogAppEvent("Day", GameplayProgressReportManager(data).GetAnalyticsReport("D", start),
                           {.isSpecialKeyNeeded = false});
    EXPECT_THAT(platform->Take(),
                ElementsAre("Day DBubblesGenerated=0 DBubblesUsed=1 DDealsBought=0 DSpeedUpActivated=0"));
}

}  // namespace
}  // namespace Tidewater
