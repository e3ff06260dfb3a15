// The shipped to-do, decor and chat sheets, the estate's layouts and its texts and sounds, held against what the code
// asks of them. Every failure names the task, the decor or the key.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/sheets/sheet_table.h"
#include "platform/animation/figure_data.h"
#include "platform/audio/audio.h"
#include "platform/json/json.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/text/translations.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

const std::set<std::string> kRooms = {"Room1", "Reception", "Room2"};

SheetTable Sheet(std::string_view name) {
    return SheetTable::Parse(Resources::Read(Format("sheets/{0}.csv", name)));
}

std::vector<std::string> IdsIn(const SheetRow& row, std::string_view column) {
    std::vector<std::string> ids;
    const Json cell = Json::Parse(row.Text(column));
    for (const Json& id : cell.At("ElementItems").Items()) ids.push_back(id.AsString());
    return ids;
}

// Every decor item that a location's layout places, by its id, with the zone of its sector.
std::map<std::string, std::string> SceneItems() {
    std::map<std::string, std::string> items;
    for (const char* place : {"Garden", "Room1", "Reception", "Room2"}) {
        const Json layout = Json::Parse(Resources::Read(Format("settings/{0}Layout.json", place)));
        for (const Json& sector : layout.At("Sectors").Items()) {
            for (const Json& decor : sector.At("Decors").Items())
                items[decor.At("Id").AsString()] = sector.At("Zone").AsString();
        }
    }
    return items;
}

class EstateContent : public RuntimeTest {
protected:
    const SheetTable tasks = Sheet("ToDoList");
    const SheetTable decors = Sheet("MetaSceneDecor");
    const SheetTable chats = Sheet("Chat");
};

TEST_F(EstateContent, EveryDecorRowHasATaskAndEveryTaskItsStarOnARegularItem) {
    const auto scene = SceneItems();
    std::map<std::string, size_t> decorOrder;
    std::map<std::string, std::string> zoneOf;
    for (const SheetRow& decor : decors.Rows()) {
        const std::string& id = decor.Text("ID");
        EXPECT_TRUE(decorOrder.emplace(id, decor.Index()).second) << "decor " << id << " has two rows";
        zoneOf[id] = decor.Text("Zone Name");
        EXPECT_TRUE(Translations::Has("ZoneNames/" + zoneOf[id])) << "decor " << id << ": zone " << zoneOf[id];
    }
    // The receptionist and her clothes are drawn by the reception itself; everything else is a scene item.
    for (const auto& [id, zone] : scene) {
        EXPECT_TRUE(decorOrder.contains(id)) << "scene item " << id << " has no decor row";
        if (decorOrder.contains(id)) EXPECT_EQ(zoneOf[id], zone) << "scene item " << id;
    }

    std::map<std::string, std::string> owner;
    for (const SheetRow& task : tasks.Rows()) {
        const std::string& taskId = task.Text("ID");
        const std::vector<std::string> listed = IdsIn(task, "Decor ID (Availability)");
        ASSERT_FALSE(listed.empty()) << "task " << taskId << " has no decor, so no star";
        std::string first = listed.front();
        for (const std::string& id : listed) {
            EXPECT_TRUE(decorOrder.contains(id)) << "task " << taskId << ": no decor row " << id;
            owner.emplace(id, taskId);
            if (decorOrder.contains(id) && decorOrder[id] < decorOrder[first]) first = id;
        }
        // The star goes to the task's first decor in the sheet's order, and only a scene item can carry it.
        EXPECT_EQ(task.Text("Localization Key"), first) << "task " << taskId;
        EXPECT_TRUE(scene.contains(first)) << "task " << taskId << ": its star decor " << first << " is not placed";
        EXPECT_TRUE(Translations::Has("ToDoList/" + task.Text("Localization Key"))) << "task " << taskId;
    }
    for (const auto& [id, row] : decorOrder) EXPECT_TRUE(owner.contains(id)) << "decor " << id << " has no task";
}

