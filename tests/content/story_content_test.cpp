// The shipped story, played through on paper in task order: where each step of a block plays, who is on stage, how
// chats end, and that every text it names is there. Every failure names the block, the chat or the task.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/sheets/sheet_table.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/text/translations.h"
#include "story/actions/payloads.h"
#include "story/actions/storyline_data.h"
#include "story/chat/chat_data.h"
#include "support/content_sheets.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

constexpr const char* kGarden = "garden";

// The nine who walk in the garden, and those on stage before the story starts: the opening puts them at their points.
const std::set<CharactersName> kWalkers = {CharactersName::Zezez,    CharactersName::Grandpa, CharactersName::Vincent,
                                           CharactersName::Ashley,   CharactersName::Robber,  CharactersName::Joseph,
                                           CharactersName::Gardener, CharactersName::Dog,     CharactersName::Susan};
const std::set<CharactersName> kThereAtTheOpening = {CharactersName::Grandpa, CharactersName::Vincent};

struct SceneRule {
    std::string place;
    std::set<CharactersName> needs;
    std::set<CharactersName> brings;
    std::set<CharactersName> takes;
};

// What each scene of the estate asks of the stage, and leaves on it.
const std::map<std::string, SceneRule> kScenes = {
    {"ZezezArrival", {kGarden, {CharactersName::Grandpa}, {CharactersName::Zezez}, {}}},
    {"GuestArrival", {kGarden, {}, {CharactersName::Robber}, {}}},
    {"JosephArrival",
     {kGarden, {}, {CharactersName::Joseph, CharactersName::Zezez, CharactersName::Grandpa}, {CharactersName::Robber}}},
    {"DogRunning", {kGarden, {CharactersName::Zezez, CharactersName::Dog}, {}, {}}},
    {"SteveInjure", {kGarden, {CharactersName::Grandpa}, {}, {}}},
    {"GardenerArrival", {kGarden, {}, {}, {}}},
    {"JacquelineArrival", {kGarden, {}, {}, {}}},
    {"SheriffArrival", {kGarden, {}, {}, {}}},
    {"Coffee", {kGarden, {}, {}, {}}},
    {"DogBirthday", {kGarden, {}, {}, {}}},
    {"WeirdNoise", {"Room1", {}, {}, {}}},
    {"ReceptionEnter", {"Reception", {}, {}, {}}},
};

bool IsRoom(const std::string& zone) {
    return zone == "Room1" || zone == "Reception" || zone == "Room2";
}

void ExpectText(const std::string& key, const std::string& where) {
    EXPECT_TRUE(Translations::Has(key)) << where << ": no text " << key;
}

struct Task {
    std::string id;
    std::string zone;
    bool isMain = false;
    int day = 0;
    std::vector<std::string> blockers;
};

class StoryContent : public RuntimeTest {
protected:
    StoryContent() {
        std::map<std::string, std::string> zoneOfDecor;
        const SheetTable decors = Sheet("MetaSceneDecor");
        const SheetTable days = Sheet("DayProgress");
        const SheetTable todo = Sheet("ToDoList");
        for (const SheetRow& decor : decors.Rows()) zoneOfDecor[decor.Text("ID")] = decor.Text("Zone Name");
        _zoneOfDecor = zoneOfDecor;

        std::vector<int> dayLengths;
        for (const SheetRow& day : days.Rows()) dayLengths.push_back(day.Get<int>("Duration"));
        size_t day = 0;
        int leftToday = dayLengths.empty() ? 0 : dayLengths.front();
        for (const SheetRow& row : todo.Rows()) {
            Task task{row.Text("ID"), zoneOfDecor[row.Text("Localization Key")], row.Text("Not belong Day") == "No"};
            task.blockers = IdsIn(row, "Blocker ID");
            if (task.isMain) {
                while (leftToday == 0 && day + 1 < dayLengths.size()) leftToday = dayLengths[++day];
                task.day = static_cast<int>(day) + 1;
                --leftToday;
            }
            tasks.push_back(task);
        }

        RemoteCommandServerDataContainer story;
        story.SetTable(Sheet("Storyline"));
        blocks = story.Data();
        ChatServerDataContainer chatSheet;
        chatSheet.SetTable(Sheet("Chat"));
        for (const ChatData& chat : chatSheet.StorylinesData()) chats[chat.Id] = chat;
    }

    const Task* FindTask(const std::string& id) const {
        for (const Task& task : tasks) {
            if (task.id == id) return &task;
        }
        return nullptr;
    }

    // Where the player sees a decor: the garden, or its room.
    std::string PlaceOf(const std::string& decorId) const {
        const auto found = _zoneOfDecor.find(decorId);
        if (found == _zoneOfDecor.end()) return "";
        return IsRoom(found->second) ? found->second : kGarden;
    }

