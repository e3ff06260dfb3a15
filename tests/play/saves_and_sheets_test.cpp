// Saves and configuration tables, in the whole game.
#include <sqlite3.h>

#include <functional>

#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/sheets/data_load_controller.h"
#include "core/commands/flow.h"
#include "core/game_flow/game_flow_end_manager.h"
#include "core/localization/language_manager.h"
#include "core/settings/device_settings.h"
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/energy/energy_data_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "events/permanent/permanent_event_data.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_hand.h"
#include "hud/popups/notice_popups.h"
#include "locations/location_change_manager.h"
#include "locations/scene_controller.h"
#include "meta/data/meta_scene_data_manager.h"
#include "platform/device/device.h"
#include "platform/runtime/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_file.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "startup/game_controller.h"
#include "startup/service_registry.h"
#include "support/loopback_server.h"
#include "tasks/days/day_progress_data.h"
#include "tasks/days/day_progress_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {
namespace {

class SavesAndSheets : public GameTest {
protected:
    // Call it before the loading scene reaches its refresh.
    void PointLoadersAt(const LoopbackServer& server) {
        auto& controller = Runtime::Get<DataLoadController>();
        std::map<std::string, DataLoaderSettings> links;
        const auto link = [&](const std::string& name) {
            for (const auto type : EnumValues<GoogleSheetType>())
                links[name].ReleaseUrls.push_back({type, server.Url("/" + name)});
        };
        link(VersionDataLoader::kLoaderName);
        for (const auto& loader : controller.Loaders()) link(loader->LoaderName());
        controller.SetLoaderSettings(links);
    }

