// The twelve scripted scenes in the running game: played out, skipped early and late, and cut off.
#include "core/localization/language_manager.h"
#include "meta/building/room_controller.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/decor/decor_item_base.h"
#include "meta/decor/fixed_decors.h"
#include "meta/scene/meta_scene_bridge.h"
#include "meta/scene/world_controller.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "story/actions/storyline_manager.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_container_item.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"
#include "story/garden_test.h"
#include "story/scenes/custom_animation_scenes_manager.h"
#include "story/story_test.h"

namespace Tidewater {
namespace {

using enum CharactersName;

struct SceneCase {
    std::string name;
    // Empty for a scene without one.
    std::string chat;
    // Who is afterwards shown, and at which point.
    std::vector<std::pair<CharactersName, std::string>> stands;
    std::optional<MetaSceneZoneName> room;
    // Who stands by in the garden as the story has it then, beside Maya and Grandpa at their places.
    std::vector<std::pair<CharactersName, std::string>> bystanders;
};

void PrintTo(const SceneCase& scene, std::ostream* out) {
    *out << scene.name;
}

const SceneCase kScenes[] = {
    {"ZezezArrival", "", {{Zezez, "12"}, {Grandpa, "1"}}},
    {"GuestArrival", "35", {{Robber, "7"}}},
    {"JosephArrival", "95", {{Joseph, "11"}, {Zezez, "13"}, {Grandpa, "14"}}},
    {"JacquelineArrival", "68"},
    {"SheriffArrival", "77"},
    {"GardenerArrival", "BP_unlock"},
    {"DogRunning", "91", {{Zezez, "11"}, {Dog, "16"}}, std::nullopt, {{Robber, "7"}, {Ashley, "2"}}},
    {"DogBirthday"},
    {"Coffee", "39"},
    {"SteveInjure", "98", {{Grandpa, "16"}}},
    {"WeirdNoise", "14", {}, MetaSceneZoneName::Room1},
    {"ReceptionEnter", "", {}, MetaSceneZoneName::Reception},
};

class Scenes : public GardenTest {
protected:
    CommandPtr Start(const std::string& name) {
        driver.TakeEvents();
        StorylineManager& story = *Game().storyline;
        return StartFlow(Consecutive({story.GetStorylineStartCommand(), Game().animationScenes->GetRemoteCommand(name),
                                      story.GetStorylineEndCommand()}));
    }
    std::vector<std::string> StartedChats() {
        std::vector<std::string> ids;
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.name == "dialog started") ids.push_back(event.parameters.Find("id")->ToString());
        }
        return ids;
    }
    void ExpectClearScreen() {
        driver.Settle(5);
        for (const char* left : {"FadeImage", "StorySkipButton", "World/Animations"})
            EXPECT_FALSE(driver.FindVisible(left)) << left;
    }
};

class EachScene : public Scenes, public testing::WithParamInterface<SceneCase> {
protected:
    // A figure that a running scene plays someone with.
    Figure* StandIn(const std::string& name) const {
        for (Figure* figure : Game().scene.GetComponentsInChildren<Figure>()) {
            if (figure->GetNode().Name() == name && figure->GetNode().IsActiveInHierarchy() &&
                !figure->GetNode().GetComponentInParent<AICharacter2DControl>())
                return figure;
        }
        return nullptr;
    }

    EachScene() {
        if (GetParam().room) EnterRoom(*GetParam().room);
        for (const auto& [name, point] : GetParam().bystanders) {
            Character(name).SetVisibility(true);
            Character(name).TeleportToPosition(Vec3(Point(point), 0));
        }
    }

    void ExpectEndState() {
        ExpectClearScreen();
        for (const auto& [name, point] : GetParam().stands) {
            EXPECT_TRUE(Character(name).IsActiveSelf()) << EnumName(name);
            EXPECT_LT(DistanceTo(name, point), 0.05f) << EnumName(name);
        }
        if (GetParam().name == "SteveInjure") {
            EXPECT_FALSE(Game().scene.GetComponentInChildren<FixedDecorItem>()->IsActiveSelf());
        }
        if (GetParam().name == "GardenerArrival") {
            for (const char* id : {"BP1", "BP2", "BP3", "BP4", "BP5"})
                EXPECT_TRUE(
                    Game().metaSceneData->GetDecorInformationPack(id)->MetaSceneZoneItemData->IsAvailable.Value());
        }
    }
};