    // The opening's blocks first, then each task's in the order of the to-do sheet.
    std::vector<const RemoteCommandServerData*> BlocksInPlayingOrder() const {
        std::vector<const RemoteCommandServerData*> ordered;
        for (const RemoteCommandServerData& block : blocks) {
            if (block.TriggerId == kOpeningTriggerId) ordered.push_back(&block);
        }
        for (const Task& task : tasks) {
            for (const RemoteCommandServerData& block : blocks) {
                if (block.TriggerId == task.id) ordered.push_back(&block);
            }
        }
        return ordered;
    }

    std::vector<Task> tasks;
    std::vector<RemoteCommandServerData> blocks;
    std::map<std::string, ChatData> chats;

private:
    std::map<std::string, std::string> _zoneOfDecor;
};

TEST_F(StoryContent, EveryBlockHasATaskAndEveryTaskCanBeReachedInTurn) {
    // Ashley's luggage, the permission request, the rating requests and the season pass wait for these.
    std::map<std::string, const RemoteCommandServerData*> byId;
    for (const RemoteCommandServerData& block : blocks) byId.emplace(block.Id, &block);
    for (const char* id : {"0", "2", "4", "5", "10", "19", "36", "56", "69", "BpUnlock"})
        EXPECT_TRUE(byId.contains(id)) << "no block " << id;
    if (byId.contains("BpUnlock")) {
        const auto& steps = byId["BpUnlock"]->RemoteCommandsDataArray.DataArray;
        EXPECT_TRUE(std::ranges::any_of(steps, [](const RemoteCommandData& step) {
            return step.Type == RemoteCommandType::CustomAnimation && step.Data == "GardenerArrival";
        })) << "the season pass opens with the gardener";
    }
    for (const RemoteCommandServerData& block : blocks) {
        EXPECT_TRUE(block.TriggerId == kOpeningTriggerId || FindTask(block.TriggerId))
            << "block " << block.Id << ": no task " << block.TriggerId;
        EXPECT_FALSE(block.ConditionsExpression.empty()) << "block " << block.Id;
    }
    // Five tasks may be open at once, so the story keeps its order only through the blockers: each main task waits
    // for main tasks before it, and only the first opens with the game.
    std::set<std::string> before = {kOpeningTriggerId};
    std::set<std::string> mainBefore = {kOpeningTriggerId};
    int openWithTheGame = 0;
    for (const Task& task : tasks) {
        EXPECT_FALSE(task.blockers.empty()) << "task " << task.id << " waits for nothing";
        for (const std::string& blocker : task.blockers) {
            EXPECT_TRUE(before.contains(blocker))
                << "task " << task.id << " waits for " << blocker << ", not before it";
            if (task.isMain && before.contains(blocker))
                EXPECT_TRUE(mainBefore.contains(blocker)) << "task " << task.id << " waits for a side task " << blocker;
        }
        if (task.isMain && task.blockers == std::vector<std::string>{kOpeningTriggerId}) ++openWithTheGame;
        before.insert(task.id);
        if (task.isMain) mainBefore.insert(task.id);
    }
    EXPECT_EQ(openWithTheGame, 1) << "main tasks that open with the game";
}