    // What a process killed now would find at its next start under that key; null when there is nothing.
    Json OnDisk(std::string_view key) const {
        const auto values = KeyValueFile(profile.Path() / Preferences::kFileName, false).ReadAll();
        const auto found = values.find(key);
        return found == values.end() ? Json() : Json::Parse(found->second);
    }
    // An entry of the common store, as a killed process would find it.
    Json StoredOnDisk(std::string_view entry) const {
        const Json store = OnDisk("UserData");
        const Json* text = store.Find(entry);
        return text ? Json::Parse(text->AsString()) : Json();
    }
    // Kills the game once the disk holds the task as completed, and starts it again.
    void KillOnceSaved(const std::string& taskId, const std::function<void(KeyValueFile::Values&)>& alter = {}) {
        const auto isSaved = [this, &taskId] {
            const Json record = StoredOnDisk("TodoListDataManager");
            if (record.IsNull()) return false;
            return std::ranges::any_of(record.At("TasksData").Items(), [&taskId](const Json& task) {
                const Json* done = task.Find("IsCompleted");
                return task.At("ID").AsString() == taskId && done && done->AsBool();
            });
        };
        ASSERT_TRUE(driver.WaitUntil(isSaved, 1)) << "task " << taskId;
        driver.RestartAfterKill(1, alter);
        AwaitGame();
    }
    std::string LastCompletedTask() const { return Game().todoListData->Data().GetCompletedIds().back(); }
    // On the main board, neither covered nor boxed.
    int FreeUnitsOnDisk(UnitType type, int level) const {
        int count = 0;
        const Json board = OnDisk("BoardDataManager_DefaultGame");
        for (const Json& unit : board.At("StorableAssetData").Items()) {
            // A record leaves out what is still at its default.
            const auto valueOf = [&unit](std::string_view key) {
                const Json* value = unit.Find(key);
                return !value ? 0 : value->IsBool() ? value->AsBool() : value->AsInt();
            };
            count += unit.At("UnitType").AsString() == EnumName(type) && valueOf("Level") == level &&
                     !valueOf("HasLayer") && !valueOf("IsInBox");
        }
        return count;
    }
};

TEST_F(SavesAndSheets, SettingsOutlastAResetAndAQuitButNotAWipe) {
    StartGame().deviceSettings->ChangeMusicVolume(0.25f);
    Scene::Find<GameController>()->ResetGame();
    AwaitGame().deviceSettings->ChangeVibrationState(false);
    Game().language->SetLanguage("German");

    const DeviceSettingsData kept = RestartGame().deviceSettings->Data();
    EXPECT_EQ(kept.MusicVolume, 0.25f);
    EXPECT_FALSE(kept.VibrationState);
    EXPECT_EQ(kept.Language, "German");

    Game().deviceSettings->ChangeSfxVolume(0);
    Preferences::SetString(DataManager::ClearPrefsName, "TRUE");
    Scene::Find<GameController>()->ResetGame();
    AwaitGame();
    EXPECT_EQ(RestartGame().deviceSettings->GetDataAsJson(),
              R"({"VibrationState":true,"MusicVolume":1.0,"SfxVolume":1.0,"Language":"English"})");
}

// A disk that refuses the save is told to the player once, and the save is retried until it is written.
TEST_F(SavesAndSheets, ASaveThatFailsIsToldOnceAndRetried) {
    StartGame();
    sqlite3* intruder = nullptr;
    sqlite3_open(ProfileFiles::PathOf(Preferences::kFileName).c_str(), &intruder);
    sqlite3_exec(intruder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    Preferences::SetString("Marker", "1");
    driver.Wait(1);
    ExpectError("could not be saved");
    ASSERT_EQ(driver.Popups(), std::vector<std::string>{"MessagePopup"});
    driver.TopPopup()->Close();
    Preferences::SetString("Marker", "2");
    driver.Wait(5);
    ExpectError("could not be saved");
    EXPECT_TRUE(driver.Popups().empty());
    sqlite3_close(intruder);
    driver.Wait(3);
    EXPECT_EQ(OnDisk("Marker"), Json(2));
}

// Values that no play can reach take the nearest sound one, or are left out, and the game starts and plays on.
TEST_F(SavesAndSheets, SavedNumbersOutOfRangeNeverStopTheGame) {
    StartGame();
    driver.RestartAfterKill(1, [](auto& values) {
        Json store = Json::Parse(values.at("UserData"));
        const auto edit = [&store](const char* entry, const auto& change) {
            const Json* saved = store.Find(entry);
            Json record = saved ? Json::Parse(saved->AsString()) : Json::Object();
            change(record);
            store.Set(entry, record.Dump());
        };
        edit("ProgressDataManager_DefaultGame", [](Json& record) { record.Set("Level", -1); });
        edit("EnergyDataManager_EnergyData", [](Json& record) { record.Set("EnergyCount", "-2147483649"); });
        edit("UnitsQueueDataManager_DefaultGame", [](Json& record) {
            Json queue = Json::Array();
            for (const int level : {31, -1, 1000, 1}) {
                Json unit = Json::Object();
                unit.Set("UnitType", "Wood");
                unit.Set("UnitLevel", level);
                unit.Set("UnitCount", 1);
                queue.Append(unit);
            }
            record.Set("QueuedUnitsData", queue);
        });
        values["UserData"] = store.Dump();
    });

    Managers& game = AwaitGame();
    ExpectError("lies outside 0 to");
    ExpectError("is out of range, and is taken as 0");
    EXPECT_EQ(game.progressData->GetDataManager().Data().Level().Value(), 0);
    EXPECT_EQ(game.energyData->Data().EnergyCount.Value(), Currency(0));
    const auto first = game.unitsQueue->GetFirstUnit();
    ExpectError("Dropped a queued unit that is not defined");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->UnitLevel(), 0);
    EXPECT_EQ(game.unitsQueue->GetUnitsCount(), 1);
    driver.Settle();
}

// A save whose permanent event is one that the tables lack, damaged or left by other tables, has none under way: the
// game starts, and says so.
TEST_F(SavesAndSheets, ASavedPermanentEventThatTheTablesLackLeavesNoneUnderWay) {
    StartGame();
    driver.RestartAfterKill(1, [](auto& values) {
        Json store = Json::Parse(values.at("UserData"));
        Json record = Json::Object();
        // A number, as a damaged save may hold, is read as its text.
        record.Set("EventName", -1);
        record.Set("SessionDuration", 4.5);
        store.Set("PermanentEventDataManager", record.Dump());
        values["UserData"] = store.Dump();
    });
    Managers& game = AwaitGame();
    EXPECT_FALSE(game.permanentEventsData->HasActiveEvent());
    EXPECT_EQ(Logged("The saved permanent event \"-1\" is not in the tables, and none is under way"), 1);
    EXPECT_FLOAT_EQ(game.permanentEventsData->Data().SessionDuration(), 4.5f) << "the rest of the record is kept";
    driver.Settle();
}

TEST_F(SavesAndSheets, EveryTableSurvivesItsDownloadAndItsCache) {
    LoopbackServer server;
    server.Serve("/Version", Format("App version,Sheet version,\n{0},2,\n", Device::AppVersion()));
    for (const SheetDefinition& sheet : RegisteredSheets()) {
        std::string csv = Resources::Read("sheets/" + sheet.loaderName + ".csv");
        if (sheet.loaderName == "DayProgress") csv.resize(csv.find("\n3,") + 1);
        server.Serve("/" + sheet.loaderName, csv);
    }
    PointLoadersAt(server);
    EXPECT_EQ(StartGame().dayProgressData->GetMaxDaysCount(), 2);

    driver.Restart();
    PointLoadersAt(server);
    EXPECT_EQ(AwaitGame().dayProgressData->GetMaxDaysCount(), 2);
    EXPECT_EQ(server.TakeRequests("/DayProgress"), 1);
    EXPECT_EQ(Logged("cannot be read:"), 0);
}

// A download stops in the middle of a line of one table: the others are not taken either, and the game plays on the
// tables it had.
TEST_F(SavesAndSheets, ATableCutShortInItsDownloadLeavesEveryTableAsItWas) {
    StartGame();
    const int days = Game().dayProgressData->GetMaxDaysCount();
    const float version = Runtime::Get<DataLoadController>().CurrentSheetVersion();
    for (const SheetDefinition& damaged : RegisteredSheets()) {
        LoopbackServer server;
        server.Serve("/Version", Format("App version,Sheet version,\n{0},2,\n", Device::AppVersion()));
        for (const SheetDefinition& sheet : RegisteredSheets()) {
            std::string csv = Resources::Read("sheets/" + sheet.loaderName + ".csv");
            if (sheet.loaderName == damaged.loaderName) csv.resize(csv.find(',', csv.size() / 2));
            server.Serve("/" + sheet.loaderName, csv);
        }
        // The loader's own line, "Tag -> Name -> ...", and not a property whose name ends in the table's.
        const std::string line = "> " + damaged.loaderName + " -> ";
        const int said = Logged(line);
        driver.Restart();
        PointLoadersAt(server);
        AwaitGame();
        EXPECT_EQ(Game().dayProgressData->GetMaxDaysCount(), days) << damaged.loaderName;
        EXPECT_EQ(Runtime::Get<DataLoadController>().CurrentSheetVersion(), version) << damaged.loaderName;
        EXPECT_EQ(Logged(line), said + 1) << damaged.loaderName;
        ExpectError("IsValidLoad: False");
    }
}

// A downloaded table that parses but would strand the player is refused with its whole set; the game starts on the
// tables it had.
TEST_F(SavesAndSheets, ADownloadedTableThatParsesButIsWrongIsRefusedWithItsSet) {
    StartGame();
    const float version = Runtime::Get<DataLoadController>().CurrentSheetVersion();
    const size_t tasks = Game().serverData->GetData<ToDoListServerData>().TodoListData().size();
    const auto header = [](const std::string& csv) { return csv.substr(0, csv.find('\n') + 1); };
    const auto firstRow = [](const std::string& csv) {
        const size_t start = csv.find('\n') + 1;
        return csv.substr(start, csv.find('\n', start) + 1 - start);
    };
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> damages{
        {"ToDoList", header},
        {"ToDoList",
         [&](const std::string& csv) { return header(csv) + "," + firstRow(csv).substr(firstRow(csv).find(',') + 1); }},
        {"ToDoList", [&](const std::string& csv) { return csv + firstRow(csv); }},
        {"MetaSceneDecor", [&](const std::string& csv) { return csv + firstRow(csv); }},
    };
    for (const auto& [damaged, damage] : damages) {
        LoopbackServer server;
        server.Serve("/Version", Format("App version,Sheet version,\n{0},2,\n", Device::AppVersion()));
        for (const SheetDefinition& sheet : RegisteredSheets()) {
            const std::string csv = Resources::Read("sheets/" + sheet.loaderName + ".csv");
            server.Serve("/" + sheet.loaderName, sheet.loaderName == damaged ? damage(csv) : csv);
        }
        driver.Restart();
        PointLoadersAt(server);
        AwaitGame();
        EXPECT_EQ(Runtime::Get<DataLoadController>().CurrentSheetVersion(), version) << damaged;
        EXPECT_EQ(Game().serverData->GetData<ToDoListServerData>().TodoListData().size(), tasks) << damaged;
        ExpectError("IsValidLoad: False");
        driver.Settle();
    }
}

// Tables that parse each on its own but do not fit together, or no longer hold what the save holds, are refused with
// their whole set, naming why; the game starts on the tables it had.
TEST_F(SavesAndSheets, ADownloadedSetWhoseTablesDoNotFitTogetherIsRefusedWhole) {
    StartGame();
    const float version = Runtime::Get<DataLoadController>().CurrentSheetVersion();
    // The export's form: a cell with braces is quoted, and every line ends with a comma.
    const auto csv = [](const SheetTable& table) {
        size_t rows = 0;
        for (const SheetColumn& column : table.Columns) rows = std::max(rows, column.Cells.size());
        std::string text;
        for (const SheetColumn& column : table.Columns) text += column.Name + ",";
        for (size_t row = 0; row < rows; ++row) {
            text += "\n";
            for (const SheetColumn& column : table.Columns) {
                std::string cell = row < column.Cells.size() ? column.Cells[row] : "";
                if (cell.find('{') == std::string::npos) {
                    text += cell + ",";
                    continue;
                }
                text += '"';
                for (const char letter : cell) text += letter == '"' ? std::string("\"\"") : std::string(1, letter);
                text += "\",";
            }
        }
        return text + "\n";
    };
    const auto without = [&](const std::string& unit) {
        return [&csv, unit](const std::string& text) {
            SheetTable table = SheetTable::Parse(text);
            std::erase_if(table.Columns, [&unit](const SheetColumn& column) { return column.Name == unit; });
            return csv(table);
        };
    };
    const auto days = [&csv](std::function<void(SheetTable&)> change) {
        return [&csv, change](const std::string& text) {
            SheetTable table = SheetTable::Parse(text);
            change(table);
            return csv(table);
        };
    };
    const auto cell = [](SheetTable& table, std::string_view column, size_t row) -> std::string& {
        return std::ranges::find(table.Columns, column, &SheetColumn::Name)->Cells.at(row);
    };
    struct Damage {
        std::string sheet;
        std::function<std::string(const std::string&)> damage;
        std::string why;
        // For what the save holds.
        std::function<void(KeyValueFile::Values&)> alter;
    };
    // A chest on the board, of a kind that nothing else names.
    const auto plantChest = [](KeyValueFile::Values& values) {
        Json board = Json::Parse(values.at("BoardDataManager_DefaultGame"));
        ASSERT_TRUE(board.Find("StorableAssetData"));
        board.Find("StorableAssetData")
            ->Append(Json::Parse(R"({"UnitType":"EnergyChest","Level":0,"FrameId":0,"UniqueId":"planted-chest"})"));
        values["BoardDataManager_DefaultGame"] = board.Dump();
    };
    const std::vector<Damage> damages{
        {"BoardElements_DefaultGame", without("EnergyChest"), "The saved board holds EnergyChest 1", plantChest},
        {"BoardElements_DefaultGame", without("GardeningToolbox"),
         "BrownChest 1 of BoardElements names GardeningToolbox"},
        // Its first row once more, as a level above the last of every chain.
        {"BoardElements_DefaultGame", days([](SheetTable& t) {
             for (SheetColumn& column : t.Columns) column.Cells.push_back(column.Cells.front());
         }),
         "levels, and it has pictures for"},
        {"ToDoList", days([&](SheetTable& t) {
             std::string& needs = cell(t, "Task Data", 0);
             const size_t level = needs.find("\"UnitLevel\":") + std::string_view("\"UnitLevel\":").size();
             needs.replace(level, needs.find_first_not_of("0123456789", level) - level, "40");
         }),
         "Task 1 names GardeningGloves 40"},
        {"DayProgress", days([&](SheetTable& t) { cell(t, "Duration", 1) = "0"; }), "Day 2 has no tasks"},
        {"DayProgress", days([&](SheetTable& t) { std::swap(cell(t, "Day", 0), cell(t, "Day", 1)); }),
         "Day 2 stands in row 1"},
        {"DayProgress", days([&](SheetTable& t) { cell(t, "Duration", 0) = "500"; }), "The days count"},
        {"UserProgress_DefaultGame", days([](SheetTable& t) {
             for (SheetColumn& column : t.Columns) column.Cells.resize(2);
         }),
         "and the levels end at 2"},
    };
    for (const Damage& test : damages) {
        SCOPED_TRACE(test.why);
        LoopbackServer server;
        server.Serve("/Version", Format("App version,Sheet version,\n{0},2,\n", Device::AppVersion()));
        for (const SheetDefinition& sheet : RegisteredSheets()) {
            const std::string text = Resources::Read("sheets/" + sheet.loaderName + ".csv");
            server.Serve("/" + sheet.loaderName, sheet.loaderName == test.sheet ? test.damage(text) : text);
        }
        test.alter ? driver.RestartAfterKill(1, test.alter) : driver.Restart();
        PointLoadersAt(server);
        AwaitGame();
        EXPECT_EQ(Runtime::Get<DataLoadController>().CurrentSheetVersion(), version);
        ExpectError("the downloaded tables do not fit together, and the tables in use stay: ");
        EXPECT_EQ(Logged(test.why), 1);
        ExpectError("IsValidLoad: False");
        driver.Settle();
    }

    // The tables as they ship fit together, and come into force.
    LoopbackServer server;
    server.Serve("/Version", Format("App version,Sheet version,\n{0},2,\n", Device::AppVersion()));
    for (const SheetDefinition& sheet : RegisteredSheets())
        server.Serve("/" + sheet.loaderName, Resources::Read("sheets/" + sheet.loaderName + ".csv"));
    driver.Restart();
    PointLoadersAt(server);
    AwaitGame();
    EXPECT_EQ(Runtime::Get<DataLoadController>().CurrentSheetVersion(), 2);
}

TEST_F(SavesAndSheets, ThePlayerKeepsTheirSheetScenarioAfterTheFirstDay) {
    SetRemote("GoogleSheet_AbScenario", "B");
    StartGame().dayProgressData->IncrementCompletedDaysCount();
    driver.Restart();
    SetRemote("GoogleSheet_AbScenario", "C");
    EXPECT_EQ(AwaitGame().Remote().GetData(RemoteConfigDataKey::GoogleSheetAbScenario).Value, "B");
}

TEST_F(SavesAndSheets, FlowsSubmittedUnderAPopupRunInOrderOnceItHasClosed) {
    // A tutorial would hold the queue until the player has followed it.
    StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) Game().tutorial->CompleteStep(step);
    RestartGame();
    driver.Wait(10);
    Game().popups->Show<MessagePopup>({.Message = "Hello"});
    driver.Wait(1);
    std::string order;
    for (const char name : {'a', 'b'}) {
        Game().gameFlowEnd->DoWhenGameFlowComplete(Delayed(Action(Bind([&, name] { order += name; })), 'c' - name));
    }
    driver.Wait(5);
    EXPECT_EQ(order, "");
    driver.TopPopup()->Close();
    driver.Wait(10);
    EXPECT_EQ(order, "ab");
}