TEST_P(EachScene, PlaysOutWithItsChat) {
    const CommandPtr run = Start(GetParam().name);
    for (int second = 0; second < 90 && !run->IsComplete(); ++second) {
        driver.Wait(1);
        for (const char* button : {"ChatContinueButton", "DoItButton", "Answer"}) {
            if (driver.FindVisible(button)) driver.Tap(button);
        }
        if (driver.FindVisible("ShowNextBlockButton")) TapChatArea(driver);
    }
    ASSERT_TRUE(run->IsComplete());
    const std::vector<std::string> chats = StartedChats();
    EXPECT_EQ(chats.empty() ? "" : chats.front(), GetParam().chat);
    ExpectEndState();
}

TEST_P(EachScene, SkipOpensNoChatAndLeavesTheSame) {
    const CommandPtr run = Start(GetParam().name);
    driver.Wait(2.5);
    // The fade takes touches.
    ASSERT_TRUE(driver.WaitUntil([this] { return !driver.FindVisible("FadeImage"); }, 1));
    PressSkip();
    ASSERT_TRUE(Finishes(run, 4));
    EXPECT_THAT(StartedChats(), testing::IsEmpty());
    ExpectEndState();
}

// As a phone of 9:16 shows them, and on a narrower phone and a tablet.
TEST_P(EachScene, KeepsWhoeverSpeaksInItsChatInViewOnEveryShapeOfScreen) {
    if (GetParam().chat.empty() || GetParam().room) GTEST_SKIP() << "nobody in the garden speaks";
    const auto& chats = Game().serverData->GetData<ChatServerDataContainer>().StorylinesData();
    const auto chat = std::ranges::find(chats, GetParam().chat, &ChatData::Id);
    ASSERT_NE(chat, chats.end());
    std::set<CharactersName> speakers;
    for (const ChatBlockData& block : chat->ChatBlockDataArray.ChatBlocksData) {
        if (block.BlockType == BlockType::Text) speakers.insert(block.CharacterName);
    }
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        const CommandPtr run = Start(GetParam().name);
        int inView = 0;
        std::vector<std::pair<CharactersName, const Figure*>> shown;
        for (int second = 0; second < 90 && !run->IsComplete(); ++second) {
            driver.Wait(1);
            if (inView == 0 && driver.FindVisible("ChatSkipButton")) {
                // The camera takes a second to get there.
                driver.Wait(1.5);
                const Rect view = Game().camera->Camera().WorldRect();
                for (const CharactersName name : speakers) {
                    // A scene may play someone with a figure of its own: Grandpa fallen from the ladder too.
                    const AICharacter2DControl* character = people.FindCreated(name);
                    const Figure* speaker = character && character->IsActiveSelf()
                                                ? character->GetNode().GetComponentInChildren<Figure>()
                                                : StandIn(name == Grandpa ? "Injury" : EnumName(name));
                    if (!speaker) continue;
                    const Rect figure = speaker->WorldBounds();
                    EXPECT_TRUE(view.Contains(figure.min) && view.Contains(figure.max))
                        << EnumName(name) << " at " << screen.x << "x" << screen.y;
                    ++inView;
                    shown.emplace_back(name, speaker);
                }
                driver.Tap("ChatSkipButton");
                // Every line on the screen at once, and the stack come to rest: it keeps below those who speak, unless
                // a picture covers the garden.
                driver.Wait(2);
                const Node* column = driver.FindVisible("Column");
                for (const auto& [name, figure] : column && !driver.FindVisible("Bands") ? shown : decltype(shown){}) {
                    const Rect body = WorldToScreenFor(figure->GetNode()).Apply(figure->WorldBounds());
                    for (const Node* block : column->Require("Content").Children()) {
                        if (!block->IsActiveSelf()) continue;
                        const Rect bubble = ScreenRect(*block);
                        EXPECT_TRUE(bubble.Intersection(body).IsEmpty())
                            << EnumName(name) << " at " << screen.x << "x" << screen.y << " stands under a bubble";
                    }
                }
            }
            for (const char* button : {"ChatContinueButton", "DoItButton", "Answer"}) {
                if (driver.FindVisible(button)) driver.Tap(button);
            }
            if (driver.FindVisible("ShowNextBlockButton")) TapChatArea(driver);
        }
        ASSERT_TRUE(run->IsComplete()) << screen.x << "x" << screen.y;
        EXPECT_GT(inView, 0) << "nobody who speaks stood in the garden at " << screen.x << "x" << screen.y;
        driver.Settle(5);
    }
}