TEST_F(StoryContent, EveryStepPlaysWhereItsPartsAreAndOnlyWithWhoIsOnStage) {
    std::set<CharactersName> onStage = kThereAtTheOpening;
    std::set<std::string> scenesPlayed;
    for (const RemoteCommandServerData* block : BlocksInPlayingOrder()) {
        const Task* task = FindTask(block->TriggerId);
        const std::string taskPlace = task && IsRoom(task->zone) ? task->zone : kGarden;
        // A block that was cut short plays again in the garden, so only a garden task's block starts surely there.
        std::string place = taskPlace;
        bool isSure = place == kGarden;
        int sceneChanges = 0;
        const std::vector<RemoteCommandData>& steps = block->RemoteCommandsDataArray.DataArray;
        for (size_t index = 0; index < steps.size(); ++index) {
            const RemoteCommandData& step = steps[index];
            const std::string where = Format("block {0}, step {1} ({2})", block->Id, index + 1, EnumName(step.Type));
            const auto expectPlace = [&](const std::string& needed) {
                EXPECT_TRUE(isSure && place == needed) << where << " needs the " << needed << ", and plays in the "
                                                       << place << (isSure ? "" : " or the garden");
            };
            const auto expectOnStage = [&](CharactersName name) {
                EXPECT_TRUE(kWalkers.contains(name)) << where << ": " << EnumName(name) << " does not walk";
                EXPECT_TRUE(onStage.contains(name)) << where << ": " << EnumName(name) << " must be shown first";
            };
            switch (step.Type) {
                case RemoteCommandType::SceneChange: {
                    const auto change = ParsePayload<SceneChangeRemoteCommandData>(step.Data);
                    ASSERT_TRUE(change) << where;
                    const std::string target =
                        change->GameLocation == GameLocation::Building ? EnumName(change->ZoneName) : kGarden;
                    EXPECT_TRUE(target == place || target == kGarden || place == kGarden)
                        << where << ": no way leads from " << place << " to " << target;
                    place = target;
                    isSure = true;
                    ++sceneChanges;
                    break;
                }
                case RemoteCommandType::CustomAnimation: {
                    const auto scene = kScenes.find(step.Data);
                    ASSERT_NE(scene, kScenes.end()) << where << ": no scene " << step.Data;
                    expectPlace(scene->second.place);
                    for (CharactersName name : scene->second.needs) expectOnStage(name);
                    for (CharactersName name : scene->second.brings) onStage.insert(name);
                    for (CharactersName name : scene->second.takes) onStage.erase(name);
                    // The season's own story starts from inside the scene.
                    if (step.Data == "GardenerArrival")
                        EXPECT_EQ(index + 1, steps.size()) << where << ": the gardener ends his block";
                    scenesPlayed.insert(step.Data);
                    break;
                }
                case RemoteCommandType::CharacterVisibility: {
                    const auto shown = ParsePayload<CharacterVisibilityServerData>(step.Data);
                    ASSERT_TRUE(shown) << where;
                    expectPlace(kGarden);
                    EXPECT_TRUE(kWalkers.contains(shown->Name)) << where << ": " << EnumName(shown->Name);
                    if (shown->IsActive) {
                        onStage.insert(shown->Name);
                    } else {
                        expectOnStage(shown->Name);
                        onStage.erase(shown->Name);
                    }
                    break;
                }
                case RemoteCommandType::Movement: {
                    const auto walk = ParsePayload<MovementPositionsDataArray>(step.Data);
                    ASSERT_TRUE(walk) << where;
                    expectPlace(kGarden);
                    bool isPrimaryWalking = false;
                    for (const MovementPositionsData& walker : walk->CharactersMovementData) {
                        expectOnStage(walker.CharacterName);
                        isPrimaryWalking |= walker.CharacterName == walk->PrimaryCharacter;
                    }
                    EXPECT_TRUE(isPrimaryWalking) << where << ": the camera follows someone who does not walk";
                    for (const MovementThoughtData& thought : walk->ThoughtsData)
                        ExpectText("Thoughts/" + thought.LocalizationKey, where);
                    break;
                }
                case RemoteCommandType::CharacterAnimation: {
                    const auto clip = ParsePayload<SimpleAnimationServerData>(step.Data);
                    ASSERT_TRUE(clip) << where;
                    // The figure is looked up as the block starts, before any change of place.
                    EXPECT_EQ(taskPlace, kGarden) << where << ": a room task's block plays no clip";
                    expectPlace(kGarden);
                    expectOnStage(clip->Name);
                    break;
                }
                case RemoteCommandType::TakePhoto: {
                    const auto photo = ParsePayload<TakePhotoData>(step.Data);
                    ASSERT_TRUE(photo) << where;
                    ASSERT_FALSE(PlaceOf(photo->FocusingDecorId).empty()) << where << ": " << photo->FocusingDecorId;
                    expectPlace(PlaceOf(photo->FocusingDecorId));
                    break;
                }
                case RemoteCommandType::Chat: {
                    const auto chat = ParsePayload<IdRemoteCommandData>(step.Data);
                    ASSERT_TRUE(chat) << where;
                    EXPECT_TRUE(chats.contains(chat->Id)) << where << ": no chat " << chat->Id;
                    break;
                }
                case RemoteCommandType::DayEnd: {
                    const auto dayEnd = ParsePayload<DayEndServerData>(step.Data);
                    ASSERT_TRUE(dayEnd) << where;
                    const Task* last = nullptr;
                    for (const Task& candidate : tasks) {
                        if (candidate.isMain && std::to_string(candidate.day) == dayEnd->Id) last = &candidate;
                    }
                    ASSERT_TRUE(last) << where << ": no day " << dayEnd->Id;
                    EXPECT_EQ(block->TriggerId, last->id) << where << ": a day ends with its last task";
                    EXPECT_EQ(index + 1, steps.size()) << where << ": the diary ends its block";
                    const DiaryServerData& diary = dayEnd->DiaryServerData;
                    EXPECT_FALSE(diary.DiaryTexts.empty()) << where;
                    for (const DiaryTextsContainer& writing : diary.DiaryTexts) {
                        for (const std::string& key : writing.TextKeys) ExpectText("Diary/" + key, where);
                    }
                    for (const DiaryThoughtData& thought : diary.Thoughts)
                        ExpectText("Diary/" + thought.TextKey, where);
                    break;
                }
                case RemoteCommandType::SimpleCommand: {
                    const auto command = ParsePayload<SimpleRemoteCommandData>(step.Data);
                    ASSERT_TRUE(command) << where;
                    EXPECT_TRUE(command->Type == "Delay" || command->Type == "MainCharacter" ||
                                command->Type == "DecorsVisibility")
                        << where << ": " << command->Type;
                    break;
                }
                case RemoteCommandType::DecorVisibility:
                    ADD_FAILURE() << where << ": nothing plays this; hide decors with a DecorsVisibility command";
                    break;
                default: break;
            }
        }
        EXPECT_LE(sceneChanges, 1) << "block " << block->Id;
    }
    for (const auto& [name, rule] : kScenes) EXPECT_TRUE(scenesPlayed.contains(name)) << "no block plays " << name;
}

