// The shipped to-do, decor and chat sheets, the estate's layouts and its texts and sounds, held against what the code
// asks of them. Every failure names the task, the decor or the key.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/sheets/sheet_table.h"
#include "core/util/geometry.h"
#include "locations/estate/estate_layout.h"
#include "meta/decor/decor_builder.h"
#include "meta/decor/decor_item_base.h"
#include "meta/decor/decor_models.h"
#include "platform/animation/figure_data.h"
#include "platform/audio/audio.h"
#include "platform/json/json.h"
#include "platform/json/mapper.h"
#include "platform/render/sprite.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/scene/template.h"
#include "platform/text/translations.h"
#include "story/actions/payloads.h"
#include "story/actions/remote_command.h"
#include "story/actions/storyline_data.h"
#include "support/content_sheets.h"
#include "support/runtime_test.h"
#include "tasks/todo/decors_visibility.h"

namespace Tidewater {
namespace {

// Shipped content is checked by loading it with the program's own readers and looking up what it
// refers to: sheet rows against layouts, translations, sprites, sounds and figure clips. Three
// sheets are loaded by the fixture; further sheets and settings files are read inside the test
// that needs them. Most of the checks first gather ids into sets or maps and then walk the other
// side of the reference. EXPECT lets a test go on and report further bad rows, while ASSERT stands
// where the following lines could not run on the missing value. The room names here tell indoor
// zones from the garden.
const std::set<std::string> kRooms = {"Room1", "Reception", "Room2"};

// Every decor item that a location's layout places, by its id, with the zone of its sector.
std::map<std::string, std::string> SceneItems() {
    // Keyed by decor id, so an id placed twice keeps only the zone of the sector read last.
    std::map<std::string, std::string> items;
    for (const char* place : {"Garden", "Room1", "Reception", "Room2"}) {
        // The place name picks the file: Room1 reads settings/Room1Layout.json. A new place has to
        // be added to the list above, or its decors count as not placed.
        const Json layout = Json::Parse(Resources::Read(Format("settings/{0}Layout.json", place)));
        for (const Json& sector : layout.At("Sectors").Items()) {
            for (const Json& decor : sector.At("Decors").Items())
                items[decor.At("Id").AsString()] = sector.At("Zone").AsString();
        }
    }
    return items;
}

// GoogleTest builds a new fixture for each test, so the tables are loaded anew every time and no
// test sees what another did. They are const, and the tests share nothing else through the
// fixture.
class EstateContent : public RuntimeTest {
protected:
    const SheetTable tasks = Sheet("ToDoList");
    const SheetTable decors = Sheet("MetaSceneDecor");
    const SheetTable chats = Sheet("Chat");
};

// Works in three passes: index the decor rows, compare them with the placed scene items, then walk
// the tasks. The order matters, since the later passes read the maps that the first one fills.
TEST_F(EstateContent, EveryDecorRowHasATaskAndEveryTaskItsStarOnARegularItem) {
    const auto scene = SceneItems();
    // Row index by decor id. The task pass compares these numbers to find which of a task's decors
    // comes first in the sheet.
    std::map<std::string, size_t> decorOrder;
    std::map<std::string, std::string> zoneOf;
    std::map<std::string, std::string> typeOf;
    for (const SheetRow& decor : decors.Rows()) {
        const std::string& id = decor.Text("ID");
        // emplace refuses a key that is already there, so its second value is false for a repeated
        // id and the index of the first row is kept. The zone and type below are overwritten by
        // the later row instead.
        EXPECT_TRUE(decorOrder.emplace(id, decor.Index()).second) << "decor " << id << " has two rows";
        zoneOf[id] = decor.Text("Zone Name");
        typeOf[id] = decor.Text("Type");
        EXPECT_TRUE(Translations::Has("ZoneNames/" + zoneOf[id])) << "decor " << id << ": zone " << zoneOf[id];
    }
    // The receptionist and her clothes are drawn by the reception itself; everything else is a scene item.
    for (const auto& [id, zone] : scene) {
        EXPECT_TRUE(decorOrder.contains(id)) << "scene item " << id << " has no decor row";
        // The guard keeps a missing row to one failure. Without it operator[] would add an empty
        // zone and report a mismatch as well.
        if (decorOrder.contains(id)) EXPECT_EQ(zoneOf[id], zone) << "scene item " << id;
    }

    // Filled from the tasks' lists and read only at the end, where a decor that no task listed
    // shows up as missing.
    std::map<std::string, std::string> owner;
    for (const SheetRow& task : tasks.Rows()) {
        const std::string& taskId = task.Text("ID");
        const std::vector<std::string> listed = IdsIn(task, "Decor ID (Availability)");
        // front() on an empty vector is undefined, so the test has to stop here rather than go on
        // to the next line.
        ASSERT_FALSE(listed.empty()) << "task " << taskId << " has no decor, so no star";
        std::string first = listed.front();
        for (const std::string& id : listed) {
            EXPECT_TRUE(decorOrder.contains(id)) << "task " << taskId << ": no decor row " << id;
            // A decor listed by two tasks keeps the first as its owner. That is no failure here,
            // as only the presence of an owner is checked.
            owner.emplace(id, taskId);
            // Keeps the listed decor with the lowest row index. For a list of A, B, C in rows 12,
            // 9 and 15, first starts as A, becomes B because 9 is below 12, and stays B because 15
            // is not below 9. The order within the cell therefore does not matter.
            if (decorOrder.contains(id) && decorOrder[id] < decorOrder[first]) first = id;
        }
        // The star goes to the task's first decor in the sheet's order, and only a scene item can carry it.
        EXPECT_EQ(task.Text("Localization Key"), first) << "task " << taskId;
        // The receptionist and her clothes have decor rows but are not scene items, so having a
        // row is not enough to carry a star.
        EXPECT_TRUE(scene.contains(first)) << "task " << taskId << ": its star decor " << first << " is not placed";
        EXPECT_NE(typeOf[first], "AlternativeDecor") << "task " << taskId << ": a season decor carries no star";
        EXPECT_TRUE(Translations::Has("ToDoList/" + task.Text("Localization Key"))) << "task " << taskId;
    }
    // The reverse of the check inside the loop: there each listed decor needs a row, here each row
    // needs a task that lists it.
    for (const auto& [id, row] : decorOrder) EXPECT_TRUE(owner.contains(id)) << "decor " << id << " has no task";
}

// The first loop checks the decor rows and collects those with looks; the second uses that set to
// check the tasks whose star decor is among them.
TEST_F(EstateContent, DecorsWithLooksOfferThreeAndRoomDecorsGatherNobody) {
    std::set<std::string> withLooks;
    for (const SheetRow& decor : decors.Rows()) {
        const std::string& id = decor.Text("ID");
        // The cell holds JSON text of its own. It is parsed for every row, so a cell without the
        // key fails even for a decor outside the rooms.
        const Json reactions = Json::Parse(decor.Text("Characters Data")).At("DecorCharactersData");
        if (kRooms.contains(decor.Text("Zone Name")))
            EXPECT_TRUE(reactions.Items().empty()) << "decor " << id << " is in a room";
        // Rows without variations skip the rest, so their suggestions may be empty.
        if (decor.Text("Has Variation") != "Yes") continue;
        withLooks.insert(id);
        EXPECT_NE(decor.Text("OnActive Variation"), "Default") << "decor " << id;
        const Json suggestions = Json::Parse(decor.Text("Suggestions Data")).At("Data");
        // Exactly three, neither fewer nor more. A wrong count ends the whole test, so the rows
        // after it go unchecked until it is put right.
        ASSERT_EQ(suggestions.Items().size(), 3u) << "decor " << id;
        for (const Json& suggestion : suggestions.Items()) {
            // Both fields hold translation keys without their group, so a value of X is looked up
            // as Decors/X.
            for (const char* key : {"NameKey", "TextKey"}) {
                const std::string& text = suggestion.At(key).AsString();
                EXPECT_TRUE(Translations::Has("Decors/" + text)) << "decor " << id << ": " << text;
            }
        }
    }
    // Guards the loops themselves: if the column or its Yes value were renamed, the set would stay
    // empty and the checks that depend on it would pass without looking at anything.
    EXPECT_GE(withLooks.size(), 20u);
    for (const SheetRow& task : tasks.Rows()) {
        // A task is matched by its Localization Key, which is the id of its star decor. Looks on a
        // task's other decors do not count here.
        if (!withLooks.contains(task.Text("Localization Key"))) continue;
        EXPECT_TRUE(Json::Parse(task.Text("Decors Visibility")).At("Visibilities").Items().empty())
            << "task " << task.Text("ID") << " offers looks";
    }
}

// Ids written into the code have no link to the sheets, so a renumbered row would break them
// without a build error. The lists below repeat those ids and have to change together with the
// code.
TEST_F(EstateContent, TheIdsThatTheCodeNamesAreWhereItLooksForThem) {
    std::map<std::string, std::string> zoneOfTask;
    std::map<std::string, std::string> zoneOfDecor;
    for (const SheetRow& decor : decors.Rows()) zoneOfDecor[decor.Text("ID")] = decor.Text("Zone Name");
    // A task has no zone column of its own here; it takes the zone of its star decor. The decor
    // map must be complete before this line reads it.
    for (const SheetRow& task : tasks.Rows()) zoneOfTask[task.Text("ID")] = zoneOfDecor[task.Text("Localization Key")];
    for (const char* id : {"4", "5", "8", "40", "44", "46", "50", "83", "89", "92"})
        EXPECT_TRUE(zoneOfTask.contains(id)) << "task " << id;
    // The room button opens with task 44, which the player must be able to reach.
    EXPECT_FALSE(kRooms.contains(zoneOfTask["44"])) << "task 44 is in " << zoneOfTask["44"];
    // These decors must have rows and lie outside the three rooms. The row is asserted first,
    // since operator[] would otherwise create an entry with an empty zone.
    for (const char* id : {"BP1", "BP2", "BP3", "BP4", "BP5"}) {
        ASSERT_TRUE(zoneOfDecor.contains(id)) << "decor " << id;
        EXPECT_FALSE(kRooms.contains(zoneOfDecor[id])) << "decor " << id;
    }
    for (const char* id : {"82", "83"}) EXPECT_EQ(zoneOfDecor[id], "Reception") << "decor " << id;

    // The chat sheet names its column Id, while the to-do and decor sheets use ID.
    std::set<std::string> chatIds;
    for (const SheetRow& row : chats.Rows()) chatIds.insert(row.Text("Id"));
    for (const char* id : {"14", "35", "39", "68", "77", "91", "95", "98", "BP_unlock", "BP_CulinaryFestival",
                           "BP5_CulinaryFestival", "PE_DirovuzeVoriri"})
        EXPECT_TRUE(chatIds.contains(id)) << "chat " << id;

    // Point ids are compared as text, so "01" would not stand in for "1".
    std::set<std::string> points;
    const Json garden = Json::Parse(Resources::Read("settings/GardenLayout.json"));
    for (const Json& point : garden.At("Points").Items()) points.insert(point.At("Id").AsString());
    for (const char* id : {"0", "1", "2", "3", "5", "6", "7", "8", "11", "12", "13", "14", "16"})
        EXPECT_TRUE(points.contains(id)) << "point " << id;

    // Thirteen days of story and one open day after them.
    EXPECT_GE(Sheet("DayProgress").Rows().size(), 14u);
}

// A person shown or walked to a point that the garden lacks is left where they stood, out of the talk.
TEST_F(EstateContent, EveryPointThatTheStoryNamesIsInTheGarden) {
    std::set<std::string> points;
    const Json garden = Json::Parse(Resources::Read("settings/GardenLayout.json"));
    for (const Json& point : garden.At("Points").Items()) points.insert(point.At("Id").AsString());
    // Counts the points that were really compared, so that the test can tell a clean run from one
    // that found nothing to compare.
    int named = 0;
    // An empty id names no point: it is neither counted nor checked. The other ids are looked up
    // in the garden's set, and a failure names the story block that holds them.
    const auto expectPoint = [&](const std::string& block, const std::string& id) {
        if (id.empty()) return;
        ++named;
        EXPECT_TRUE(points.contains(id)) << "block " << block << ": point " << id;
    };
    const SheetTable story = Sheet("Storyline");
    for (const SheetRow& block : story.Rows()) {
        const std::string id = block.Text("ID");
        // Two layers of JSON: the cell becomes an array of actions, and each action's Data is
        // again JSON text whose shape depends on its Type. The type must therefore be tested
        // before Data is read into a struct.
        for (const RemoteCommandData& action : block.Get<RemoteCommandsDataArray>("Actions Data").DataArray) {
            if (action.Type == RemoteCommandType::CharacterVisibility)
                expectPoint(id, FromJsonText<CharacterVisibilityServerData>(action.Data).PointId);
            if (action.Type != RemoteCommandType::Movement) continue;
            // One movement action can move several people, and each walk may name a start and an
            // end. Either may be empty, which expectPoint skips.
            for (const MovementPositionsData& walk :
                 FromJsonText<MovementPositionsDataArray>(action.Data).CharactersMovementData) {
                expectPoint(id, walk.StartPointId);
                expectPoint(id, walk.EndPointId);
            }
        }
    }
    // Fails if a renamed action type or field left the loops with hardly any ids, in which case
    // the checks above would have nothing to refuse.
    EXPECT_GT(named, 20);
}

TEST_F(EstateContent, TheFacadeTheTextsAndTheSoundsThatTheCodeNamesExist) {
    // A built facade part finds its other looks by changing the one "_a" of its first look's names.
    const Json building = Json::Parse(Resources::Read("settings/BuildingViewData.json"));
    int firstLooks = 0;
    // A lambda declared with auto cannot call itself by name in its own initializer; std::function
    // gives it a type first, so the scan can go down through objects and arrays of any depth.
    std::function<void(const Json&)> scan = [&](const Json& json) {
        if (json.IsObject()) {
            const Json* type = json.Find("Type");
            const Json* sprites = json.Find("Sprites");
            // Find gives a null pointer for an absent key, so both pointers are tested before
            // either is read. An object with a Type but no Sprites is passed over.
            if (type && sprites && type->AsString() == "First") {
                ++firstLooks;
                for (const Json& sprite : sprites->Items()) {
                    const std::string& name = sprite.AsString();
                    size_t count = 0;
                    // Counts every place where "_a" begins. A name like wall_a_1 gives 1 and
                    // passes; roof_arch_a gives 2, at positions 4 and 9, because "_arch" starts
                    // with it too, and swapping the look's letter would no longer be clear.
                    for (size_t at = name.find("_a"); at != std::string::npos; at = name.find("_a", at + 1)) ++count;
                    EXPECT_EQ(count, 1u) << "facade sprite " << name;
                }
            }
            // The scan goes on below a matched object as well, so nested parts are found wherever
            // they lie.
            for (const auto& member : json.Members()) scan(member.second);
        } else if (json.IsArray()) {
            for (const Json& item : json.Items()) scan(item);
        }
    };
    scan(building);
    // An exact count, so a facade part added to the data needs this number raised.
    EXPECT_EQ(firstLooks, 3) << "walls, windows and roof";

    for (const char* key : {"RoomSelectorPopup_UnlockAtLevel", "RoomSelectorLockedPopup_Description"}) {
        // The text is read by the next line, so a missing key stops the test first.
        ASSERT_TRUE(Translations::Has(key)) << key;
        EXPECT_TRUE(Translations::Raw(key).find("{0}") != std::string::npos) << key;
    }
    EXPECT_TRUE(Translations::Has("RoomSelectorPopup_ComingSoonZoneName"));
    // One name serves twice, as the end of a translation key and as a folder of pictures: Dog
    // needs Characters/Name_Dog and art/Characters/DialogSprites/Dog/. A new speaker needs both.
    for (const char* member : {"Zezez", "Grandpa", "Vincent", "Ashley", "Robber", "Joseph", "Gardener", "Dog", "Susan",
                               "Jacqueline", "Sheriff", "Courtney", "Guest"}) {
        EXPECT_TRUE(Translations::Has(Format("Characters/Name_{0}", member))) << member;
        // Six pictures for each of the thirteen names, 78 files in all.
        for (const char* face : {"01", "02", "03", "04", "05", "Phone"}) {
            EXPECT_TRUE(Resources::Exists(Format("art/Characters/DialogSprites/{0}/{1}.svg", member, face)))
                << member << " " << face;
        }
    }
    // Sounds are looked up by name at run time, so a misspelt or removed clip shows up only
    // through a lookup like this one.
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
        // These fields hold full translation keys, not the text itself, and are looked up with no
        // prefix.
        for (const char* key : {"Name", "WorkExperience", "Pros"})
            EXPECT_TRUE(Translations::Has(cv.At(key).AsString())) << "CV text " << cv.At(key).AsString();
        // Stored without the art folder and the file ending; both are added for the lookup, so a
        // value that already had them would not be found.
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
    // The sets are compared whole, so an extra day fails just as a missing one does.
    EXPECT_EQ(days, (std::set<std::string>{"1", "6", "12"}));
    for (const char* backdrop : {"Garden", "ZezezHome", "AshleyOffice", "VincentOffice", "RobberStreet", "CourtneyHome",
                                 "JacquelineHome", "SheriffOffice"})
        EXPECT_TRUE(Resources::Exists(Format("art/Characters/Backdrops/{0}.svg", backdrop))) << backdrop;
}

// Every sheet cell that holds a list holds it under its key, even when the list is empty.
TEST_F(EstateContent, EmptyListsKeepTheirKeys) {
    const SheetTable todo = Sheet("ToDoList");
    // Each entry names a table, a column and the key that its JSON must have. Suggestions Data is
    // listed twice because it needs two keys. The entries hold pointers, so the tables must
    // outlive this list.
    const std::vector<std::tuple<const SheetTable*, const char*, const char*>> cells = {
        {&todo, "Decor ID (Availability)", "ElementItems"},
        {&todo, "Decor ID (Variation)", "ElementItems"},
        {&todo, "Blocker ID", "ElementItems"},
        {&todo, "Reward Elements", "ElementItems"},
        {&todo, "Decors Visibility", "Visibilities"},
        {&decors, "Related Decor IDs", "ElementItems"},
        {&decors, "Characters Data", "DecorCharactersData"},
        {&decors, "Suggestions Data", "Data"},
        {&decors, "Suggestions Data", "CharacterName"},
    };
    for (const auto& [sheet, column, key] : cells) {
        for (const SheetRow& row : sheet->Rows()) {
            // Only the presence of the key counts: an empty list under it still gives a non-null
            // pointer, while a bare {} gives null and fails.
            EXPECT_TRUE(Json::Parse(row.Text(column)).Find(key)) << row.Text("ID") << ": " << column;
        }
    }
}

// A task's other decors copy its look, or the story or the code sets them: nothing else would ever show them.
TEST_F(EstateContent, ATasksOtherDecorsAreRelatedOrSetByTheStory) {
    // Starts with the decors that the code itself shows; the ids from the tasks and the story are
    // added below before anything is compared.
    std::set<std::string> setByTheStory = {"82", "83", "BP1", "BP2", "BP3", "BP4", "BP5"};
    // Adds the ids of every visibility group in one JSON text. Tasks and story commands use the
    // same format, so both go through here.
    const auto collect = [&](const std::string& json) {
        for (const DecorVisibilityData& group : FromJsonText<DecorsVisibilityServerData>(json).Visibilities)
            setByTheStory.insert(group.Ids.begin(), group.Ids.end());
    };
    for (const SheetRow& task : tasks.Rows()) collect(task.Text("Decors Visibility"));
    RemoteCommandServerDataContainer story;
    story.SetTable(Sheet("Storyline"));
    for (const RemoteCommandServerData& block : story.Data()) {
        for (const RemoteCommandData& action : block.RemoteCommandsDataArray.DataArray) {
            if (action.Type != RemoteCommandType::SimpleCommand) continue;
            // A third layer of JSON: the action's Data is a simple command, and that command's own
            // Data is the visibility text. Commands of other types carry something else there and
            // must not be passed to collect.
            const auto command = FromJsonText<SimpleRemoteCommandData>(action.Data);
            if (command.Type == "DecorsVisibility") collect(command.Data);
        }
    }
    // Runs one way, from a decor to those its row lists. If A lists B, related[A] holds B, but
    // related[B] does not gain A.
    std::map<std::string, std::set<std::string>> related;
    for (const SheetRow& decor : decors.Rows()) {
        for (const std::string& id : IdsIn(decor, "Related Decor IDs")) related[decor.Text("ID")].insert(id);
    }
    for (const SheetRow& task : tasks.Rows()) {
        const std::string& first = task.Text("Localization Key");
        for (const std::string& id : IdsIn(task, "Decor ID (Availability)")) {
            if (id == first) continue;
            // A star decor that lists nothing gets an empty set from operator[], so the story's
            // set decides alone. With star A relating to B, a task listing A, B and C passes for B
            // and needs C in the story's set.
            EXPECT_TRUE(related[first].contains(id) || setByTheStory.contains(id))
                << "task " << task.Text("ID") << ": decor " << id << " is neither related to " << first
                << " nor set by the story";
        }
    }
}

// A decor that is not there until it is built has no ruined look, since the ruined look is what is drawn before.
// Every look of a decor has the picture size of the others, as they share one pivot, and the looks that it offers
// are drawn.
TEST_F(EstateContent, EveryLookIsDrawnToOneSizeAndNothingStandsBeforeItIsBuilt) {
    const std::set<std::string> builtFromNothing = {"BP1", "BP2", "BP3", "BP4", "BP5"};
    // Decors that can be given a chosen look, either by their own row or through a row that
    // relates to them.
    std::set<std::string> offersLooks;
    std::set<std::string> carriesAStar;
    for (const SheetRow& task : tasks.Rows()) carriesAStar.insert(task.Text("Localization Key"));
    for (const SheetRow& decor : decors.Rows()) {
        if (decor.Text("Has Variation") != "Yes") continue;
        // Related decors copy the chosen look.
        offersLooks.insert(decor.Text("ID"));
        // One step only: decors related to a related decor are not added unless their own source
        // row has variations.
        for (const std::string& id : IdsIn(decor, "Related Decor IDs")) offersLooks.insert(id);
    }
    for (const PlaceLayout& place :
         {PlaceLayout::OfGarden(), PlaceLayout::OfRoom(MetaSceneZoneName::Room1),
          PlaceLayout::OfRoom(MetaSceneZoneName::Reception), PlaceLayout::OfRoom(MetaSceneZoneName::Room2)}) {
        for (const SectorLayout& sector : place.Sectors) {
            for (const DecorLayout& decor : sector.Decors) {
                // Only this kind is checked for sprite folders; the other kinds are left out of
                // this test.
                if (decor.Kind != DecorKind::Sprite) continue;
                const std::string folder = "MetaScene/Decors/" + decor.Id + "/Sprites/";
                std::vector<bool> isDrawn;
                // Holds the contents of the pictures, not their names, so two differently named
                // copies of one drawing count as the same.
                std::set<std::string> drawings;
                // Empty until the first drawn look sets it. That may be look 0 or look 1, since
                // some decors have no ruined look.
                std::optional<Vec2> size;
                // Look 0 is the ruined one, 1 the built one, and 2 and 3 the further choices. The
                // number is the name of the sprite folder.
                for (int look = 0; look <= 3; ++look) {
                    const std::vector<std::string> names = Sprite::Names(Format("{0}{1}/", folder, look));
                    // Recorded before the skip below, so that isDrawn always gets four entries and
                    // its index is the look's number, which the checks after the loop rely on.
                    isDrawn.push_back(!names.empty());
                    if (names.empty()) continue;
                    // Every task changes what the player sees, and every look is a look of its own. A further decor
                    // that the story only hides may look the same before and after.
                    const bool isNew = drawings.insert(Resources::Read("art/" + names.front() + ".svg")).second;
                    // With looks 0 and 1 drawn alike, a star decor fails and another decor passes.
                    // Looks 2 and 3 must differ from all earlier ones for every decor.
                    if (carriesAStar.contains(decor.Id) || look > 1)
                        EXPECT_TRUE(isNew) << "decor " << decor.Id << ", look " << look << " is drawn like another";
                    const Vec2 picture = Sprite::Named(names.front()).Size();
                    // The first drawn look sets the size, and the later ones are measured against
                    // it. Only the first sprite of each look is compared.
                    if (!size) size = picture;
                    EXPECT_EQ(picture, *size) << "decor " << decor.Id << ", look " << look;
                }
                EXPECT_TRUE(isDrawn[1]) << "decor " << decor.Id << " has no built look";
                // A choice offers three looks, or none: a story may offer one that the sheet does not.
                EXPECT_EQ(isDrawn[2], isDrawn[3]) << "decor " << decor.Id;
                // Testing look 2 is enough, as the check above has tied look 3 to it.
                if (offersLooks.contains(decor.Id)) EXPECT_TRUE(isDrawn[2]) << "decor " << decor.Id << " offers looks";
                if (builtFromNothing.contains(decor.Id))
                    EXPECT_FALSE(isDrawn[0]) << "decor " << decor.Id << " stands there before it is built";
            }
        }
    }
    const Json references = Json::Parse(Resources::Read("settings/DecorReferenceDataContainer.json"));
    for (const Json& item : references.At("DecorReferenceDataItems").Items()) {
        // Each alternative look needs three things to resolve: an index above 0, at least one
        // template under its data path, and an existing sprite for its view.
        for (const Json& look : item.At("AlternativeDecorsData").Items()) {
            EXPECT_GT(look.At("VariationIndex").AsInt(), 0) << item.At("Id").AsString() << ": 0 is no look at all";
            EXPECT_FALSE(TemplateNames(look.At("Data").AsString()).empty()) << look.At("Data").AsString();
            EXPECT_TRUE(Sprite::Find(look.At("VariationItemView").AsString()))
                << look.At("VariationItemView").AsString();
        }
    }
}

// A fading decor's place animation puts its pieces at the item's origin, so they must stand there already.
TEST_F(EstateContent, FadingDecorsStandAtTheirItemsOrigin) {
    int fading = 0;
    for (const PlaceLayout& place :
         {PlaceLayout::OfGarden(), PlaceLayout::OfRoom(MetaSceneZoneName::Room1),
          PlaceLayout::OfRoom(MetaSceneZoneName::Reception), PlaceLayout::OfRoom(MetaSceneZoneName::Room2)}) {
        for (const SectorLayout& sector : place.Sectors) {
            for (const DecorLayout& decor : sector.Decors) {
                // Facade decors are skipped whatever their animation type; from the others only
                // the fading ones are built.
                if (decor.Kind == DecorKind::Facade || decor.AnimationType != DecorAnimationType::Fade) continue;
                ++fading;
                Node& parent = Node::Create("Sector");
                // Builds the real nodes from a sector cut down to this one decor. With a fresh
                // parent each time, the component found below can only belong to it.
                BuildDecorItems({.Zone = sector.Zone, .Decors = {decor}}, parent);
                const auto* item = parent.GetComponentInChildren<MetaSceneDecorItemBase>();
                ASSERT_TRUE(item) << "decor " << decor.Id;
                // With no models the position loop would run zero times and prove nothing, so an
                // empty list is a failure of its own.
                EXPECT_FALSE(item->DecorModels().empty()) << "decor " << decor.Id;
                // Local positions are measured from the model's own parent node, so this holds
                // wherever the decor stands in its sector.
                for (const DecorBaseModel* model : item->DecorModels())
                    EXPECT_EQ(Vec2(model->GetNode().LocalPosition()), Vec2(0)) << "decor " << decor.Id;
                // Takes the built nodes away again before the next decor is built.
                parent.Destroy();
            }
        }
    }
    EXPECT_GT(fading, 0);
}

// The camera of each place can show where its stories happen, and each room's camera moves only sideways between
// two limits of different height.
TEST_F(EstateContent, TheCamerasSeeWhereTheStoryHappens) {
    const PlaceLayout garden = PlaceLayout::OfGarden();
    // The garden's outline is used as an area that must contain every point of the layout,
    // including points that no story block names.
    const CustomPolygon outline(garden.CameraOutline);
    for (const PointLayout& point : garden.Points)
        EXPECT_TRUE(outline.IsInside(point.Position)) << "point " << point.Id;
    for (const MetaSceneZoneName room :
         {MetaSceneZoneName::Room1, MetaSceneZoneName::Reception, MetaSceneZoneName::Room2}) {
        const PlaceLayout layout = PlaceLayout::OfRoom(room);
        // minmax needs at least one corner; on an empty outline its result is undefined.
        ASSERT_FALSE(layout.CameraOutline.empty()) << EnumName(room);
        // Picks the lowest and highest corner by y alone. Corners at heights 2, 5 and 2 give 2 and
        // 5 and pass; if all lie at one height, both values are equal and the strict comparison
        // fails.
        const auto [low, high] = std::ranges::minmax(layout.CameraOutline, {}, [](Vec2 corner) { return corner.y; });
        EXPECT_LT(low.y, high.y) << EnumName(room);
    }
}

// The to-do star has an icon for every kind of decor row but the do-it ones, which bring their own, and a background
// for main, side and locked tasks.
TEST_F(EstateContent, EveryStarHasItsIconAndBackground) {
    const Json hud = Json::Parse(Resources::Read("templates/MetaScene/Ui/DecorHud.json"));
    // Points into the hud document, which must stay alive for the rest of the test. It stays null
    // if no such component is found.
    const Json* star = nullptr;
    std::function<void(const Json&)> find = [&](const Json& json) {
        if (json.IsObject()) {
            // The component may sit at any depth of the template, so every object is searched. The
            // search does not stop at a match: if there were several, the last one would be kept.
            if (const Json* components = json.Find("components"); components && components->Find("ToDoStarButton"))
                star = &components->At("ToDoStarButton");
            for (const auto& member : json.Members()) find(member.second);
        } else if (json.IsArray()) {
            for (const Json& item : json.Items()) find(item);
        }
    };
    find(hud);
    ASSERT_TRUE(star);
    // Disabled is added by hand since the star needs that icon whatever types the rows use. DoIt
    // is erased only after the rows are read, as they would put it back.
    std::set<std::string> types = {"Disabled"};
    for (const SheetRow& decor : decors.Rows()) types.insert(decor.Text("Type"));
    types.erase("DoIt");
    for (const std::string& type : types) {
        // Two separate failures are told apart: the template has no entry for the type, or its
        // entry names a sprite that does not exist.
        const Json* icon = star->At("icons").Find(type);
        ASSERT_TRUE(icon) << "no star icon for " << type;
        EXPECT_TRUE(Sprite::Find(icon->AsString())) << icon->AsString();
    }
    for (const char* background : {"Main", "Side", "Disabled"}) {
        const Json* sprite = star->At("backgrounds").Find(background);
        ASSERT_TRUE(sprite) << "no star background for " << background;
        EXPECT_TRUE(Sprite::Find(sprite->AsString())) << sprite->AsString();
    }
}

// Every speaker's portrait and phone figure has a face for each feeling that a line may show, the tips and hints its
// popups play, and every walker and scene figure the clips that the code asks for.
TEST_F(EstateContent, EveryFigureHasTheClipsThatItsScenesPlay) {
    // A feeling is both a value in the chat sheet and the first part of clip names, so a new one
    // needs clips in every speaker's two figures.
    const std::vector<std::string> feelings = {"Neutral", "Happy",    "Sad",     "Surprised",
                                               "Angry",   "Thinking", "Worried", "Laugh"};
    for (const SheetRow& chat : chats.Rows()) {
        const Json content = Json::Parse(chat.Text("Blocks Data"));
        for (const Json& block : content.At("ChatBlocksData").Items()) {
            // Only text blocks are read for an emotion. Their BlockData is JSON text inside the
            // JSON and has to be parsed once more.
            if (block.At("BlockType").AsString() != "Text") continue;
            const std::string feeling = Json::Parse(block.At("BlockData").AsString()).At("EmotionKey").AsString();
            EXPECT_TRUE(std::ranges::count(feelings, feeling)) << "chat " << chat.Text("Id") << ": " << feeling;
        }
    }
    const Json visuals = Json::Parse(Resources::Read("settings/CharactersBlockVisualDataUtil.json"));
    EXPECT_EQ(visuals.Items().size(), 13u);
    for (const Json& speaker : visuals.Items()) {
        const std::string& name = speaker.At("CharactersName").AsString();
        for (const char* kind : {"DialogPuppetAsset", "PhoneCallPuppetAsset"}) {
            const FigureData& figure = FigureData::Named(speaker.At(kind).AsString());
            // Built afresh for each figure: 11 fixed clips, then a _Start and an _Idle for each of
            // the 8 feelings, 27 in all. Happy, for example, adds Happy_Start and Happy_Idle.
            std::vector<std::string> clips = {"suggestion_start", "suggestion_01", "suggestion_02", "suggestion_03",
                                              "Hint_Start",       "Hint_01_Idle",  "Hint_02_Idle",  "Hint_03_Idle",
                                              "Hint_04_Idle",     "idle_phone",    "talking_phone"};
            for (const std::string& feeling : feelings) {
                clips.push_back(feeling + "_Start");
                clips.push_back(feeling + "_Idle");
            }
            EXPECT_TRUE(figure.FindSkin("Skin_0")) << name << " " << kind;
            for (const std::string& clip : clips)
                EXPECT_TRUE(figure.FindClip(clip)) << name << " " << kind << " " << clip;
        }
    }

    const std::vector<std::string> walkers = {"Zezez",  "Grandpa", "Vincent",  "Ashley", "Robber",
                                              "Joseph", "Dog",     "Gardener", "Susan"};
    const std::vector<std::string> everyWalker = {
        "idle_01",         "walk",           "hello", "chat",  "talking", "phone_call_start",
        "phone_call_loop", "phone_call_end", "idle",  "happy", "cleaning"};
    // Clips needed beyond the common set, by full figure path. A walker's extra clip is asked for
    // only on the side listed, so walk_baggage is needed on Ashley's Back and not on her Front.
    const std::map<std::string, std::vector<std::string>> ownClips = {
        {"Characters/Zezez/Front",
         {"idle_02", "confused", "run_02", "run_03", "run_to_idle", "room_noise_idle", "room_noise_scared"}},
        {"Characters/Vincent/Front", {"laughing"}},
        {"Characters/Ashley/Back", {"walk_baggage"}},
        {"Characters/Robber/Front", {"idle_bag", "putting_down_bag", "putting_down_bag_idle"}},
        {"Characters/Dog/Front", {"run_start_02", "run_02"}},
        {"Scenes/Hug", {"hugging"}},
        {"Scenes/Injury", {"injure", "idle_02"}},
        {"Scenes/DoorJoseph", {"door_scene"}},
        {"Scenes/DoorJacqueline", {"door_scene"}},
        {"Scenes/DoorSheriff", {"door_scene"}},
        {"Scenes/DoorGardener", {"door_scene"}},
    };
    // Each walker has two separate figures, and both need the full common set.
    for (const std::string& walker : walkers) {
        for (const char* side : {"Front", "Back"}) {
            const FigureData& figure = FigureData::Named(Format("Characters/{0}/{1}", walker, side));
            for (const std::string& clip : everyWalker)
                EXPECT_TRUE(figure.FindClip(clip)) << walker << " " << side << " " << clip;
        }
    }
    for (const auto& [name, clips] : ownClips) {
        for (const std::string& clip : clips)
            EXPECT_TRUE(FigureData::Named(name).FindClip(clip)) << name << " " << clip;
    }
}

// She stays hidden until hired, as no skin is named for nobody; then she wears one of three faces and four outfits.
TEST_F(EstateContent, TheReceptionistAndTheTaxiHaveWhatTheirScenesAskFor) {
    const FigureData& receptionist = FigureData::Named("Characters/Receptionist");
    // The absence is what matters here: adding a skin of this name would give her something to
    // wear before she is hired.
    EXPECT_FALSE(receptionist.FindSkin("Skin_0_0"));
    // Faces count from 1 but outfits from 0, so the names run from Skin_1_0 to Skin_3_3, twelve
    // skins. Each face needs every outfit.
    for (int face = 1; face <= 3; ++face) {
        for (int outfit = 0; outfit <= 3; ++outfit)
            EXPECT_TRUE(receptionist.FindSkin(Format("Skin_{0}_{1}", face, outfit))) << face << " " << outfit;
    }
    const FigureData& taxi = FigureData::Named("Scenes/Taxi");
    for (const char* clip : {"Idle_Ride", "Stop", "Idle_Stop"}) EXPECT_TRUE(taxi.FindClip(clip)) << "taxi " << clip;
}

}  // namespace
}  // namespace Tidewater