// Wherever a scene's camera comes to rest, with a chat or without, nobody whom it shows stands cut by the edge of the
// screen: on a phone of 9:16, a narrower one and a tablet.
TEST_P(EachScene, ShowsNobodyCutByTheEdgeWhereItsCameraRests) {
    // None in a room, where a scene plays everyone with figures of its own.
    const auto* people = Game().scene.GetComponentInChildren<CharactersContainer>();
    // Everyone shown, by name, with where they stand and the box drawn. Injury is left out: its ladder is
    // taller than any view.
    const auto cast = [&] {
        std::map<std::string, std::pair<Vec2, Rect>> boxes;
        const auto take = [&](const Figure* figure, const std::string& name) {
            if (figure && figure->GetNode().IsActiveInHierarchy() && !IsOnScreenCanvas(figure->GetNode()))
                boxes[name] = {Vec2(figure->GetNode().Position()), figure->WorldBounds()};
        };
        for (const CharactersName name : EnumValues<CharactersName>()) {
            const AICharacter2DControl* one = people ? people->FindCreated(name) : nullptr;
            if (one && one->IsActiveSelf()) take(one->GetNode().GetComponentInChildren<Figure>(), EnumName(name));
        }
        for (const char* standIn : {"Hug", "Zezez", "Dog"}) take(StandIn(standIn), standIn);
        return boxes;
    };
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        const CommandPtr run = Start(GetParam().name);
        Rect last;
        std::map<std::string, std::pair<Vec2, Rect>> before;
        int stillFor = 0;
        for (int step = 0; step < 180 && !run->IsComplete(); ++step) {
            driver.Wait(0.5);
            const Rect view = Game().camera->Camera().WorldRect();
            stillFor = view.min == last.min && view.max == last.max ? stillFor + 1 : 0;
            last = view;
            const auto now = cast();
            // Where the camera has rested for a second, and not behind a fade or a picture that covers the garden;
            // of those who stand still there, as one walking in or out of the picture is seen in part.
            if (stillFor >= 2 && !driver.FindVisible("FadeImage") && !driver.FindVisible("Picture")) {
                for (const auto& [name, stand] : now) {
                    const auto& [feet, box] = stand;
                    const auto earlier = before.find(name);
                    if (earlier == before.end() || earlier->second.first != feet || view.Intersection(box).IsEmpty())
                        continue;
                    EXPECT_TRUE(view.Contains(box.min + 0.05f) && view.Contains(box.max - 0.05f))
                        << name << " is cut by the edge at " << screen.x << "x" << screen.y << " after " << step / 2.f
                        << " s";
                }
            }
            before = now;
            if (step % 4 == 3) {
                for (const char* button : {"ChatContinueButton", "DoItButton", "Answer"}) {
                    if (driver.FindVisible(button)) driver.Tap(button);
                }
                if (driver.FindVisible("ShowNextBlockButton")) TapChatArea(driver);
            }
        }
        ASSERT_TRUE(run->IsComplete()) << screen.x << "x" << screen.y;
        driver.Settle(5);
    }
}

INSTANTIATE_TEST_SUITE_P(Story, EachScene, testing::ValuesIn(kScenes),
                         [](const auto& info) { return info.param.name; });