TEST_F(EstateContent, DecorsWithLooksOfferThreeAndRoomDecorsGatherNobody) {
    std::set<std::string> withLooks;
    for (const SheetRow& decor : decors.Rows()) {
        const std::string& id = decor.Text("ID");
        const Json reactions = Json::Parse(decor.Text("Characters Data")).At("DecorCharactersData");
        if (kRooms.contains(decor.Text("Zone Name")))
            EXPECT_TRUE(reactions.Items().empty()) << "decor " << id << " is in a room";
        if (decor.Text("Has Variation") != "Yes") continue;
        withLooks.insert(id);
        EXPECT_NE(decor.Text("OnActive Variation"), "Default") << "decor " << id;
        const Json suggestions = Json::Parse(decor.Text("Suggestions Data")).At("Data");
        ASSERT_EQ(suggestions.Items().size(), 3u) << "decor " << id;
        for (const Json& suggestion : suggestions.Items()) {
            for (const char* key : {"NameKey", "TextKey"}) {
                const std::string& text = suggestion.At(key).AsString();
                EXPECT_TRUE(Translations::Has("Decors/" + text)) << "decor " << id << ": " << text;
            }
        }
    }
    EXPECT_GE(withLooks.size(), 20u);
    for (const SheetRow& task : tasks.Rows()) {
        if (!withLooks.contains(task.Text("Localization Key"))) continue;
        EXPECT_TRUE(Json::Parse(task.Text("Decors Visibility")).At("Visibilities").Items().empty())
            << "task " << task.Text("ID") << " offers looks";
    }
}

TEST_F(EstateContent, TheIdsThatTheCodeNamesAreWhereItLooksForThem) {
    std::map<std::string, std::string> zoneOfTask;
    std::map<std::string, std::string> zoneOfDecor;
    for (const SheetRow& decor : decors.Rows()) zoneOfDecor[decor.Text("ID")] = decor.Text("Zone Name");
    for (const SheetRow& task : tasks.Rows()) zoneOfTask[task.Text("ID")] = zoneOfDecor[task.Text("Localization Key")];
    for (const char* id : {"4", "5", "8", "40", "44", "46", "50", "83", "89", "92"})
        EXPECT_TRUE(zoneOfTask.contains(id)) << "task " << id;
    // The room button opens with task 44, which the player must be able to reach.
    EXPECT_FALSE(kRooms.contains(zoneOfTask["44"])) << "task 44 is in " << zoneOfTask["44"];
    for (const char* id : {"BP1", "BP2", "BP3", "BP4", "BP5"}) {
        ASSERT_TRUE(zoneOfDecor.contains(id)) << "decor " << id;
        EXPECT_FALSE(kRooms.contains(zoneOfDecor[id])) << "decor " << id;
    }
    for (const char* id : {"82", "83"}) EXPECT_EQ(zoneOfDecor[id], "Reception") << "decor " << id;

    std::set<std::string> chatIds;
    for (const SheetRow& row : chats.Rows()) chatIds.insert(row.Text("Id"));
    for (const char* id : {"14", "35", "39", "68", "77", "91", "95", "98", "BP_unlock", "BP_CulinaryFestival",
                           "BP5_CulinaryFestival", "PE_DirovuzeVoriri"})
        EXPECT_TRUE(chatIds.contains(id)) << "chat " << id;

    std::set<std::string> points;
    const Json garden = Json::Parse(Resources::Read("settings/GardenLayout.json"));
    for (const Json& point : garden.At("Points").Items()) points.insert(point.At("Id").AsString());
    for (const char* id : {"0", "1", "2", "3", "5", "6", "7", "8", "11", "12", "13", "14", "16"})
        EXPECT_TRUE(points.contains(id)) << "point " << id;

    // Thirteen days of story and one open day after them.
    EXPECT_GE(Sheet("DayProgress").Rows().size(), 14u);
}