TEST_F(StoryContent, ChatsEndWithTheirAnswersAndCardsAndCallsHaveTwoEnds) {
    std::set<std::string> taskIds;
    for (const Task& task : tasks) taskIds.insert(task.id);
    for (const auto& [id, chat] : chats) {
        const ChatBlockDataArray& content = chat.ChatBlockDataArray;
        EXPECT_FALSE(content.ChatBlocksData.empty()) << "chat " << id << " says nothing";
        std::set<CharactersName> callers;
        std::set<DialogUnitItemSide> sides;
        for (const ChatCallerData& caller : content.AnimatedUnitsData) {
            callers.insert(caller.CharactersName);
            sides.insert(caller.DialogUnitItemSide);
        }
        // A call shows both ends, one on each side.
        if (!content.AnimatedUnitsData.empty()) {
            EXPECT_EQ(content.AnimatedUnitsData.size(), 2u) << "call " << id;
            EXPECT_EQ(sides.size(), 2u) << "call " << id;
        }
        bool isClosing = false;
        for (size_t index = 0; index < content.ChatBlocksData.size(); ++index) {
            const ChatBlockData& block = content.ChatBlocksData[index];
            const std::string where = Format("chat {0}, block {1}", id, index + 1);
            switch (block.BlockType) {
                case BlockType::Text: {
                    EXPECT_FALSE(isClosing) << where << " comes after the answers or the task card";
                    const auto line = FromJsonText<ChatTextBlockData>(block.BlockData);
                    ExpectText("Chat/" + line.LocalizationKey, where);
                    if (!callers.empty())
                        EXPECT_TRUE(callers.contains(block.CharacterName)) << where << ": not on the phone";
                    break;
                }
                case BlockType::Image: {
                    EXPECT_FALSE(isClosing) << where << " comes after the answers or the task card";
                    const auto picture = FromJsonText<ChatImageBlockData>(block.BlockData);
                    EXPECT_TRUE(Sprite::Find("Story/Chat/" + picture.ImageName)) << where << ": " << picture.ImageName;
                    break;
                }
                case BlockType::Button: {
                    isClosing = true;
                    for (const ChatButtonData& answer :
                         FromJsonText<ChatButtonBlockData>(block.BlockData).ButtonsData) {
                        ExpectText("Chat/" + answer.LocalizationKey, where);
                        const auto command = FromJsonText<ChatButtonRemoteCommandData>(answer.RemoteCommandData);
                        const auto next = FromJsonText<ChatBlockRemoteCommandData>(command.CommandData);
                        EXPECT_TRUE(chats.contains(next.Id)) << where << ": no chat " << next.Id;
                    }
                    break;
                }
                case BlockType::AddTask: {
                    isClosing = true;
                    const auto card = FromJsonText<TaskAddBlockData>(block.BlockData);
                    EXPECT_TRUE(taskIds.contains(card.TaskId)) << where << ": no task " << card.TaskId;
                    break;
                }
            }
        }
    }
}

TEST_F(StoryContent, DialogsSayWhatTheirKeysHold) {
    int keys = 0;
    for (const char* container : {"StandardDialogDataContainer", "AnimatedDialogDataContainer"}) {
        const Json dialogs = Json::Parse(Resources::Read(Format("settings/{0}.json", container)));
        std::function<void(const Json&)> scan = [&](const Json& json) {
            if (json.IsObject()) {
                for (const auto& [name, value] : json.Members()) {
                    if (name.ends_with("LocalizationKey") && value.IsString()) {
                        ++keys;
                        ExpectText("Dialog/" + value.AsString(), container);
                    } else {
                        scan(value);
                    }
                }
            } else if (json.IsArray()) {
                for (const Json& item : json.Items()) scan(item);
            }
        };
        scan(dialogs);
    }
    EXPECT_GT(keys, 0);
}

}  // namespace
}  // namespace Tidewater