// A picture that stands for the garden, at the door or on the terrace, leaves none of the garden showing around it,
// and shows its people whole: it fills the screen at 9:16, on a tablet, and on a narrower phone of 9:20, whose extra
// height shows more of the picture above and below rather than bands.
TEST_F(Scenes, APictureThatCoversTheGardenFillsEveryShapeOfScreenAndShowsItsPeopleWhole) {
    // The people of a picture, by the bone at their feet, and how far each reaches to either side, in the picture's
    // own units (it is made 1440 wide).
    const std::map<std::string, std::vector<std::pair<std::string, float>>> people = {
        {"JacquelineArrival", {{"root", 200}}},
        {"SheriffArrival", {{"root", 200}}},
        {"Coffee", {{"maya", 200}, {"alex", 200}}},
    };
    for (const auto& [name, cast] : people) {
        for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
            Screen::Resize(screen);
            const CommandPtr run = Start(name);
            Figure* picture = nullptr;
            ASSERT_TRUE(driver.WaitUntil(
                [&] {
                    for (Figure* figure : Game().scene.GetComponentsInChildren<Figure>()) {
                        const Node& node = figure->GetNode();
                        if (node.Name() == "Picture" && node.Parent()->Name() == name && node.IsActiveInHierarchy())
                            picture = figure;
                    }
                    return picture != nullptr;
                },
                10))
                << name;
            driver.Wait(1);
            const std::string at = Format("{0} at {1}x{2}", name, screen.x, screen.y);
            const Node& bands = *picture->GetNode().Parent()->Find("Bands");
            ASSERT_TRUE(bands.IsActiveInHierarchy()) << at;
            const Rect behind = WorldToScreenFor(bands).Apply(bands.WorldRect());
            EXPECT_TRUE(behind.Contains(Vec2(0.5f)) && behind.Contains(Vec2(screen) - 0.5f)) << at;
            const Rect drawn = WorldToScreenFor(picture->GetNode()).Apply(picture->WorldBounds());
            EXPECT_TRUE(drawn.min.x <= 0.5f && drawn.max.x >= screen.x - 0.5f) << at;
            EXPECT_TRUE(drawn.min.y <= 0.5f && drawn.max.y >= screen.y - 0.5f) << at;
            const float pixelsPerUnit = drawn.Width() / 1440;
            for (const auto& [bone, reach] : cast) {
                const float x = WorldToScreenFor(picture->GetNode()).Apply(picture->BonePosition(bone)).x;
                EXPECT_GE(x - reach * pixelsPerUnit, 0) << bone << " of " << at;
                EXPECT_LE(x + reach * pixelsPerUnit, screen.x) << bone << " of " << at;
            }
            PressSkip();
            ASSERT_TRUE(Finishes(run, 6)) << name;
            driver.Settle(5);
        }
    }
}

// A picture that covers the garden comes and goes, with its bands, only while the screen is white: never over the
// garden in plain view, and never while the fade lies over it half clear, which turns the fade's white grey.
TEST_F(Scenes, APictureThatCoversTheGardenComesAndGoesWhileTheScreenIsWhite) {
    const auto whiteness = [this] {
        const Node* fade = driver.FindVisible("FadeImage");
        return fade ? fade->GetComponent<Image>()->Alpha() : 0.f;
    };
    for (const char* name :
         {"GuestArrival", "JosephArrival", "JacquelineArrival", "SheriffArrival", "GardenerArrival", "Coffee"}) {
        const CommandPtr run = Start(name);
        bool shown = false;
        float wasWhite = 0;
        int changes = 0;
        for (int frame = 0; frame < 90 * 30 && !run->IsComplete(); ++frame) {
            driver.Wait(1.0 / 30);
            const bool nowShown = driver.FindVisible("Bands") != nullptr;
            const float white = whiteness();
            if (nowShown != shown) {
                ++changes;
                EXPECT_GE(std::max(wasWhite, white), 0.9f)
                    << name << ": the picture " << (nowShown ? "came" : "went") << " at " << frame / 30.f << " s";
            }
            shown = nowShown;
            wasWhite = white;
            if (frame % 30 == 29) {
                for (const char* button : {"ChatContinueButton", "DoItButton", "Answer"}) {
                    if (driver.FindVisible(button)) driver.Tap(button);
                }
                if (driver.FindVisible("ShowNextBlockButton")) TapChatArea(driver);
            }
        }
        ASSERT_TRUE(run->IsComplete()) << name;
        EXPECT_EQ(changes, 2) << name;
        driver.Settle(5);
    }
}

