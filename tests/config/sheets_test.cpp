/*
 * Checks the path of a spreadsheet table from its CSV text to typed game data, and the rules by
 * which downloaded tables replace the built-in ones. A loopback server publishes a version sheet
 * and two tables, a controller refreshes from them, and a container reads the result. Relaunching
 * between refreshes separates what is cached from what is only in memory. The central rule is that
 * a refresh changes all tables or none, so a failure leaves the earlier set in use.
 */
#include <thread>

#include "config/sheets/data_load_controller.h"
#include "config/sheets/server_data_container.h"
#include "config/sheets/spreadsheet_data_manager.h"
#include "config/view_settings.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Manner = LoopbackServer::Manner;

TEST(SheetTable, ReadsTheExportsDialect) {
    // The last column is dropped, since an exported line ends in a comma. Braces protect commas
    // and quotes do not: {1,2} stays one cell, while "x,y" is cut into two. Quoted JSON loses its
    // outer quotes and has its doubled ones halved. Empty cells are left out, so in the fifth case
    // b holds just 3, and an empty header line gives no columns.
    const std::pair<const char*, const char*> cases[] = {
        {"a,b,c\r\n1,2,3\r\n", "a:1 b:2"},
        {"a,b,\n\"{\"\"x\"\":{},\"\"y\"\":2}\",z,\n", R"(a:{"x":{},"y":2} b:z)"},
        {"a,\n{1,2},\n", "a:1,2"},
        {"a,b,\n\"x,y\",\n", "a:\"x b:y\""},
        {"a,b,\n1,,\n\n2,3,\n", "a:1|2 b:3"},
        {"\n1,2,\n", ""},
    };
    for (const auto& [csv, expected] : cases) {
        std::vector<std::string> columns;
        for (const auto& column : SheetTable::Parse(csv).Columns)
            columns.push_back(column.Name + ":" + Join(column.Cells, "|"));
        EXPECT_EQ(Join(columns, " "), expected);
    }
    // In turn: a column name used twice, a row with fewer cells than the header, a line holding
    // only a carriage return, and a brace that is never closed.
    for (const char* csv : {"a,a,\n", "a,b,\n1,\n", "a,\n\r\n", "a,\n{,\n"})
        EXPECT_ANY_THROW(SheetTable::Parse(csv)) << csv;
}

TEST(ZoomOutData, TakesTheFirstStepThatCoversTheWindowsOrElseTheLast) {
    ZoomOutData zoom{._buildingZoomData = {{.UnlockedWindowCount = 2, .ZoomOutScale = 1},
                                           {.UnlockedWindowCount = 5, .ZoomOutScale = 2},
                                           {.UnlockedWindowCount = 9, .ZoomOutScale = 3}}};
    // 3 windows are more than the 2 of the first step, so the step for 5 applies, with scale 2. 40
    // exceeds every step and gets the last scale, 3.
    for (const auto& [windows, scale] : {std::pair{0, 1.f}, {2, 1.f}, {3, 2.f}, {9, 3.f}, {40, 3.f}})
        EXPECT_EQ(zoom.GetZoomDataByLevel(windows).ZoomOutScale, scale) << windows;
}

// Reads one column of two of the game's own tables, so that there are built-in copies.
struct Days final : SheetData {
    void OnLoadComplete(const SheetTable& table) override { first = table.Rows().at(0).Get<int>("Day"); }
    // Tells a table that was never loaded from one that was.
    int first = -1;
};

struct Levels final : SheetData {
    // Reading the cells as numbers makes a table with text in this column fail to load, which one
    // of the failure cases relies on.
    void OnLoadComplete(const SheetTable& table) override { count = table.GetList<double>("XP for level").size(); }
    size_t count = 0;
};

class Sheets : public RuntimeTest {
protected:
    Sheets() {
        // The addresses have to be in the settings before Launch builds the controller from them.
        for (const char* name : {"Version", "DayProgress", "UserProgress_DefaultGame"}) {
            settings.Loaders[name].ReleaseUrls = {{GoogleSheetType::A, server.Url(std::string("/") + name)}};
        }
        Launch();
        // Taken before anything is published or refreshed, so this is what the built-in tables
        // hold.
        builtIn = Values();
        Publish(2, "XP for level,\n1,\n");
    }

