// The decor sheet, and how the estate's saved record is reconciled with it.
#include "config/sheets/server_data_container.h"
#include "meta/data/decor_sheet.h"
#include "meta/data/decors_of_done_tasks.h"
#include "meta/data/meta_scene_data_manager.h"
#include "story/actions/storyline_data.h"
#include "support/runtime_test.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {
namespace {

using enum MetaSceneZoneItemVariation;
using testing::ElementsAre;

// The outer quotes belong to the CSV cell, so the table reads the value as {}.
constexpr const char* kEmpty = R"("{}")";

// The store outlives each manager, so a test can save, call Open again and see what a restarted
// game would load. Rows swaps the sheet's table, but a manager takes its rows when it is built, so
// call Rows before Open. The manager is declared last and therefore destroyed before the store and
// sheet it was built from.
class MetaSceneSave : public RuntimeTest {
protected:
    MetaSceneSave() { Rows({Row("Bench")}); }

    // The ids are ones that the shipped tasks name.
    static std::string Row(const std::string& id, const std::string& zone = "Garden1",
                           const std::string& related = kEmpty, const std::string& type = "Decor") {
        // The cells follow the header's eight columns, including the comma that ends each line.
        // "Maybe" is neither a plain yes nor a plain no, and ABadCellKeepsTheRowsAsTheyWere relies
        // on it being read as true.
        return id + "," + zone + "," + related + "," + type + ",Maybe,Second," + kEmpty + ",null,\n";
    }
    void Rows(const std::vector<std::string>& rows) {
        std::string csv =
            "ID,Zone Name,Related Decor IDs,Type,Has Variation,OnActive Variation,Characters Data,Suggestions Data,\n";
        for (const std::string& row : rows) csv += row;
        sheet.SetTable(SheetTable::Parse(csv));
    }
    // The old manager is gone before the new one is built, so state passes between them only
    // through the store. A reference returned by an earlier call is dead after the next one. If
    // construction throws, the optional stays empty.
    MetaSceneDataManager& Open() {
        manager.reset();
        return manager.emplace(store, sheet, ServerDataContainer().GetData<ToDoListServerData>());
    }
    // Needs a successful Open first and an id that has a pack, as neither is checked here.
    MetaSceneZoneItemData& State(const std::string& id) {
        return *manager->GetDecorInformationPack(id)->MetaSceneZoneItemData;
    }

    DataManager store;
    MetaSceneDecorServerDataContainer sheet;
    std::optional<MetaSceneDataManager> manager;
};

TEST_F(MetaSceneSave, ANewGameHasEveryZoneInTheOrderOfTheSave) {
    const Json saved = Json::Parse(Open().GetDataAsJson());
    std::vector<int> zones;
    for (const Json& zone : saved.At("MetaSceneZonesData").Items()) zones.push_back(zone.At("ZoneName").AsInt());
    // Zone 0 stands between 7 and 8, so sorting the zones by number would break the saved order.
    EXPECT_THAT(zones, ElementsAre(1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18));
    // The text is compared whole, so key order and value types count too: IsVisible is saved as
    // the text "True", while IsAvailable is a plain boolean.
    EXPECT_EQ(saved.At("MetaSceneZonesData").Items()[0].At("MetaSceneZoneItemsData").Dump(),
              R"([{"Id":"Bench","itemVariation":0,"IsAvailable":false,"IsVisible":"True","Type":0}])");
}

TEST_F(MetaSceneSave, AnOldSaveKeepsWhatItHasAndGainsWhatItLacks) {
    // Each item lacks something: Bench has no IsVisible and must come out visible, Path has only a
    // lower-case "false", and Gone has no row in the sheet below. Hedge and BP5 are the reverse
    // case, with rows but no saved item.
    store.SetDataValue("MetaSceneDataJson", R"({"MetaSceneZonesData":[{"ZoneName":1,"MetaSceneZoneItemsData":[
        {"Id":"Bench","itemVariation":3,"IsAvailable":true}, {"Id":"Path","IsVisible":"false"}, {"Id":"Gone"}]}]})",
                       true);
    Rows({Row("Bench"), Row("Path"), Row("Hedge"), Row("BP5", "Garden1", kEmpty, "AlternativeDecor")});
    // The first Open fills the gaps and saves; the second, on the next line, reads that result
    // back. The checks thus cover the round trip as well, and BP5 would be counted twice if
    // reopening added it again.
    Open().SaveData(true, true);
    const MetaSceneZoneData& garden = *Open().GetZoneData(MetaSceneZoneName::Garden1);

    EXPECT_EQ(State("Bench").ItemVariation.Value(), Third);
    EXPECT_TRUE(State("Bench").IsVisible.Value());
    EXPECT_FALSE(State("Path").IsVisible.Value());
    EXPECT_FALSE(State("Hedge").IsAvailable.Value());
    EXPECT_TRUE(garden.FindItem("Gone"));
    EXPECT_EQ(garden.MetaSceneZoneAlternativeItemsData.size(), 1);
}