// Over a picture that covers the garden, no bubble, portrait or answer of its chat rises over the faces or bodies of
// its people, down to their waists, however many lines the chat has shown: on a phone of 9:16, a narrower one and a
// tablet.
TEST_F(Scenes, TheChatOverAPictureKeepsBelowTheWaistsOfItsPeople) {
    // Each picture, by its path in the scene, and the bones at its people's waists.
    const std::map<std::string, std::pair<std::string, std::vector<std::string>>> pictures = {
        {"GuestArrival", {"Door/Picture", {"hips"}}}, {"JosephArrival", {"Door/Picture", {"hips"}}},
        {"JacquelineArrival", {"Picture", {"hips"}}}, {"SheriffArrival", {"Picture", {"hips"}}},
        {"GardenerArrival", {"Picture", {"hips"}}},   {"Coffee", {"Picture", {"mayaHips", "alexHips"}}},
    };
    // The longest lines are those of the languages that take the most words.
    for (const char* language : {"English", "German", "Russian"}) {
        Game().language->SetLanguage(language);
        for (const auto& [name, picture] : pictures) {
            const auto& [path, waists] = picture;
            for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
                Screen::Resize(screen);
                const std::string at = Format("{0} in {1} at {2}x{3}", name, language, screen.x, screen.y);
                const CommandPtr run = Start(name);
                int looks = 0;
                for (int second = 0; second < 120 && !run->IsComplete(); ++second) {
                    driver.Wait(1);
                    const Node* column = driver.FindVisible("Column");
                    const Node* scene = driver.FindVisible(name);
                    if (column && scene) {
                        const Figure& figure = scene->Require<Figure>(path);
                        // Screen heights run up from the foot.
                        float waist = static_cast<float>(screen.y);
                        for (const std::string& bone : waists)
                            waist =
                                std::min(waist, WorldToScreenFor(figure.GetNode()).Apply(figure.BonePosition(bone)).y);
                        for (const Node* block : column->Require("Content").Children()) {
                            if (!block->IsActiveSelf()) continue;
                            float top = ScreenRect(*block).max.y;
                            for (const char* part : {"Speak", "Speaker"}) {
                                if (const Node* node = block->Find(part); node && node->IsActiveInHierarchy())
                                    top = std::max(top, ScreenRect(*node).max.y);
                            }
                            ++looks;
                            EXPECT_LE(top, waist + 2) << block->Name() << " of " << at << " after " << second
                                                      << " s reaches up to " << top << ", the waist at " << waist;
                        }
                    }
                    for (const char* button : {"ChatContinueButton", "DoItButton", "Answer"}) {
                        if (driver.FindVisible(button)) driver.Tap(button);
                    }
                    if (driver.FindVisible("ShowNextBlockButton")) TapChatArea(driver);
                }
                ASSERT_TRUE(run->IsComplete()) << at;
                EXPECT_GT(looks, 4) << at;
                driver.Settle(5);
            }
        }
    }
    Game().language->SetLanguage("English");
}

// Grandpa's fall leaves the ladder lying beside him while the chat asks what he was doing up it: the garden's look-up
// of what the chat speaks of finds it there, and the camera shows it whole, on every shape of screen.
TEST_F(Scenes, TheFallenLadderLiesInTheShotWhileTheChatSpeaksOfIt) {
    const auto& world = *Game().scene.GetComponentInChildren<WorldController>();
    const std::string ladder = Game()
                                   .scene.GetComponentInChildren<FixedDecorItem>()
                                   ->GetNode()
                                   .GetComponent<SpriteRenderer>()
                                   ->GetSprite()
                                   .Name();
    const auto fallen = [this]() -> const Figure* {
        for (const Figure* figure : Game().scene.GetComponentsInChildren<Figure>()) {
            if (figure->GetNode().Name() == "Injury" && figure->GetNode().IsActiveInHierarchy()) return figure;
        }
        return nullptr;
    };
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        const std::string at = Format("at {0}x{1}", screen.x, screen.y);
        const CommandPtr run = Start("SteveInjure");
        ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindVisible("Column") != nullptr; }, 20)) << at;
        // The camera takes a second to get there.
        driver.Wait(1.5);
        const Figure* fall = fallen();
        ASSERT_TRUE(fall) << at;
        const std::optional<Rect> lying = fall->WorldBoundsOfPicture(ladder);
        ASSERT_TRUE(lying) << "no ladder drawn " << at;
        const std::optional<Rect> subject = world.FindSubject("Ladder");
        ASSERT_TRUE(subject) << at;
        EXPECT_EQ(subject->min, lying->min) << at;
        EXPECT_EQ(subject->max, lying->max) << at;
        const Rect view = Game().camera->Camera().WorldRect();
        EXPECT_TRUE(view.Contains(lying->min) && view.Contains(lying->max)) << at;
        driver.Tap("ChatSkipButton");
        for (int second = 0; second < 10 && !run->IsComplete(); ++second) {
            driver.Wait(1);
            if (driver.FindVisible("ChatContinueButton")) driver.Tap("ChatContinueButton");
        }
        ASSERT_TRUE(run->IsComplete()) << at;
        EXPECT_FALSE(fallen()) << at;
        driver.Settle(5);
    }
}