    void Publish(int version, const std::string& levels, Manner manner = Manner::Whole) {
        server.Serve("/Version", Format("App version,Sheet version,\n{0},{1},\n", Device::AppVersion(), version));
        // The day is the version followed by a zero, so "day 20" in a result means that version 2
        // is in use.
        server.Serve("/DayProgress", Format("Day,\n{0}0,\n", version));
        server.Serve("/UserProgress_DefaultGame", levels, manner);
    }

    void Launch() {
        // Both objects belong to the run that is ending, so they go before the restart and are
        // created again after it.
        controller.reset();
        versions.reset();
        Restart();
        controller.emplace(settings, std::vector{DefineSheet<Days>("DayProgress"),
                                                 DefineSheet<Levels>("UserProgress_DefaultGame", "DefaultGame")});
        versions.emplace();
    }

    bool Refresh(bool isForced = false) {
        // A forced refresh is one that is given no version data to compare with.
        const auto result = controller->CheckServerData({.spreadsheetDataManager = isForced ? nullptr : &*versions});
        // Has to come before any frame is run, while the first refresh is still busy.
        EXPECT_FALSE(controller->CheckServerData({}).Result()) << "a second refresh must be refused";
        RunFrames(30);
        // The temporary download must be gone whether the refresh succeeded or not.
        EXPECT_FALSE(ProfileFiles::Exists("TempDayProgress_A.csv"));
        return result.Result();
    }

    std::string Values() {
        const ServerDataContainer tables(*controller);
        return Format("day {0}, {1} levels", tables.GetData<Days>().first, tables.GetData<Levels>("DefaultGame").count);
    }

    LoopbackServer server;
    // The built-in tables count as version 1, so the published version 2 is newer.
    DataLoadSettings settings{.SheetVersionAtBuildMoment = 1};
    std::optional<DataLoadController> controller;
    std::optional<SpreadsheetDataManager> versions;
    std::string builtIn;
};

TEST_F(Sheets, ANewerVersionIsDownloadedOnceAndDroppedByAnAppUpdate) {
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Values(), "day 20, 1 levels");
    EXPECT_EQ(controller->Progress().Value(), 1);
    EXPECT_EQ(versions->Data().VersionText(), "A(2)");
    EXPECT_TRUE(Preferences::HasKey("Levels_A_DefaultGame"));

    Launch();
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Values(), "day 20, 1 levels");
    // One request over both starts: the second found the same version and used its cache.
    EXPECT_EQ(server.TakeRequests("/DayProgress"), 1);

    Launch();
    // A stored app version other than the running one looks like an app update. The downloaded
    // tables are dropped and the built-in ones return.
    Preferences::SetString("LastAppVersion", "1.0");
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Values(), builtIn);
}

TEST_F(Sheets, AFailureChangesNothingAndTheNextStartTriesAgain) {
    ASSERT_TRUE(Refresh());
    const std::string good = "XP for level,\n1,\n2,\n";
    // The download fails in the first two cases. In the others it arrives, but as a page, with
    // text where a number belongs, or with a row too short for its header.
    const std::pair<std::string, Manner> failures[] = {
        {good, Manner::NotFound},
        {good, Manner::CutOff},
        {"<html>", Manner::Whole},
        {"XP for level,\nmany,\n", Manner::Whole},
        {"XP for level,b,\n1,\n", Manner::Whole},
    };
    for (const auto& [levels, manner] : failures) {
        Launch();
        Publish(3, levels, manner);
        EXPECT_FALSE(Refresh()) << levels;
        ExpectError(" -> ");
        // The day table was served correctly as 30 each time, yet stays at 20: one bad table holds
        // back the whole set.
        EXPECT_EQ(Values(), "day 20, 1 levels");
        EXPECT_EQ(controller->CurrentSheetVersion(), 2);
        EXPECT_EQ(versions->Data().VersionText(), "A(2)");
    }
    Launch();
    Publish(3, good);
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Values(), "day 30, 2 levels");
}

TEST_F(Sheets, CachesLoadDespiteAGarbledVersionSheetOrOneBadCache) {
    ASSERT_TRUE(Refresh());
    Launch();
    server.Serve("/Version", "<html>, sign in, please\n<body>\n");
    // Damages only one of the two caches, to show that the other is still used.
    Preferences::SetString("Days_A", "{broken");
    EXPECT_FALSE(Refresh());
    ExpectError("IsValidLoad: False");
    // Puts the built-in day, cut off before the comma, together with the level count from the
    // intact cache.
    EXPECT_EQ(Values(), builtIn.substr(0, builtIn.find(',')) + ", 1 levels");
    EXPECT_FALSE(Preferences::HasKey("Days_A"));
}