TEST_F(MetaSceneSave, ASheetThatCannotBeUsedEndsTheConstruction) {
    // Both tables get through Rows, which is outside the expectation, and fail only when the
    // manager is built: one for an id that no task names, the other for a related cell holding
    // null instead of an object.
    for (const auto& rows : {std::vector{Row("NoTaskNamesIt")}, {Row("Bench", "Garden1", "null")}}) {
        Rows(rows);
        EXPECT_ANY_THROW(Open()) << rows.back();
    }
}

TEST_F(MetaSceneSave, ABadCellKeepsTheRowsAsTheyWere) {
    // Path is a good row ahead of the bad one, whose zone fails on its lower-case g. A table
    // filled row by row would be left holding Path, whereas the single Bench row from the
    // constructor must remain.
    EXPECT_ANY_THROW(Rows({Row("Path"), Row("Hedge", "garden1")}));
    // An assertion, because the next line indexes the first row.
    ASSERT_EQ(sheet.MetaSceneServerDataItems().size(), 1);
    EXPECT_TRUE(sheet.MetaSceneServerDataItems()[0].HasVariation);
}

// Refused by the table itself, so that a downloaded one is refused with its set and the tables in use stay.
TEST_F(MetaSceneSave, ATableWithTwoRowsOfOneIdOrAPaddedIdIsRefused) {
    Rows({Row("Path")});
    for (const auto& rows : {std::vector{Row("Bench"), Row("Bench")}, {Row(" Path")}}) {
        EXPECT_ANY_THROW(Rows(rows)) << rows.back();
        EXPECT_EQ(sheet.MetaSceneServerDataItems().size(), 1u);
    }
}

TEST_F(MetaSceneSave, ARowOfAnUnknownZoneGetsNoPack) {
    // A zone may be given as a number, and 1 is Garden1. 99 can be read as a number but matches no
    // zone, so the table takes the row and the manager logs it and goes on, unlike a misspelt
    // name, which makes the table throw.
    Rows({Row("Bench", "99"), Row("Path", "1")});
    EXPECT_FALSE(Open().FindDecorInformationPack("Bench"));
    EXPECT_TRUE(manager->FindDecorInformationPack("Path"));
    ExpectError("MetaSceneZoneItemData for ID: Bench was not founded!");
}

TEST_F(MetaSceneSave, AnUndeclaredRelatedDecorIsPassedOver) {
    // Doubled quotes are CSV escapes, so the cell reads {"elementitems":["Lost","Gate"]}. Lost
    // comes first to show that the walk goes on after it, and Gate lies in another zone to show
    // that relations cross zones.
    Rows({Row("Bench", "Garden1", R"("{""elementitems"":[""Lost"",""Gate""]}")"), Row("Gate", "Garden3")});
    Open().SetVariationWithRelated("Bench", Second);
    EXPECT_EQ(State("Gate").ItemVariation.Value(), Second);
    ExpectError("DecorId: Lost is not declared!");
}

TEST_F(MetaSceneSave, ASeasonLookIsCollectedOnceAndMakesItsDecorAvailable) {
    Rows({Row("BP5", "Garden5", kEmpty, "AlternativeDecor")});
    EXPECT_FALSE(Open().HasAnyCollectedAlternativeDecor());
    // The repeated 3 must be kept once, and the 1 added last must come out first, giving 1, 3.
    for (const int index : {3, 3, 1}) manager->AddAlternativeDecorVariationIndex("BP5", index);
    manager->AddAlternativeDecorVariationIndex("Unknown", 2);
    // Nothing here calls SaveData, so the change is given half a second to reach the store before
    // Open builds a new manager from it.
    RunSeconds(0.5);

    EXPECT_THAT(Open().GetCollectedAlternativeDecorIndexes("BP5"), ElementsAre(1, 3));
    EXPECT_TRUE(manager->HasAnyCollectedAlternativeDecor());
    EXPECT_TRUE(State("BP5").IsAvailable.Value());
}