// A room's view stands still for a chat: where the chat speaks of a thing of the room, a decor or a piece of its
// scenery, its bubbles keep below it, or below its middle where it stands lower than the newest bubble, older ones
// giving way, on every shape of screen.
TEST_F(Scenes, ARoomsChatLeavesWhatItSpeaksOfClearOfItsBubbles) {
    using enum MetaSceneZoneName;
    const std::tuple<MetaSceneZoneName, std::string, std::string> chats[] = {
        {Room1, "Block10_1", "Carving"},           {Room1, "Block11_1", "Room1Window"},
        {Room1, "Block14_1", "Room1Bed"},          {Room1, "Block36_1", "Room1Table"},
        {Reception, "Block21_1", "ReceptionDesk"}, {Reception, "Block22_1", "ReceptionWardrobe"},
        {Reception, "Block23_1", "ReceptionKeys"}, {Reception, "Block32_1", "ReceptionSofa"},
        {Reception, "Block33_1", "ReceptionLamp"}, {Room2, "Block53_1", "Room2Presents"},
        {Room2, "Block54_1", "Room2Bed"},
    };
    for (const auto& [room, chat, decor] : chats) {
        const DecorPackPtr pack = Game().metaSceneData->FindDecorInformationPack(decor);
        if (!pack) continue;
        pack->MetaSceneZoneItemData->IsAvailable = true;
        pack->MetaSceneZoneItemData->ItemVariation = MetaSceneZoneItemVariation::First;
    }
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        for (const auto& [room, chat, decor] : chats) {
            const std::string at = Format("{0} at {1}x{2}", chat, screen.x, screen.y);
            // By the garden, as a player goes from room to room.
            ASSERT_TRUE(Finishes(StartFlow(Game().locations->GetLocationChangeCommand(
                                     std::make_shared<MetaLocationData>(GameLocation::Meta, nullptr))),
                                 20))
                << at;
            driver.Settle();
            EnterRoom(room);
            const CommandPtr run = StartFlow(Game().chat->GetChatCommand({chat}));
            ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindVisible("Column") != nullptr; }, 10)) << at;
            for (int line = 0; line < 8 && !driver.FindVisible("ChatContinueButton"); ++line) {
                driver.Wait(1);
                const auto* room = Game().scene.GetComponentInChildren<RoomController>();
                const std::optional<Rect> drawn = room->FindSubject(decor);
                ASSERT_TRUE(drawn) << at;
                const Rect subject = Platform::Camera::MainView().Apply(*drawn);
                // The newest bubble rests at the column's foot, however tall: only a move of the view could lower it.
                const Node& column = *driver.FindVisible("Column");
                const float foot = column.GetComponentInParent<ChatContainerItem>()->GetColumnFoot();
                for (const Node* block : column.Require("Content").Children()) {
                    if (!block->IsActiveSelf()) continue;
                    const Rect bubble = ScreenRect(*block);
                    if (bubble.min.y <= foot + 1 && bubble.Height() > subject.Center().y - foot) continue;
                    EXPECT_LE(bubble.max.y, subject.Center().y)
                        << at << ", line " << line + 1 << ": a bubble reaches " << bubble.max.y
                        << " over the middle at " << subject.Center().y;
                }
                TapChatArea(driver);
            }
            driver.Wait(1);
            if (driver.FindVisible("ChatContinueButton")) driver.Tap("ChatContinueButton");
            ASSERT_TRUE(Finishes(run, 5)) << at;
        }
    }
}