TEST_F(Sheets, AVersionSheetOutOfReachLeavesTheCachesInForce) {
    ASSERT_TRUE(Refresh());
    Launch();
    server.Serve("/Version", "", Manner::NotFound);
    // An unreachable version sheet still counts as success, unlike the garbled one above, and the
    // caches serve without another download.
    EXPECT_TRUE(Refresh());
    ExpectError(" -> ");
    EXPECT_EQ(Values(), "day 20, 1 levels");
    EXPECT_EQ(server.TakeRequests("/DayProgress"), 1);
}

TEST_F(Sheets, OnRealWorkersFramesGoOnWhileASlowTableTimesOut) {
    // Has to be set before Launch, so that the restart uses real worker threads.
    options.headless = false;
    for (const auto& [manner, values] : {std::pair{Manner::Slow, builtIn}, {Manner::Whole, "day 20, 1 levels"}}) {
        Launch();
        Publish(2, "XP for level,\n1,\n", manner);
        const auto result = controller->CheckServerData({.spreadsheetDataManager = *versions});
        int frames = 0;
        for (; !result.IsCompleted() && Clock::Monotonic() < 30; ++frames) {
            RunFrames();
            // The download now takes real time, so the loop must let some pass between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(result.Result(), manner == Manner::Whole);
        EXPECT_EQ(Values(), values);
        if (manner == Manner::Whole) continue;
        // Frames kept running during the slow download, so the main loop was not waiting for it.
        EXPECT_GT(frames, 100);
        EXPECT_EQ(Logged("The operation has timed out."), 1);
        ExpectError(" -> ");
    }
}

TEST_F(Sheets, OnlyAForcedRefreshTakesAVersionForAnotherApp) {
    // The only row is for app version 9.9. An unforced refresh finds nothing for this app and
    // succeeds without a change, while a forced one downloads the tables anyway.
    server.Serve("/Version", "App version,Sheet version,\n9.9,5,\n");
    EXPECT_TRUE(Refresh());
    EXPECT_EQ(Values(), builtIn);
    EXPECT_TRUE(Refresh(true));
    EXPECT_EQ(Values(), "day 20, 1 levels");
    EXPECT_FALSE(Preferences::HasKey("IsServerDataUpdated"));
}

TEST_F(Sheets, AManualLoaderKeepsItsBuiltInCopy) {
    settings.Loaders["UserProgress_DefaultGame"].IsManualLoader = true;
    // The controller gets its settings when it is built, so the changed loader needs a new launch.
    Launch();
    EXPECT_TRUE(Refresh());
    // The day table is updated as usual, while the part after the comma is still the built-in
    // level count.
    EXPECT_EQ(Values(), "day 20" + builtIn.substr(builtIn.find(',')));
    EXPECT_EQ(server.TakeRequests("/UserProgress_DefaultGame"), 0);
}

TEST_F(Sheets, AsShippedTheRefreshIsQuiet) {
    // Uses the controller registered with the runtime, not the one the fixture built on its own
    // settings.
    const auto result = Runtime::Get<DataLoadController>().CheckServerData({.spreadsheetDataManager = *versions});
    RunFrames(30);
    EXPECT_TRUE(result.Result());
}

TEST_F(Sheets, TheContainerChoosesByVariantAndItem) {
    ASSERT_TRUE(Refresh());
    ServerDataContainer tables(*controller);
    tables.Init(GoogleSheetType::B);
    // Only variant A was downloaded, so variant B must not show its day 20. Asking for the generic
    // type below reaches the downloaded table again, whatever item is named.
    EXPECT_NE(tables.GetData<Days>().first, 20);
    EXPECT_EQ(tables.GetData<Days>("any item", GoogleSheetType::Generic).first, 20);
    // An item without a table of its own is an error, not a reason to fall back to another item's
    // table.
    EXPECT_ANY_THROW(tables.GetData<Levels>("Event1"));
    EXPECT_EQ(tables.GetDataArray<Levels>().size(), 4u);
}

}  // namespace
}  // namespace Tidewater