// The shipped sheets, and a save from before the presents under the Captain's Room's wheel and the pond's finds: the
// pond dredged (task 26), the boat refloated (45), whose story took the brass plate off the bank, and the Captain's
// Room aired (53).
class SaveFromBeforeTheirDecors : public RuntimeTest {
protected:
    void Save(const std::vector<std::string>& doneTasks) {
        // Zones are given by name here, where the other fixture's save uses numbers, so both forms
        // have to load. The presents, the finds and the brass plate are left out on purpose, for
        // Open to add.
        store.SetDataValue("MetaSceneDataJson", R"({"MetaSceneZonesData":[
            {"ZoneName":"Garden2","MetaSceneZoneItemsData":[{"Id":"Pond","itemVariation":1,"IsAvailable":true}]},
            {"ZoneName":"Garden6","MetaSceneZoneItemsData":[{"Id":"Boat","itemVariation":3,"IsAvailable":true}]},
            {"ZoneName":"Room2","MetaSceneZoneItemsData":[
                {"Id":"Room2Shell","itemVariation":1,"IsAvailable":true,"IsVisible":"False"}]}]})",
                           true);
        std::string tasks;
        // A comma goes before each entry but the first, so 26 and 45 become two objects in one
        // array, and an empty list gives an empty array.
        for (const std::string& id : doneTasks)
            tasks += std::string(tasks.empty() ? "" : ",") + R"({"ID":")" + id + R"(","IsCompleted":true})";
        store.SetDataValue("TodoListDataManager", R"({"TasksData":[)" + tasks + "]}", true);
    }
    // The to-do manager is built on the decor manager, so it is dropped first and made second. The
    // decors of done tasks are given last, because that step needs both the decor items and the
    // list of completed tasks.
    MetaSceneDataManager& Open() {
        todo.reset();
        decors.reset();
        decors.emplace(store, server.GetData<MetaSceneDecorServerDataContainer>(),
                       server.GetData<ToDoListServerData>());
        todo.emplace(store, *decors);
        GiveNewDecorsOfDoneTasks(*decors, todo->Data(), server.GetData<RemoteCommandServerDataContainer>());
        return *decors;
    }
    MetaSceneZoneItemData& State(const std::string& id) {
        return *decors->GetDecorInformationPack(id)->MetaSceneZoneItemData;
    }

    // Destruction runs upwards from the last member, so the to-do manager goes before the decors
    // it uses, and both go before the store and the sheets.
    ServerDataContainer server;
    DataManager store;
    std::optional<MetaSceneDataManager> decors;
    std::optional<TodoListDataManager> todo;
};

TEST_F(SaveFromBeforeTheirDecors, GainsTheDecorsOfTheTasksItHasDoneAsTheirStoriesLeftThem) {
    Save({"26", "45", "53"});
    Open();
    // The plate is available and has its look like the others, but is hidden, because the story of
    // task 45 ends with it taken away.
    for (const auto& [id, look, visible] :
         {std::tuple{"Room2Presents", First, true}, {"PondFinds", First, true}, {"BrassPlate", First, false}}) {
        EXPECT_TRUE(State(id).IsAvailable.Value()) << id;
        EXPECT_EQ(State(id).ItemVariation.Value(), look) << id;
        EXPECT_EQ(State(id).IsVisible.Value(), visible) << id;
    }
    // What the save held is the player's.
    EXPECT_EQ(State("Boat").ItemVariation.Value(), Third);
    EXPECT_FALSE(State("Room2Shell").IsVisible.Value());
    // A decor of a task not yet done waits for it.
    EXPECT_FALSE(State("Room2Bed").IsAvailable.Value());
    EXPECT_EQ(State("Room2Bed").ItemVariation.Value(), Default);

    RunSeconds(0.5);
    // Hiding the presents makes their state differ from what the task gives. The same tasks are
    // still done on reopening, so giving them a second time would show them again.
    State("Room2Presents").IsVisible = false;
    decors->SaveData(true, true);
    Open();
    EXPECT_FALSE(State("Room2Presents").IsVisible.Value()) << "given once";
}

TEST_F(SaveFromBeforeTheirDecors, LeavesTheDecorsOfTasksNotDoneAlone) {
    Save({"26"});
    Open();
    // A newly added item starts out visible, so this shows that the story of task 45, which hides
    // the plate, was not applied.
    EXPECT_TRUE(State("BrassPlate").IsVisible.Value());
    EXPECT_FALSE(State("Room2Presents").IsAvailable.Value());
    EXPECT_EQ(State("Room2Presents").ItemVariation.Value(), Default);
}

TEST(MetaEnums, TextsAreLookedUpExactly) {
    EXPECT_EQ(MetaSceneSubZoneNameUtil::ParseFromString("Room1.2"), MetaSceneSubZoneName::Room1_2);
    // The text for this sub-zone has a dot, so the enumerator's own spelling is unknown and falls
    // back to Room1_1 without throwing.
    EXPECT_EQ(MetaSceneSubZoneNameUtil::ParseFromString("Room1_2"), MetaSceneSubZoneName::Room1_1);
    EXPECT_EQ(MetaSceneZoneItemVariationUtil::GetZoneName("2"), Second);
    // This lookup takes the number as text, so the name that stands in the sheet's variation
    // column is refused here.
    EXPECT_ANY_THROW(MetaSceneZoneItemVariationUtil::GetZoneName("Second"));
    EXPECT_ANY_THROW(MetaSceneZoneNameUtil::GetType("garden1"));
    // The day is returned as text, and a zone without one gives an empty text, not a zero.
    for (const auto& [zone, day] : {std::pair{MetaSceneZoneName::Room1, "2"},
                                    {MetaSceneZoneName::Reception, "5"},
                                    {MetaSceneZoneName::Room2, "13"},
                                    {MetaSceneZoneName::Garden3, ""}}) {
        EXPECT_EQ(MetaSceneZoneNameUtil::GetUnlockDay(zone), day) << EnumName(zone);
    }
}

}  // namespace
}  // namespace Tidewater
