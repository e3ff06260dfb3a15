/*
 * Checks how remote values travel from the service to the game: a fetch brings them in,
 * CheckUpdate applies them, and only then do readers see them. The fixture plays this against a
 * local service whose values, failures and delays the tests control, and a relaunch shows what was
 * kept on disk. Other tests cover the calendar that turns hours since a profile's first fetch into
 * values, and the choice of spreadsheet variant by scenario. Those last tests need no manager and
 * use the plain runtime fixture.
 */
#include "config/remote/remote_config_experiments.h"
#include "config/remote/remote_config_manager.h"
#include "config/sheets/spreadsheet_data_manager.h"
#include "core/commands/flow.h"
#include "platform/device/device.h"
#include "platform/hosted/live_calendar.h"
#include "platform/runtime/clock.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using enum RemoteConfigDataCustomKey;

class RemoteConfig : public RuntimeTest {
protected:
    RemoteConfig() { Launch(); }

    static LocalRemoteConfig& Service() { return Runtime::Get<LocalRemoteConfig>(); }

    // Simulates a new start of the game. The manager is built on a service owned by the runtime,
    // so it is destroyed before the restart and built again on the new service.
    void Launch() {
        manager.reset();
        Restart();
        manager.emplace(Service());
        manager->Initialize();
        RunFrames(2);
    }

    // Runs two frames, enough for a fetch that is answered at once. The returned task can still be
    // pending if the service stalls. Forcing skips the minute between fetches, but not the rule
    // that only one runs at a time.
    AsyncTask Fetch(bool isForce = true) {
        const AsyncTask task = manager->TryFetchDataAsync(isForce);
        RunFrames(2);
        return task;
    }

    void FetchAndApply() {
        Fetch();
        StartFlow(manager->CheckUpdate());
    }

    int MaxTasks() const { return manager->Data().GetData(MaxTasksCount).GetInt(); }

    // Optional so that Launch can destroy it before the restart and build it again afterwards.
    std::optional<CustomRemoteConfigManager> manager;
};

TEST_F(RemoteConfig, EveryKeyHasADefaultThatParses) {
    const auto& items = manager->Data().RemoteConfigDataItems();
    EXPECT_EQ(items.size(), 60u);
    for (const auto key : EnumValues<RemoteConfigDataCustomKey>()) EXPECT_NO_THROW(manager->Data().GetData(key));
    for (const RemoteConfigDataItem& item : items) {
        // The results are dropped on purpose: a bad number or flag shows up as a log message,
        // counted below, while bad JSON throws.
        if (item.DataType == DataType::IntDataType) item.GetInt();
        if (item.DataType == DataType::BoolDataType) item.GetBool();
        if (item.DataType == DataType::JsonDataType) Json::Parse(item.Value);
    }
    EXPECT_EQ(Logged("Could not parse"), 0);
}

TEST_F(RemoteConfig, AFetchedValueShowsOnlyOnceAppliedAndThenOutlastsARestart) {
    ProfileFiles::Write(LocalRemoteConfig::kProfileFile, R"({"MaxTasksCount": 7})");
    Fetch();
    // The fetched 7 is waiting, but readers still get the default of 5 until the update is
    // applied.
    EXPECT_EQ(MaxTasks(), 5);
    StartFlow(manager->CheckUpdate());
    EXPECT_EQ(MaxTasks(), 7);

    Launch();
    // With the service out of reach, the 7 can only come from what the earlier run stored.
    Device::SetReachable(false);
    FetchAndApply();
    EXPECT_EQ(MaxTasks(), 7);
    EXPECT_EQ(Logged("using cached values"), 1);
}

TEST_F(RemoteConfig, FetchesAreAMinuteApartAndOneAtATime) {
    // The log count keeps growing through the test, so an unchanged number means that the latest
    // fetch was let through.
    const auto refusals = [this] { return Logged("IsValidForFetchData"); };
    Fetch(false);
    // One second short of the minute, so the next unforced fetch is the first refusal.
    RunSeconds(59);
    Fetch(false);
    EXPECT_EQ(refusals(), 1);

    RunSeconds(1);
    Service().SetMode(StandIn::Mode::Stalled);
    const AsyncTask stalled = Fetch(false);
    EXPECT_FALSE(stalled.IsCompleted());
    // Refused even though it is forced, because the stalled fetch is still open.
    Fetch();
    EXPECT_EQ(refusals(), 2);

    // Leaving the stalled mode lets the pending fetch end with a fault. The forced fetch after it
    // is accepted, so a failure does not keep the manager busy for good.
    Service().SetMode(StandIn::Mode::Failing);
    RunFrames(2);
    EXPECT_TRUE(stalled.IsFaulted());
    Fetch();
    EXPECT_EQ(refusals(), 2);
}

TEST_F(RemoteConfig, QaKeysWinOnlyInQaMode) {
    Service().Publish("MaxTasksCount", "6");
    Service().Publish("MaxTasksCount_QA", "9");
    FetchAndApply();
    EXPECT_EQ(MaxTasks(), 6);
    // Publishing the running app's own version is what switches QA mode on, and the _QA value then
    // replaces the plain one.
    Service().Publish("AppDevVersion", Device::AppVersion());
    FetchAndApply();
    EXPECT_EQ(MaxTasks(), 9);
    Launch();
    // QA mode does not carry over to a new start before anything has been fetched.
    EXPECT_FALSE(manager->Data().IsQaModeActive());
}

TEST_F(RemoteConfig, TellsTheServiceWhoHasPaid) {
    manager->Setup({.hasAnyPayment = Bind([] { return true; })});
    Fetch();
    EXPECT_EQ(Service().LastAttributes().filter.At("Key").Dump(), R"(["HasAnyPayment"])");
    EXPECT_EQ(Service().CustomUserId(), Device::UniqueIdentifier());
}