TEST_F(SavesAndSheets, AGuidedDropIsOnDiskNoLaterThanTheStepThatCountsIt) {
    playsStory = true;
    StartGame();
    Player player{driver};
    player.PlayUntil([this] { return Game().tutorial->IsStepComplete(KeystoneTutorialStepName::ThirdDrop); });
    // From here a killed process would find the step done, and the opening goes on to merge the two gloves it gave.
    const auto isStepOnDisk = [this] {
        const Json store = OnDisk("UserData");
        const Json* record = store.Find("TutorialDataManager");
        if (!record) return false;
        const Json tutorial = Json::Parse(record->AsString());
        return std::ranges::count(tutorial.At("CompletedSteps").Items(), Json("ThirdDrop")) > 0;
    };
    ASSERT_TRUE(driver.WaitUntil(isStepOnDisk, 5));
    const int freeGloves = FreeUnitsOnDisk(UnitType::GardeningGloves, 0);
    const int shown = Game().boards->GetDataManager().GetUnitsCount(UnitType::GardeningGloves, 0);
    EXPECT_GE(shown, 2);
    EXPECT_EQ(freeGloves, shown);
}

TEST_F(SavesAndSheets, ADayEndThatAKillCutShortIsPaidAtTheNextStart) {
    StartGame();
    Player player{driver};
    // The first day's gift is the cabinet that the second day's cleaning tasks need.
    player.PlayUntil([this] { return Game().dayProgress->IsCurrentDayCompleted(); });
    ASSERT_EQ(Game().dayProgressData->Data().CompletedDays.Value(), 0);
    KillOnceSaved(LastCompletedTask());
    ASSERT_TRUE(driver.WaitUntil([this] { return Game().dayProgressData->Data().CompletedDays.Value() == 1; }, 30));
    const auto& queued = Game().unitsQueue->DataManagersContainer().GetDataManager().Data().QueuedUnitsData;
    EXPECT_TRUE(std::ranges::any_of(queued, [](const auto& unit) { return unit.Matches(UnitType::BroomCabinet, 3); }));
    // Paid once, and the next day goes on as usual.
    RestartGame();
    driver.Wait(10);
    EXPECT_EQ(Game().dayProgressData->Data().CompletedDays.Value(), 1);
    EXPECT_EQ(std::ranges::count_if(Game().unitsQueue->DataManagersContainer().GetDataManager().Data().QueuedUnitsData,
                                    [](const auto& unit) { return unit.Matches(UnitType::BroomCabinet, 3); }),
              1);
}