// The story opens on the road where the taxi stops: the camera cuts there, with no pass over the garden on the way.
TEST_F(Scenes, TheOpeningCutsToTheRoadWhereTheTaxiStops) {
    const auto looksAt = [this] { return Game().camera->Camera().WorldRect().Center(); };
    const Vec2 before = looksAt();
    const CommandPtr run = Start("ZezezArrival");
    std::vector<Vec2> seen;
    for (int frame = 0; frame < 45; ++frame) {
        driver.Wait(1.0 / 30);
        seen.push_back(looksAt());
    }
    const Vec2 road = seen.back();
    EXPECT_GT(glm::distance(before, road), 1) << "the garden's shot is not the road's";
    for (size_t frame = 0; frame < seen.size(); ++frame) {
        EXPECT_LT(std::min(glm::distance(seen[frame], before), glm::distance(seen[frame], road)), 0.05f)
            << "frame " << frame << " lies between the garden's shot and the road's";
    }
    PressSkip();
    ASSERT_TRUE(Finishes(run, 6));
}

TEST_F(Scenes, ASkipDuringTheWalkFromTheTaxiDoesNotWaitForIt) {
    for (const auto& [scene, who, point] : {std::tuple{"ZezezArrival", Zezez, "12"}, {"GuestArrival", Robber, "7"}}) {
        const CommandPtr run = Start(scene);
        ASSERT_TRUE(driver.WaitUntil([&] { return DistanceTo(who, "5") < 0.1f; }));
        ASSERT_TRUE(driver.WaitUntil([&] { return DistanceTo(who, "5") > 1; }));
        PressSkip();
        EXPECT_LT(DistanceTo(who, point), 0.05f) << scene;
        ASSERT_TRUE(Finishes(run, 4));
        EXPECT_FALSE(driver.ShowsText("Two days."));
    }
}

TEST_F(Scenes, TheTaxiDrivesUpInFourSeconds) {
    const CommandPtr run = Start("ZezezArrival");
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindVisible("StorySkipButton"); }, 5));
    const Node& taxi = Game().scene.Require("ZezezArrival/Taxi");
    EXPECT_LT(glm::distance(Vec2(taxi.Position()), Vec2(-3.35f, -18)), 0.2f);
    driver.Wait(3.8);
    EXPECT_GT(glm::distance(Vec2(taxi.Position()), Vec2(-20.5f, -8.2f)), 0.01f);
    driver.Wait(0.25);
    EXPECT_LT(glm::distance(Vec2(taxi.Position()), Vec2(-20.5f, -8.2f)), 0.01f);
    PressSkip();
    EXPECT_TRUE(Finishes(run, 4));
}

// Where the taxi stops, its sign and the house's name board by the gate stand whole on the screen beside it: on a
// phone of 9:16, a narrower one and a tablet.
TEST_F(Scenes, TheTaxiStopsInViewOfItsSignAndTheNameBoardOnEveryShapeOfScreen) {
    const auto sprite = [this](const std::string& name) -> const SpriteRenderer* {
        for (const SpriteRenderer* one : Game().scene.GetComponentsInChildren<SpriteRenderer>()) {
            if (one->GetNode().Name() == name && one->GetNode().IsActiveInHierarchy()) return one;
        }
        return nullptr;
    };
    const Node& board = Ref(Game().metaSceneBridge->GetMetaSceneDecorBaseItem("NameBoard"))->GetNode();
    const std::vector<std::pair<std::string, const SpriteRenderer*>> signs = {
        {"TaxiStop1", sprite("TaxiStop1")}, {"NameBoard", board.GetComponentInChildren<SpriteRenderer>()}};
    for (const auto& [name, sign] : signs) ASSERT_TRUE(sign) << name;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        const CommandPtr run = Start("ZezezArrival");
        const Node& taxi = Game().scene.Require("ZezezArrival/Taxi");
        ASSERT_TRUE(
            driver.WaitUntil([&] { return glm::distance(Vec2(taxi.Position()), Vec2(-20.5f, -8.2f)) < 0.01f; }, 8));
        const Rect view = Game().camera->Camera().WorldRect();
        for (const auto& [name, sign] : signs) {
            const Rect box = sign->WorldBounds();
            EXPECT_TRUE(view.Contains(box.min) && view.Contains(box.max))
                << name << " at " << screen.x << "x" << screen.y;
        }
        PressSkip();
        ASSERT_TRUE(Finishes(run, 4));
        driver.Settle(5);
    }
}