TEST_F(RemoteConfig, TheSheetScenarioFreezesAfterTheFirstDay) {
    {
        UpdatingValue<int> completedDays;
        // Lives only inside this block, so it is gone before Launch destroys the manager it refers
        // to.
        const RemoteConfigCustomIgnoreKeysManager freezer(*manager, completedDays);
        Service().Publish("GoogleSheet_AbScenario", "C");
        FetchAndApply();
        // The first completed day freezes the scenario at the applied C. The B published after the
        // restart is fetched and applied like any value, yet the sheet type stays C.
        completedDays = 1;
    }
    Launch();
    Service().Publish("GoogleSheet_AbScenario", "B");
    FetchAndApply();
    EXPECT_EQ(SpreadsheetDataManager::GetGoogleSheetType(manager->Data()), GoogleSheetType::C);
}

TEST(LiveCalendar, ServesEachKeysLatestEntryWithItsDates) {
    // From is the hour at which an entry begins to be served, and Starts is the hour that is
    // turned into a date.
    const Json calendar = Json::Parse(R"({"Entries": [
        {"Key": "Offer", "From": 0, "Value": 1},
        {"Key": "Offer", "From": 10, "Value": 2},
        {"Key": "Event", "From": 5, "Starts": 8, "Value": {"ID": "Kites"}},
        {"Key": "OfferStart", "From": 0, "Starts": 3}]})");
    const DateTime start = *DateTime::Parse("2026-06-01 10:00:00");
    const auto at = [&](double hours) { return LiveCalendarValues(calendar, start, start.AddHours(hours)); };
    const std::string eventStart = start.AddHours(8).ToString();

    EXPECT_EQ(at(-1), (std::map<std::string, std::string>{}));
    EXPECT_EQ(at(0),
              (std::map<std::string, std::string>{{"Offer", "1"}, {"OfferStart", start.AddHours(3).ToString()}}));
    // An object value gets its date as an added StartDate field: 8 hours after 10:00 is 18:00.
    // Without a value, as for OfferStart, the date itself is the value.
    EXPECT_EQ(at(6).at("Event"), Json::Parse(R"({"ID": "Kites", "StartDate": ")" + eventStart + "\"}").Dump());
    // Both Offer entries have begun by hour 12, and the one with the later From wins.
    EXPECT_EQ(at(12).at("Offer"), "2");

    // A plain number has no place for a start date, so an entry with both is rejected.
    const Json clash = Json::Parse(R"({"Entries": [{"Key": "Offer", "From": 0, "Starts": 1, "Value": 4}]})");
    EXPECT_THROW(LiveCalendarValues(clash, start, start), JsonError);
}

TEST_F(RemoteConfig, TheCalendarCountsFromTheFirstFetchOfTheProfile) {
    Fetch();
    const auto first = ProfileFiles::Read(LocalRemoteConfig::kCalendarStartFile);
    ASSERT_TRUE(first && DateTime::Parse(*first));

    // Two days later the file must still hold the first date, otherwise the calendar would begin
    // again at each start.
    Clock::ShiftLocalTime(48 * 3600);
    Launch();
    Fetch();
    EXPECT_EQ(ProfileFiles::Read(LocalRemoteConfig::kCalendarStartFile), first);

    // A start that cannot be read as a date is replaced by the current time, and the restart of
    // the calendar is logged.
    ProfileFiles::Write(LocalRemoteConfig::kCalendarStartFile, "soon");
    Fetch();
    EXPECT_EQ(ProfileFiles::Read(LocalRemoteConfig::kCalendarStartFile), Clock::Now().ToString());
    EXPECT_EQ(Logged("the calendar of live features starts again"), 1);
}

using SheetVariant = RuntimeTest;

TEST_F(SheetVariant, FollowsTheScenario) {
    RemoteConfigDataManager remote;
    // A scenario may be given by name or by number, as "3" for C, and names are case sensitive.
    // Whatever has no sheet variant of its own falls back to A.
    for (const auto& [scenario, variant] : {std::pair{"B", "B"},
                                            {"3", "C"},
                                            {"D", "D"},
                                            {"None", "A"},
                                            {"E", "A"},
                                            {"F", "A"},
                                            {"G", "A"},
                                            {"c", "A"},
                                            {"9", "A"}}) {
        SetRemoteValues(remote, {{"GoogleSheet_AbScenario", scenario}});
        EXPECT_EQ(SpreadsheetDataManager::GetSheetVersionKey(remote.Data()), variant) << scenario;
    }
    // Only two of the nine texts are unreadable. The others that end at A are understood and
    // simply lead there.
    EXPECT_EQ(Logged("Could not parse remote config value 'GoogleSheet_AbScenario'"), 2);
}

TEST_F(SheetVariant, VersionsComeFromLegacyKeysAndSurviveMissingEntries) {
    // Reading the version takes it over from the old key and removes that key.
    Preferences::SetFloat("B", 2.5f);
    EXPECT_EQ(SpreadsheetDataManager().GetSheetVersionLocalData(GoogleSheetType::B), 2.5f);
    EXPECT_FALSE(Preferences::HasKey("B"));

    // The stored record is valid but has no entries, so the setter has to create the one for C.
    Preferences::SetString("SpreadsheetDataManager", "{}");
    SpreadsheetDataManager versions;
    versions.SetSheetVersionLocalData(GoogleSheetType::C, 1.5f);
    EXPECT_EQ(versions.Data().VersionText(), "C(1.5)");
}

}  // namespace
}  // namespace Tidewater