TEST_F(SavesAndSheets, AGuidedClaimThatAKillCutShortLetsTheOpeningGoOn) {
    StartGame();
    Player player{driver};
    player.Play(2);
    // The claim's step is written a moment after the task.
    KillOnceSaved("2", [](KeyValueFile::Values& values) {
        Json store = Json::Parse(values.at("UserData"));
        Json record = Json::Parse(store.At("TutorialDataManager").AsString());
        Json steps = Json::Array();
        for (const Json& step : record.At("CompletedSteps").Items()) {
            if (step.AsString() != "SecondTaskComplete") steps.Append(step);
        }
        record.Set("CompletedSteps", steps);
        store.Set("TutorialDataManager", record.Dump());
        values["UserData"] = store.Dump();
    });
    // The third stage: its drop, on the board.
    player.PlayUntil([this] { return Game().tutorial->IsStepInProgress(KeystoneTutorialStepName::ThirdDrop); });
    EXPECT_TRUE(Game().tutorial->IsStepComplete(KeystoneTutorialStepName::SecondTaskComplete));
}

// A claim gives the decor its look seconds after the task is saved as completed. Killed between the two, the game gives
// it as it builds the garden again, and play goes on.
TEST_F(SavesAndSheets, ADecorWhoseClaimAKillCutShortTakesItsLookAtTheNextStart) {
    StartGame();
    Player player{driver};
    player.Play(3);
    player.PlayUntil([this] { return Game().todoListData->Data().GetCompletedIds().size() == 4; });
    const std::string task = LastCompletedTask();
    const auto decorOf = [this, &task] {
        return Game().metaSceneData->GetDecorsInformationPackByQuestId(task).at(0)->MetaSceneZoneItemData;
    };
    ASSERT_EQ(decorOf()->ItemVariation.Value(), MetaSceneZoneItemVariation::Default);
    KillOnceSaved(task);
    EXPECT_NE(decorOf()->ItemVariation.Value(), MetaSceneZoneItemVariation::Default) << "task " << task;
    EXPECT_TRUE(decorOf()->IsAvailable.Value());
    player.Play(1);
    EXPECT_EQ(Game().todoListData->Data().GetCompletedIds().size(), 5u);
}