// Those who wait at the gate for the guest's taxi, as Grandpa and Maya do after the lamp post, stand whole in view
// with the stop's sign once the taxi has stopped: the view that the camera moves to for those it would cut may cut
// another, and the sign is no figure.
TEST_F(Scenes, ThoseWhoWaitAtTheGateForTheTaxiStandWholeWithItsSign) {
    const SpriteRenderer* sign = nullptr;
    for (const SpriteRenderer* one : Game().scene.GetComponentsInChildren<SpriteRenderer>()) {
        if (one->GetNode().Name() == "TaxiStop1") sign = one;
    }
    ASSERT_TRUE(sign);
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        Character(Grandpa).TeleportToPosition({-17.1f, -7.6f, 0});
        Character(Zezez).TeleportToPosition({-16.2f, -7.6f, 0});
        const CommandPtr run = Start("GuestArrival");
        const Node& taxi = Game().scene.Require("GuestArrival/Taxi");
        ASSERT_TRUE(
            driver.WaitUntil([&] { return glm::distance(Vec2(taxi.Position()), Vec2(-20.5f, -8.2f)) < 0.01f; }, 8));
        const Rect view = Game().camera->Camera().WorldRect();
        const std::string at = Format("{0}x{1}", screen.x, screen.y);
        EXPECT_TRUE(view.Contains(sign->WorldBounds().min) && view.Contains(sign->WorldBounds().max)) << at;
        for (const CharactersName name : {Grandpa, Zezez}) {
            const Rect box = Character(name).GetNode().GetComponentInChildren<Figure>()->WorldBounds();
            EXPECT_TRUE(view.Contains(box.min + 0.05f) && view.Contains(box.max - 0.05f))
                << EnumName(name) << " at " << at;
        }
        PressSkip();
        ASSERT_TRUE(Finishes(run, 4));
        driver.Settle(5);
    }
}

TEST_F(Scenes, TheGardenerCannotBeSkippedOnceHeIsAtTheDoor) {
    const CommandPtr run = Start("GardenerArrival");
    const Node& door = Game().scene.Require("GardenerArrival");
    ASSERT_TRUE(driver.WaitUntil([&door] { return door.IsActiveSelf(); }, 10));
    for (int second = 0; second < 60 && !run->IsComplete(); ++second) {
        EXPECT_FALSE(driver.FindVisible("StorySkipButton")) << second;
        driver.Wait(1);
        if (driver.FindVisible("ChatContinueButton")) driver.Tap("ChatContinueButton");
        if (driver.FindVisible("ShowNextBlockButton")) TapChatArea(driver);
    }
    EXPECT_TRUE(run->IsComplete());
}

TEST_F(Scenes, LeavingTheGardenEndsASceneAndGivesTheScreenBack) {
    for (const auto& [scene, seconds] :
         {std::pair{"ZezezArrival", 9.0}, {"JosephArrival", 11.5}, {"DogRunning", 4.0}}) {
        const CommandPtr run = Start(scene);
        driver.Wait(seconds);
        StartFlow(Game().locations->GetLocationChangeCommand(
            std::make_shared<GameLocationData>(GameLocation::MergeCoreGame)));
        ASSERT_TRUE(Finishes(run, 20)) << scene;
        ExpectClearScreen();
        EXPECT_THAT(StartedChats(), testing::IsEmpty());
        StartFlow(Game().locations->GetLocationChangeCommand(std::make_shared<GameLocationData>(GameLocation::Meta)));
        driver.Wait(1);
        driver.Settle();
    }
}

TEST_F(Scenes, ANameThatTheLocationLacksIsLoggedAndPassedOver) {
    const auto play = [this](const std::string& name) {
        EXPECT_TRUE(StartFlow(Game().animationScenes->GetRemoteCommand(name))->IsComplete());
        ExpectError("Cannot find animation with name " + name);
    };
    play("coffee");
    play("WeirdNoise");
    StartFlow(
        Game().locations->GetLocationChangeCommand(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame)));
    driver.Wait(5);
    play("Coffee");
}

}  // namespace
}  // namespace Tidewater