TEST_F(EstateContent, TheFacadeTheTextsAndTheSoundsThatTheCodeNamesExist) {
    // A built facade part finds its other looks by changing the one "_a" of its first look's names.
    const Json building = Json::Parse(Resources::Read("settings/BuildingViewData.json"));
    int firstLooks = 0;
    std::function<void(const Json&)> scan = [&](const Json& json) {
        if (json.IsObject()) {
            const Json* type = json.Find("Type");
            const Json* sprites = json.Find("Sprites");
            if (type && sprites && type->AsString() == "First") {
                ++firstLooks;
                for (const Json& sprite : sprites->Items()) {
                    const std::string& name = sprite.AsString();
                    size_t count = 0;
                    for (size_t at = name.find("_a"); at != std::string::npos; at = name.find("_a", at + 1)) ++count;
                    EXPECT_EQ(count, 1u) << "facade sprite " << name;
                }
            }
            for (const auto& member : json.Members()) scan(member.second);
        } else if (json.IsArray()) {
            for (const Json& item : json.Items()) scan(item);
        }
    };
    scan(building);
    EXPECT_EQ(firstLooks, 3) << "walls, windows and roof";

    for (const char* key : {"RoomSelectorPopup_UnlockAtLevel", "RoomSelectorLockedPopup_Description"}) {
        ASSERT_TRUE(Translations::Has(key)) << key;
        EXPECT_TRUE(Translations::Raw(key).find("{0}") != std::string::npos) << key;
    }
    EXPECT_TRUE(Translations::Has("RoomSelectorPopup_ComingSoonZoneName"));
    for (const char* member : {"Zezez", "Grandpa", "Vincent", "Ashley", "Robber", "Joseph", "Gardener", "Dog", "Susan",
                               "Jacqueline", "Sheriff", "Courtney", "Guest"}) {
        EXPECT_TRUE(Translations::Has(Format("Characters/Name_{0}", member))) << member;
        for (const char* face : {"01", "02", "03", "04", "05", "Phone"}) {
            EXPECT_TRUE(Resources::Exists(Format("art/Characters/DialogSprites/{0}/{1}.svg", member, face)))
                << member << " " << face;
        }
    }
    for (const char* sound : {"ButtonClick",
                              "TaskComplete",
                              "PlayerMove",
                              "TaskStarAppear",
                              "DialogOpen",
                              "DialogClose",
                              "DialogBlock",
                              "NewDayStart",
                              "DecorChoose",
                              "DecorChange",
                              "BroomCleaning",
                              "DiaryMusic",
                              "TakePhoto",
                              "ToDoPressed",
                              "PenWriting",
                              "GuestAppearsAtTheDoor",
                              "SheriffAppearsAtTheDoor",
                              "ReceptionistAppear",
                              "SquirrelsNoise",
                              "CreepyMusicDiary",
                              "CreepyMusic"})
        EXPECT_TRUE(AudioClip::Find(sound)) << "sound " << sound;
}

TEST_F(EstateContent, TheCVsDiaryPicturesAndBackdropsAreThere) {
    const Json cvs = Json::Parse(Resources::Read("settings/CVDataContainer.json")).At("CvsData");
    ASSERT_EQ(cvs.Items().size(), 3u);
    for (const Json& cv : cvs.Items()) {
        for (const char* key : {"Name", "WorkExperience", "Pros"})
            EXPECT_TRUE(Translations::Has(cv.At(key).AsString())) << "CV text " << cv.At(key).AsString();
        const std::string& picture = cv.At("ProfilePicture").AsString();
        EXPECT_TRUE(Resources::Exists("art/" + picture + ".svg")) << "CV picture " << picture;
    }
    const Json diary = Json::Parse(Resources::Read("settings/DiaryAdditionalImagesData.json"));
    std::set<std::string> days;
    for (const Json& page : diary.At("_imagesContainers").Items()) {
        days.insert(page.At("Id").AsString());
        for (const Json& sprite : page.At("Sprites").Items())
            EXPECT_TRUE(Resources::Exists("art/" + sprite.AsString() + ".svg")) << "diary " << sprite.AsString();
    }
    EXPECT_EQ(days, (std::set<std::string>{"1", "6", "12"}));
    for (const char* backdrop : {"Garden", "ZezezHome", "AshleyOffice", "VincentOffice", "RobberStreet", "CourtneyHome",
                                 "JacquelineHome", "SheriffOffice"})
        EXPECT_TRUE(Resources::Exists(Format("art/Characters/Backdrops/{0}.svg", backdrop))) << backdrop;
}

// She stays hidden until hired, as no skin is named for nobody; then she wears one of three faces and four outfits.
TEST_F(EstateContent, TheReceptionistAndTheTaxiHaveWhatTheirScenesAskFor) {
    const FigureData& receptionist = FigureData::Named("Characters/Receptionist");
    EXPECT_FALSE(receptionist.FindSkin("Skin_0_0"));
    for (int face = 1; face <= 3; ++face) {
        for (int outfit = 0; outfit <= 3; ++outfit)
            EXPECT_TRUE(receptionist.FindSkin(Format("Skin_{0}_{1}", face, outfit))) << face << " " << outfit;
    }
    const FigureData& taxi = FigureData::Named("Scenes/Taxi");
    for (const char* clip : {"Idle_Ride", "Stop", "Idle_Stop"}) EXPECT_TRUE(taxi.FindClip(clip)) << "taxi " << clip;
}

}  // namespace
}  // namespace Tidewater