// A save from before a task brought its second decor with it (the twin of the flower bed that task 2 waters) gains
// that decor at the next start, in the look of the bed it follows.
TEST_F(SavesAndSheets, ASaveFromBeforeADecorCameWithItsTaskGainsItWithTheTasksLook) {
    StartGame();
    Player player{driver};
    player.Play(2);
    driver.Wait(3);
    KillOnceSaved("2", [](KeyValueFile::Values& values) {
        Json store = Json::Parse(values.at("UserData"));
        Json record = Json::Parse(store.At("MetaSceneDataManager").AsString());
        Json zones = Json::Array();
        for (const Json& zone : record.At("MetaSceneZonesData").Items()) {
            Json kept = zone;
            Json items = Json::Array();
            for (const Json& item : zone.At("MetaSceneZoneItemsData").Items()) {
                if (item.At("Id").AsString() != "FlowerBedTwin") items.Append(item);
            }
            kept.Set("MetaSceneZoneItemsData", items);
            zones.Append(kept);
        }
        record.Set("MetaSceneZonesData", zones);
        store.Set("MetaSceneDataManager", record.Dump());
        values["UserData"] = store.Dump();
    });
    const auto stateOf = [this](const std::string& id) {
        return Game().metaSceneData->GetDecorInformationPack(id)->MetaSceneZoneItemData;
    };
    const MetaSceneZoneItemVariation look = stateOf("FlowerBed")->ItemVariation.Value();
    ASSERT_NE(look, MetaSceneZoneItemVariation::Default);
    EXPECT_EQ(stateOf("FlowerBedTwin")->ItemVariation.Value(), look);
    EXPECT_TRUE(stateOf("FlowerBedTwin")->IsAvailable.Value());
}

// The first of the two guided drops is counted in the first-time drop record, and a restart asks only for the one
// still missing: so the glove that it gave must reach the disk with the count, although the board holds its writes
// back for a second after the last. Killed then, the game starts again with one glove, gives the second, and the
// opening merges them.
TEST_F(SavesAndSheets, AGuidedDropIsOnDiskNoLaterThanItsCount) {
    playsStory = true;
    StartGame();
    Player player{driver};
    const auto hand = [this]() -> const TutorialHandController* {
        const SceneController* location = Game().locations->CurrentSceneController();
        if (!location) return nullptr;
        const TutorialHandController& hand = location->UiElements().ContainerUnderPopups().Hand();
        return hand.IsActiveAndEnabled() && hand.CurrentGesture() ? &hand : nullptr;
    };
    player.PlayUntil([&] { return Game().tutorial->IsStepInProgress(KeystoneTutorialStepName::FirstDrop) && hand(); });
    // A move writes the board, and a drop within a second of it is held back.
    driver.Wait(1.1);
    driver.Drag(hand()->CurrentGesture()->from, driver.Locate("cell:24"));
    ASSERT_TRUE(driver.WaitUntil([&] { return hand() != nullptr; }, 0.5));
    driver.Tap(hand()->CurrentGesture()->from);

    const auto dropsCounted = [this] {
        const Json record = StoredOnDisk("FTUEDropDataManager");
        return record.IsNull() ? 0 : record.At("DroppedElementsCountInCurrentStep").AsInt();
    };
    ASSERT_TRUE(driver.WaitUntil([&] { return dropsCounted() == 1; }, 1));
    EXPECT_EQ(FreeUnitsOnDisk(UnitType::GardeningGloves, 0), 1);

    driver.RestartAfterKill();
    AwaitGame();
    player.PlayUntil([this] { return Game().tutorial->IsStepComplete(KeystoneTutorialStepName::SecondMerge); });
    EXPECT_EQ(Game().boards->GetDataManager().GetUnitsCount(UnitType::GardeningGloves, 2), 1);
}

}  // namespace
}  // namespace Tidewater
