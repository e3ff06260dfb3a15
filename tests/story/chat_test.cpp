#include <map>

#include "core/analytics/analytics.h"
#include "core/localization/language_manager.h"
#include "locations/location_change_manager.h"
#include "meta/data/meta_scene_data_manager.h"
#include "meta/scene/world_controller.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_container_item.h"
#include "story/story_test.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class ChatTest : public StoryTest {
protected:
    // Starts the first of them.
    CommandPtr Play(const std::vector<ChatData>& chats) {
        Sheet<ChatServerDataContainer>().SetData(chats);
        const CommandPtr command = StartFlow(Game().chat->GetChatCommand({chats.front().Id}));
        driver.Wait(1);
        return command;
    }
    static ChatBlockData Question(std::string command) {
        return {.BlockType = BlockType::Button,
                .BlockData = ToJsonText(ChatButtonBlockData{{{"Block0_1_2", {"46A63F"}, std::move(command)}}})};
    }
    static ChatBlockData Question(ChatBlockCommandType type, std::string id) {
        return Question(
            ToJsonText(ChatButtonRemoteCommandData{.CommandData = ToJsonText(ChatBlockRemoteCommandData{type, id})}));
    }
    void Answer() {
        const Node& newest = *driver.FindVisible("Column")->Require("Content").Children().back();
        driver.Tap(ScreenPosition(newest.Require("Answer")));
        driver.Wait(1.5);
    }
    std::vector<std::string> Saved() {
        std::vector<std::string> records;
        for (const ChatItemData& record : Game().chatData->Data().CompletedChatsData) {
            records.push_back(record.Id + ":" + std::to_string(record.SeenBlocksCount));
        }
        return records;
    }
};

TEST_F(ChatTest, CountsWhatWasReadAndReportsTheRest) {
    const CommandPtr read = Play({Lines("a", 5), Lines("b", 10)});
    TapChat(5);
    EXPECT_FALSE(read->IsComplete());
    CloseChat();
    EXPECT_TRUE(read->IsComplete());

    for (const int taps : {0, 3}) {
        Play({Lines("b", 10), Lines("a", 5)});
        TapChat(taps);
        driver.TakeEvents();
        driver.Tap("ChatSkipButton");
        CloseChat();
    }
    const std::vector<AnalyticsEvent> events = driver.TakeEvents();
    const auto completed = std::ranges::find(events, "dialog completed", &AnalyticsEvent::name);
    ASSERT_NE(completed, events.end());
    EXPECT_EQ(std::get<float>(completed->parameters.Find("read rate")->value), 40);
    EXPECT_EQ(std::get<float>(completed->parameters.Find("read rate lifetime")->value), 36);

    RestartGame();
    EXPECT_THAT(Saved(), ElementsAre("a:5", "b:0", "b:4"));
}

TEST_F(ChatTest, PromisesATapOnlyWhereOneShowsMore) {
    const CommandPtr read = Play({Lines("a", 3)});
    for (int line = 1; line < 3; ++line) {
        EXPECT_TRUE(driver.FindVisible("TapHint")) << line;
        EXPECT_FALSE(driver.FindVisible("ChatContinueButton")) << line;
        TapChat();
    }
    EXPECT_FALSE(driver.FindVisible("TapHint")) << "the last line";
    TapChat();
    EXPECT_TRUE(driver.FindVisible("ChatContinueButton"));
    EXPECT_FALSE(driver.FindVisible("TapHint"));
    CloseChat();
    EXPECT_TRUE(read->IsComplete());
}

TEST_F(ChatTest, AnAnswerAppendsItsChatOrFollowsWithIt) {
    const CommandPtr story = Play({
        {"first", {{Line(), Question(ChatBlockCommandType::AddBlock, "added")}}},
        {"added", {{Line(), Question(ChatBlockCommandType::StartNewBlock, "fresh")}}},
        Lines("fresh", 3),
    });
    driver.Tap("ChatSkipButton");
    driver.Wait(1);
    ASSERT_FALSE(driver.FindVisible("Answer")) << "a question cannot be skipped";
    TapChat();
    Answer();
    TapChat();
    Answer();
    EXPECT_THAT(Saved(), ElementsAre("added:2"));
    EXPECT_FALSE(story->IsComplete());
    TapChat(3);
    CloseChat();
    EXPECT_THAT(Saved(), ElementsAre("added:2", "fresh:3"));
    EXPECT_TRUE(story->IsComplete());
}

TEST_F(ChatTest, AnAnsweredQuestionKeepsOnlyTheAnswerGiven) {
    const std::string added = ToJsonText(ChatButtonRemoteCommandData{
        .CommandData = ToJsonText(ChatBlockRemoteCommandData{ChatBlockCommandType::AddBlock, "added"})});
    const ChatBlockData question{
        .BlockType = BlockType::Button,
        .BlockData =
            ToJsonText(ChatButtonBlockData{{{"Block0_1_2", {"46A63F"}, added}, {"Block0_1_3", {"3F7FA6"}, added}}})};
    Play({{"first", {{Line(), question}}}, Lines("added", 2)});
    TapChat();
    const Node& block = *driver.FindVisible("Column")->Require("Content").Children().back();
    std::vector<const Node*> answers;
    for (const Node* child : block.Require("BlockContainer").Children())
        if (child->IsActiveSelf()) answers.push_back(child);
    ASSERT_EQ(answers.size(), 2u);
    const float asked = block.Size().y;
    driver.Tap(ScreenPosition(*answers[1]));
    driver.Wait(1.5);
    TapChat();
    EXPECT_TRUE(answers[1]->IsActiveInHierarchy()) << "the answer given stays as said";
    EXPECT_FALSE(answers[1]->Require<Button>().IsInteractable());
    EXPECT_FALSE(answers[0]->IsActiveInHierarchy()) << "the answer not taken leaves the column";
    EXPECT_LT(block.Size().y, asked - answers[0]->Size().y / 2) << "and takes its room with it";
    TapChat();
    CloseChat();
}

TEST_F(ChatTest, AnAnswerThatLeadsNowhereGoesOn) {
    const CommandPtr story = Play({{"a", {{Question(ChatBlockCommandType::AddBlock, "missing"), Question("")}}}});
    Answer();
    EXPECT_EQ(Logged("Data is not contain data with ID missing"), 1);
    Answer();
    ExpectError("ChatButtonRemoteCommandData deserialize");
    CloseChat();
    EXPECT_TRUE(story->IsComplete());
}

TEST_F(ChatTest, LeavesOutWhatCannotBeShown) {
    const std::vector<ChatBlockData> broken = {{.BlockData = "{"},
                                               {.BlockType = BlockType::AddTask, .BlockData = R"({"TaskId":"none"})"},
                                               {.BlockType = BlockType(9)}};
    EXPECT_TRUE(Play({{"a", {broken}}})->IsComplete());
    ExpectError("is left out");
    ExpectError("has nothing to show");
    driver.TakeEvents();
    EXPECT_TRUE(Play({{"empty", {}}})->IsComplete());
    ExpectError("has nothing to show");
    const std::vector<AnalyticsEvent> events = driver.TakeEvents();
    const auto completed = std::ranges::find(events, "dialog completed", &AnalyticsEvent::name);
    ASSERT_NE(completed, events.end());
    EXPECT_EQ(std::get<float>(completed->parameters.Find("read rate")->value), 100) << "nothing was skipped";

    const CommandPtr call = Play({{"b", {{Line(CharactersName::None)}, {{.CharactersName = CharactersName::Zezez}}}}});
    ExpectError("No visual data for None");
    ExpectError("lacks a caller");
    TapChat();
    CloseChat();
    EXPECT_TRUE(call->IsComplete());
}

TEST_F(ChatTest, APictureBringsTheNextBlockAndATaskCardClosesTheChat) {
    const CommandPtr story = Play({{"a",
                                    {{{.BlockType = BlockType::Image, .BlockData = R"({"ImageName":"Postcard"})"},
                                      {.BlockType = BlockType::AddTask, .BlockData = R"({"TaskId":"1"})"}}}}});
    driver.Wait(1);
    driver.Tap("DoItButton");
    driver.Wait(0.7);
    EXPECT_TRUE(story->IsComplete());
    EXPECT_TRUE(driver.FindVisible("FlyingTask"));
    driver.Wait(0.6);
    EXPECT_FALSE(driver.FindVisible("FlyingTask"));
}

TEST_F(ChatTest, TurnsTheSpeakersToEachOtherAndLiftsTheCallersPhone) {
    using enum CharactersName;
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    const auto figure = [&](CharactersName name) {
        return people.GetCharacter(name)->GetNode().GetComponentInChildren<Figure>();
    };
    const Vec3 spot = people.GetCharacter(Grandpa)->Position();
    for (const auto& [name, x] : {std::pair{Grandpa, 0.f}, {Zezez, 1.f}, {Vincent, -1.f}}) {
        people.GetCharacter(name)->SetVisibility(true);
        people.GetCharacter(name)->TeleportToPosition(spot + Vec3(x, 0, 0));
    }
    driver.Wait(1);

    Play({{"a", {{Line(Grandpa), Line(Courtney), Line(Vincent), Line(Zezez)}}}});
    driver.Wait(0.5);
    for (const auto& [name, facesRight] : {std::pair{Vincent, true}, {Grandpa, false}, {Zezez, false}}) {
        EXPECT_EQ(figure(name)->GetNode().WorldScale().x > 0, facesRight) << EnumName(name);
    }
    EXPECT_NEAR(ScreenPosition(people.GetCharacter(Zezez)->GetNode()).x, Screen::Width() / 2, 5)
        << "the main character";
    driver.Tap("ChatSkipButton");
    CloseChat();

    Play({{"b", {{Line()}, {{.CharactersName = Courtney}, {.CharactersName = Zezez}}}}});
    driver.Wait(2.5);
    EXPECT_EQ(figure(Zezez)->CurrentClip(), "phone_call_loop");
    TapChat();
    CloseChat();
    EXPECT_EQ(figure(Zezez)->CurrentClip(), "phone_call_end");
}

// Laid out as a phone of 9:16 shows them, they stay whole on a narrower screen and on a tablet.
TEST_F(ChatTest, KeepsEveryoneWhoSpeaksInViewOnEveryShapeOfScreen) {
    using enum CharactersName;
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    const Vec3 spot = people.GetCharacter(Grandpa)->Position();
    for (const auto& [name, x] : {std::pair{Grandpa, 5.f}, {Zezez, 0.f}, {Vincent, -5.f}}) {
        people.GetCharacter(name)->SetVisibility(true);
        people.GetCharacter(name)->TeleportToPosition(spot + Vec3(x, 0, 0));
    }
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        StartFlow(Game().camera->FocusOnDefaultCenter(0));
        driver.Wait(1);
        Play({{"wide" + std::to_string(++round), {{Line(Zezez), Line(Grandpa), Line(Vincent)}}}});
        driver.Wait(1.5);
        const Rect view = Game().camera->Camera().WorldRect();
        for (const CharactersName name : {Grandpa, Zezez, Vincent}) {
            const Rect figure = people.GetCharacter(name)->GetNode().GetComponentInChildren<Figure>()->WorldBounds();
            EXPECT_TRUE(view.Contains(figure.min) && view.Contains(figure.max))
                << EnumName(name) << " at " << screen.x << "x" << screen.y;
        }
        driver.Tap("ChatSkipButton");
        CloseChat();
    }
}

// As the painted house's chat stands them: one at her place by the house's left corner, two on the far side of its
// door with a third who says nothing between them, and the camera where the story last looked, on the house. Everyone
// who speaks stands whole on the screen, with room above the head, and clear above the chat's bubbles and portraits,
// all four of them shown, on a phone of 9:16, a narrower one and a tablet.
TEST_F(ChatTest, FramesACastSpreadAlongTheHouseWholeAndAboveItsBubbles) {
    using enum CharactersName;
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    const std::vector<std::pair<CharactersName, Vec3>> cast = {{Ashley, {-9.6f, -0.9f, 0}},
                                                               {Grandpa, {-4.1f, -1.1f, 0}},
                                                               {Robber, {-3.4f, -1.0f, 0}},
                                                               {Zezez, {-2.7f, -1.1f, 0}}};
    for (const auto& [name, at] : cast) {
        people.GetCharacter(name)->SetVisibility(true);
        people.GetCharacter(name)->TeleportToPosition(at);
    }
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        StartFlow(Consecutive({Game().storyline->GetStorylineStartCommand(), Game().camera->DOMove({-6.8f, 3, 0}, 0)}));
        driver.Wait(1);
        Play({{"house" + std::to_string(++round), {{Line(Ashley), Line(Grandpa), Line(Zezez), Line(Grandpa)}}}});
        driver.Tap("ChatSkipButton");
        driver.Wait(2);
        const std::string at = Format("{0}x{1}", screen.x, screen.y);
        const Rect view = Game().camera->Camera().WorldRect();
        float stackTop = 0;
        for (const Node* block : driver.FindVisible("Column")->Require("Content").Children()) {
            if (!block->IsActiveSelf()) continue;
            stackTop = std::max(stackTop, ScreenRect(*block).max.y);
            for (const char* part : {"Speak", "Speaker"}) {
                if (const Node* node = block->Find(part); node && node->IsActiveInHierarchy())
                    stackTop = std::max(stackTop, ScreenRect(*node).max.y);
            }
        }
        for (const CharactersName name : {Ashley, Grandpa, Zezez}) {
            const Figure& figure = *people.GetCharacter(name)->GetNode().GetComponentInChildren<Figure>();
            const Rect box = figure.WorldBounds();
            EXPECT_TRUE(view.Contains(box.min) && view.Contains(box.max)) << EnumName(name) << " at " << at;
            // Screen rectangles have y up.
            EXPECT_GE(WorldToScreenFor(figure.GetNode()).Apply(box).min.y, stackTop - 0.5f)
                << EnumName(name) << " stands behind the bubbles at " << at;
            // With room above the head, where the house they speak of shows.
            EXPECT_LE(WorldToScreenFor(figure.GetNode()).Apply(box).max.y, Screen::Height() * 0.95f)
                << EnumName(name) << " stands with the head against the screen's top at " << at;
        }
        CloseChat();
        StartFlow(Game().storyline->GetStorylineEndCommand());
        driver.Wait(1);
    }
}

// A chat about the attic window, spoken by the flower beds twelve units below it, and one about the door beside them:
// once the camera rests, what they speak of stands whole in the shot above the bubbles, with those who speak whole and
// clear of the bubbles, on a phone of 9:16, a narrower one and a tablet; the door, near enough, at the garden's own
// zoom.
TEST_F(ChatTest, KeepsWhatItSpeaksOfInTheShot) {
    using enum CharactersName;
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    for (const auto& [name, at] : {std::pair{Zezez, Vec3(-8.6f, -4.4f, 0)}, {Grandpa, Vec3(-9.6f, -4.5f, 0)}}) {
        people.GetCharacter(name)->SetVisibility(true);
        people.GetCharacter(name)->TeleportToPosition(at);
    }
    const auto* world = Game().scene.GetComponentInChildren<WorldController>();
    // Vincent's sale sign stands at the edge of the door's shot, and a view grows to show a sign whole rather than cut
    // it (the whole story's framing check looks at that): here the view is only to keep to the garden's zoom.
    Game().metaSceneData->GetDecorInformationPack("SaleSign")->MetaSceneZoneItemData->IsVisible = false;
    driver.Wait(1);
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        for (const char* subject : {"WindowLight", "Door"}) {
            Screen::Resize(screen);
            StartFlow(
                Consecutive({Game().storyline->GetStorylineStartCommand(), Game().camera->FocusOnDefaultCenter(0)}));
            driver.Wait(1);
            const float size = Game().camera->Camera().WorldRect().Height();
            ChatData chat{"about" + std::to_string(++round),
                          {{Line(Zezez), Line(Grandpa), Line(Zezez), Line(Grandpa)}}};
            chat.ChatBlockDataArray.Subject = subject;
            Play({chat});
            for (int line = 0; line < 4; ++line) {
                driver.Wait(2);
                const std::string at = Format("{0}x{1}, {2}, line {3}", screen.x, screen.y, subject, line + 1);
                float stackTop = 0;
                for (const Node* block : driver.FindVisible("Column")->Require("Content").Children()) {
                    if (block->IsActiveSelf()) stackTop = std::max(stackTop, ScreenRect(*block).max.y);
                }
                const Rect screenRect{Vec2(0), Vec2(screen)};
                const Rect thing = Platform::Camera::MainView().Apply(*world->FindSubject(subject));
                EXPECT_TRUE(screenRect.Contains(thing.min) && screenRect.Contains(thing.max))
                    << "what they speak of stands out of the shot at " << at;
                EXPECT_GE(thing.min.y, stackTop - 0.5f) << "what they speak of stands behind the bubbles at " << at;
                for (const CharactersName name : {Zezez, Grandpa}) {
                    const Figure& figure = *people.GetCharacter(name)->GetNode().GetComponentInChildren<Figure>();
                    const Rect box = WorldToScreenFor(figure.GetNode()).Apply(figure.WorldBounds());
                    EXPECT_TRUE(screenRect.Contains(box.min) && screenRect.Contains(box.max))
                        << EnumName(name) << " at " << at;
                    EXPECT_GE(box.min.y, stackTop - 0.5f) << EnumName(name) << " stands behind the bubbles at " << at;
                }
                if (std::string_view(subject) == "Door") {
                    EXPECT_NEAR(Game().camera->Camera().WorldRect().Height(), size, size * 0.01f)
                        << "the view widened for what shows beside them at " << at;
                }
                TapChat();
            }
            CloseChat();
            StartFlow(Game().storyline->GetStorylineEndCommand());
            driver.Wait(1);
        }
    }
}

// One who says nothing and stands apart, behind a pair who speak a long chat, whom the view that frames the pair shows
// in part, does not widen that view to take him in, leaving the pair small at its top: the camera frames the pair as
// it would without him.
TEST_F(ChatTest, OneStandingApartDoesNotWidenTheView) {
    using enum CharactersName;
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    const auto bounds = [&](CharactersName name) {
        return people.GetCharacter(name)->GetNode().GetComponentInChildren<Figure>()->WorldBounds();
    };
    for (const auto& [name, at] : {std::pair{Zezez, Vec3(-1.8f, -2, 0)}, {Grandpa, Vec3(-0.6f, -2, 0)}}) {
        people.GetCharacter(name)->SetVisibility(true);
        people.GetCharacter(name)->TeleportToPosition(at);
    }
    const auto frame = [&](const std::string& id) {
        StartFlow(Consecutive({Game().storyline->GetStorylineStartCommand(), Game().camera->DOMove({-1.2f, 0, 0}, 0)}));
        driver.Wait(1);
        std::vector<ChatBlockData> lines;
        for (int i = 0; i < 8; ++i) lines.push_back(Line(i % 2 ? Grandpa : Zezez));
        Play({{id, {lines}}});
        driver.Wait(2);
        const Rect view = Game().camera->Camera().WorldRect();
        driver.Tap("ChatSkipButton");
        CloseChat();
        StartFlow(Game().storyline->GetStorylineEndCommand());
        driver.Wait(1);
        return view;
    };
    const Rect alone = frame("pair");
    people.GetCharacter(Vincent)->SetVisibility(true);
    people.GetCharacter(Vincent)->TeleportToPosition({2.4f, -1.4f, 0});
    driver.Wait(0.5);
    const Rect apart = bounds(Vincent);
    ASSERT_FALSE(alone.Intersection(apart).IsEmpty() || (alone.Contains(apart.min) && alone.Contains(apart.max)))
        << "he stands where the pair's view shows him in part";
    const Rect view = frame("bystander");
    EXPECT_NEAR(view.Width(), alone.Width(), alone.Width() * 0.01f) << "the view widened for one who says nothing";
    for (const CharactersName name : {Zezez, Grandpa}) {
        EXPECT_TRUE(view.Contains(bounds(name).min) && view.Contains(bounds(name).max)) << EnumName(name);
    }
}

// A long chat's first shot stands those who speak over the bubbles of its first lines, not high above an empty half of
// the screen kept for all that it will stack up; once those lines are shown the camera steps up, once and at the same
// size, and the rest stack under them: on a phone of 9:16, a narrower one and a tablet.
TEST_F(ChatTest, ALongChatsFirstShotFramesTheBubblesShownAndStepsUpOnce) {
    using enum CharactersName;
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    for (const auto& [name, at] : {std::pair{Zezez, Vec3(-1.8f, -2, 0)}, {Grandpa, Vec3(-0.6f, -2, 0)}}) {
        people.GetCharacter(name)->SetVisibility(true);
        people.GetCharacter(name)->TeleportToPosition(at);
    }
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        StartFlow(Consecutive({Game().storyline->GetStorylineStartCommand(), Game().camera->DOMove({-1.2f, 0, 0}, 0)}));
        driver.Wait(1);
        std::vector<ChatBlockData> lines;
        for (int i = 0; i < 8; ++i) lines.push_back(Line(i % 2 ? Grandpa : Zezez));
        Play({{"long" + std::to_string(++round), {lines}}});
        std::vector<Rect> views;
        for (int line = 0; line < 8; ++line) {
            driver.Wait(2);
            const std::string at = Format("{0}x{1}, line {2}", screen.x, screen.y, line + 1);
            views.push_back(Game().camera->Camera().WorldRect());
            float stackTop = 0;
            for (const Node* block : driver.FindVisible("Column")->Require("Content").Children()) {
                if (block->IsActiveSelf()) stackTop = std::max(stackTop, ScreenRect(*block).max.y);
            }
            // Screen rectangles have y up.
            float feet = static_cast<float>(screen.y);
            for (const CharactersName name : {Zezez, Grandpa}) {
                const Figure& figure = *people.GetCharacter(name)->GetNode().GetComponentInChildren<Figure>();
                feet = std::min(feet, WorldToScreenFor(figure.GetNode()).Apply(figure.WorldBounds()).min.y);
            }
            EXPECT_GE(feet, stackTop - 0.5f) << "they stand behind the bubbles at " << at;
            if (line == 0)
                EXPECT_LE((feet - stackTop) / screen.y, 0.4f) << "they stand high above the first bubble at " << at;
            TapChat();
        }
        const auto same = [](const Rect& a, const Rect& b) { return glm::distance(a.min, b.min) < 1e-3f; };
        EXPECT_TRUE(same(views[0], views[1])) << "the camera moved at the second line at " << screen.x;
        EXPECT_FALSE(same(views[0], views[2])) << "the camera stayed for the lines to come at " << screen.x;
        for (size_t line = 3; line < views.size(); ++line)
            EXPECT_TRUE(same(views[2], views[line])) << "the camera moved again at line " << line + 1;
        EXPECT_NEAR(views[2].Height(), views[0].Height(), 1e-3f) << "the step zoomed at " << screen.x;
        CloseChat();
        StartFlow(Game().storyline->GetStorylineEndCommand());
        driver.Wait(1);
    }
}

// However many bubbles a chat stacks up, none of them or their portraits passes the top of the screen, nor on a taller
// phone the height that it has on 9:16, read a line at a time or skipped to the end.
TEST_F(ChatTest, TheStackOfBubblesNeverPassesTheTopOfTheScreen) {
    using enum CharactersName;
    std::vector<ChatBlockData> blocks;
    for (int i = 0; i < 9; ++i) {
        blocks.push_back({.CharacterName = std::array{Zezez, Grandpa, Vincent}[i % 3],
                          .BlockData = ToJsonText(ChatTextBlockData{
                              .LocalizationKey = Format("Block0_1_{0}", 2 + i % 3), .EmotionKey = "Happy"})});
    }
    const auto expectAllShownOnScreen = [this](const std::string& when) {
        const Node& content = driver.FindVisible("Column")->Require("Content");
        int shown = 0;
        for (const Node* block : content.Children()) {
            if (!block->IsActiveSelf()) continue;
            ++shown;
            Rect drawn = ScreenRect(*block);
            for (const char* part : {"Speak", "Speaker"}) {
                if (const Node* node = block->Find(part); node && node->IsActiveInHierarchy()) {
                    const Rect box = ScreenRect(*node);
                    drawn = {glm::min(drawn.min, box.min), glm::max(drawn.max, box.max)};
                }
            }
            // Screen rectangles have y up.
            EXPECT_LE(drawn.max.y, Screen::Height() + 0.5f)
                << when << ": a bubble passes the top at " << Screen::Width() << "x" << Screen::Height();
            // A taller phone gives its extra height to the scene above.
            EXPECT_LE(drawn.max.y, Screen::Width() * 16.f / 9 + 0.5f)
                << when << ": the stack is taller than on 9:16 at " << Screen::Width() << "x" << Screen::Height();
        }
        EXPECT_GT(shown, 1) << when;
    };
    int round = 0;
    for (const Vec2i screen : {Vec2i(1080, 1920), Vec2i(1080, 2400), Vec2i(1536, 2048)}) {
        Screen::Resize(screen);
        Play({{"tall" + std::to_string(++round), {blocks}}});
        for (int line = 1; line < 9; ++line) {
            TapChat();
            driver.Wait(0.5);
            expectAllShownOnScreen(Format("after line {0}", line + 1));
        }
        TapChat();
        CloseChat();

        Play({{"skipped" + std::to_string(round), {blocks}}});
        driver.Tap("ChatSkipButton");
        driver.Wait(2);
        expectAllShownOnScreen("skipped");
        CloseChat();
    }
}

// A picture and a long line after it, as the hoard's chat has them: no bubble or portrait comes down over the "Skip"
// pill or the tap hint under the column, read a line at a time, at 9:16, 9:20 and 3:4.
TEST_F(ChatTest, KeepsEveryBubbleAboveTheButtonsUnderTheColumn) {
    const auto line = [](const char* key) {
        return ChatBlockData{.CharacterName = CharactersName::Zezez,
                             .BlockData = ToJsonText(ChatTextBlockData{.LocalizationKey = key, .EmotionKey = "Happy"})};
    };
    const ChatBlockData picture{.BlockType = BlockType::Image, .BlockData = R"({"ImageName":"Hoard"})"};
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)})
        for (const int count : {2, 4}) {
            Screen::Resize(screen);
            std::vector<ChatBlockData> blocks = {picture, line("Block35_1_2"), line("Block35_1_2"), line("Block0_1_2")};
            blocks.resize(count);
            Play({{"hoard" + std::to_string(++round), {blocks}}});
            for (int shown = 2; shown <= count; ++shown) {
                driver.Wait(1);
                for (const Node* block : driver.FindVisible("Column")->Require("Content").Children()) {
                    if (!block->IsActiveSelf()) continue;
                    Rect drawn = ScreenRect(*block);
                    for (const char* part : {"Speak", "Speaker"}) {
                        if (const Node* node = block->Find(part); node && node->IsActiveInHierarchy()) {
                            const Rect box = ScreenRect(*node);
                            drawn = {glm::min(drawn.min, box.min), glm::max(drawn.max, box.max)};
                        }
                    }
                    for (const char* under : {"ChatSkipButton", "TapHint"}) {
                        const Node* button = driver.FindVisible(under);
                        if (!button) continue;
                        // Screen rectangles have y up.
                        EXPECT_GE(drawn.min.y, ScreenRect(*button).max.y - 0.5f)
                            << block->Name() << " over " << under << " with " << shown << " blocks at " << screen.x
                            << "x" << screen.y;
                    }
                }
                if (shown < count) TapChat();
            }
            TapChat();
            CloseChat();
        }
}

// Whoever speaks, the callers' two pictures above a phone call stand apart and whole, at 9:16, 9:20 and 3:4.
TEST_F(ChatTest, TheCallersPicturesNeverOverlap) {
    using enum CharactersName;
    const auto line = [](CharactersName who, DialogUnitItemSide side) {
        ChatBlockData block = Line(who);
        block.Side = side;
        return block;
    };
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        const std::string id = "call" + std::to_string(++round);
        Play({{id,
               {{line(Zezez, DialogUnitItemSide::Left), line(Courtney, DialogUnitItemSide::Right),
                 line(Zezez, DialogUnitItemSide::Left)},
                {{.DialogUnitItemSide = DialogUnitItemSide::Left, .CharactersName = Zezez},
                 {.DialogUnitItemSide = DialogUnitItemSide::Right, .CharactersName = Courtney}}}}});
        const Node& header = *driver.FindVisible("PhoneHeader");
        for (const char* speaker : {"Left", "Right", "Left"}) {
            const Rect left = ScreenRect(header.Require("LeftCaller/Phone"));
            const Rect right = ScreenRect(header.Require("RightCaller/Phone"));
            EXPECT_LE(left.max.x, right.min.x) << id << ", " << speaker << " speaking";
            EXPECT_GE(left.min.x, 0) << id;
            EXPECT_LE(right.max.x, screen.x) << id;
            TapChat();
        }
        CloseChat();
    }
}

// A chat of a line rests at the foot of the screen, within the share of it that the camera leaves for a chat's panel
// below those who speak, so that a short chat covers nobody the shot frames above it: at 9:16, 9:20 and 3:4.
TEST_F(ChatTest, AOneLineChatStaysWithinThePanelsShareOfTheScreen) {
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        Play({Lines("short" + std::to_string(++round), 1)});
        driver.Wait(1);
        int shown = 0;
        for (const Node* block : driver.FindVisible("Column")->Require("Content").Children()) {
            if (!block->IsActiveSelf()) continue;
            ++shown;
            float top = ScreenRect(*block).max.y;
            for (const char* part : {"Speak", "Speaker"}) {
                if (const Node* node = block->Find(part); node && node->IsActiveInHierarchy())
                    top = std::max(top, ScreenRect(*node).max.y);
            }
            // Screen rectangles have y up.
            EXPECT_LE(top, ICameraController::kChatPanelShare * screen.y + 0.5f) << screen.x << "x" << screen.y;
        }
        EXPECT_EQ(shown, 1);
        TapChat();
        CloseChat();
    }
}

// Nothing of the stack is drawn over the skip and tap pills at the screen's foot, while a bubble comes in and pushes
// the others up as much as once it rests, and nothing of it is cut but by the foot it rises from, when read a line at a
// time and when skipped: at 9:16, 9:20 and 3:4.
TEST_F(ChatTest, TheStackKeepsClearOfThePillsAtTheFoot) {
    // Each fault once, at the first frame it is seen.
    std::map<std::string, int> faults;
    const auto lookAtPills = [&](const std::string& when, int frame) {
        const Node* column = driver.FindVisible("Column");
        if (!column) return;
        std::vector<std::pair<const char*, Rect>> pills;
        for (const char* name : {"ChatSkipButton", "TapHint"}) {
            if (const Node* pill = driver.FindVisible(name)) pills.emplace_back(name, ScreenRect(*pill));
        }
        for (const DrawItem& item : BuildDrawList(&column->Require("Content"))) {
            const Node& node = item.drawable->GetNode();
            if (item.alpha < 0.01f) continue;
            const Rect whole = ScreenRect(node);
            Rect drawn = whole;
            if (item.clip) drawn = drawn.Intersection(WorldToScreenFor(node).Apply(*item.clip));
            // Cut only by the foot, as it rises into the column, and by the screen's sides, as it slides in: screen
            // rectangles have y up.
            if (!drawn.IsEmpty() && drawn.max.y < whole.max.y - 1)
                faults.emplace(
                    Format("{0}: {1} cut at {2} px from the foot", when, node.Name(), static_cast<int>(drawn.max.y)),
                    frame);
            for (const auto& [name, pill] : pills) {
                const Rect over = drawn.Intersection(pill);
                if (!drawn.IsEmpty() && over.Width() >= 1 && over.Height() >= 1)
                    faults.emplace(Format("{0}: {1} over the {2}", when, node.Name(), name), frame);
            }
        }
    };
    const std::vector<std::string> keys = {"Block0_1_2", "Block55_1_2", "Block0_1_3", "Block35_1_2"};
    std::vector<ChatBlockData> blocks;
    for (int i = 0; i < 8; ++i) {
        blocks.push_back({.Side = i % 2 == 0 ? DialogUnitItemSide::Right : DialogUnitItemSide::Left,
                          .AppearType = BlockAppearType(i % 3),
                          .CharacterName = i % 2 == 0 ? CharactersName::Zezez : CharactersName::Grandpa,
                          .BlockData = ToJsonText(
                              ChatTextBlockData{.LocalizationKey = keys[i % keys.size()], .EmotionKey = "Happy"})});
    }
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        const std::string shape = Format("{0}x{1}", screen.x, screen.y);
        for (const bool skips : {false, true}) {
            Play({{"lines" + std::to_string(++round), {blocks}}});
            for (size_t line = 1; line <= (skips ? 2 : blocks.size()); ++line) {
                const std::string when =
                    line == 2 && skips ? shape + ", skipped" : Format("{0}, line {1}", shape, line);
                for (int frame = 0; frame < 60; ++frame) {
                    driver.Wait(1.0 / 60);
                    lookAtPills(when, frame);
                }
                if (line == 1 && skips) {
                    driver.Tap("ChatSkipButton");
                } else if (!skips) {
                    TapChatArea(driver);
                }
            }
            CloseChat();
        }
    }
    for (const auto& [fault, frame] : faults) ADD_FAILURE() << fault << ", from frame " << frame;
}

// However long a chat, the bubbles on the screen are its newest lines, in the order they were said, read a line at a
// time: older bubbles give way before newer ones, though the views that show them are reused.
TEST_F(ChatTest, OlderBubblesGiveWayBeforeNewerOnes) {
    const std::vector<std::string> keys = {"Block0_1_2", "Block0_1_3", "Block0_1_4", "Block35_1_2"};
    std::vector<ChatBlockData> blocks;
    std::vector<std::string> said;
    for (const int i : {0, 1, 2, 3, 1, 0, 3, 2, 0, 2}) {
        blocks.push_back(
            {.CharacterName = CharactersName::Zezez,
             .BlockData = ToJsonText(ChatTextBlockData{.LocalizationKey = keys[i], .EmotionKey = "Happy"})});
        said.push_back(Translate("Chat/" + keys[i]));
    }
    Play({{"long", {blocks}}});
    for (size_t shown = 1; shown <= blocks.size(); ++shown) {
        driver.Wait(1);
        std::vector<std::string> texts;
        for (const Node* block : driver.FindVisible("Column")->Require("Content").Children()) {
            if (!block->IsActiveSelf()) continue;
            std::string text = block->Require<Label>("Speak/Line").Text();
            while (!text.empty() && text.back() == ' ') text.pop_back();
            texts.push_back(text);
        }
        ASSERT_FALSE(texts.empty());
        ASSERT_LE(texts.size(), shown);
        EXPECT_EQ(texts, std::vector(said.begin() + static_cast<long>(shown - texts.size()),
                                     said.begin() + static_cast<long>(shown)))
            << "with " << shown << " lines said";
        TapChat();
    }
    CloseChat();
}

// A long call, read a line at a time: its bubbles and portraits rise no higher than the waists of those it frames
// under the callers' cards, so that their faces and bodies stay in view, at 9:16, 9:20 and 3:4.
TEST_F(ChatTest, ALongCallKeepsItsBubblesBelowTheWaistsOfThoseItFrames) {
    using enum CharactersName;
    auto& people = *Game().scene.GetComponentInChildren<CharactersContainer>();
    const Vec3 spot = people.GetCharacter(Grandpa)->Position();
    // The dog has no waist: its middle is kept clear.
    for (const auto& [name, x] : {std::pair{Zezez, 0.f}, {Ashley, -0.9f}, {Dog, 0.8f}}) {
        people.GetCharacter(name)->SetVisibility(true);
        people.GetCharacter(name)->TeleportToPosition(spot + Vec3(x, 0, 0));
    }
    const auto line = [](CharactersName who, DialogUnitItemSide side, const char* key) {
        return ChatBlockData{.Side = side,
                             .CharacterName = who,
                             .BlockData = ToJsonText(ChatTextBlockData{.LocalizationKey = key, .EmotionKey = "Happy"})};
    };
    std::vector<ChatBlockData> blocks;
    for (int i = 0; i < 6; ++i) {
        blocks.push_back(i % 2 == 0 ? line(Courtney, DialogUnitItemSide::Right, "Block35_1_2")
                                    : line(Zezez, DialogUnitItemSide::Left, "Block0_1_2"));
    }
    int round = 0;
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        StartFlow(Game().camera->FocusOnDefaultCenter(0));
        driver.Wait(1);
        const std::string id = "long call " + std::to_string(++round);
        Play({{id,
               {blocks,
                {{.DialogUnitItemSide = DialogUnitItemSide::Left, .CharactersName = Zezez},
                 {.DialogUnitItemSide = DialogUnitItemSide::Right, .CharactersName = Courtney}}}}});
        driver.Wait(2.5);
        const float header = ScreenRect(*driver.FindVisible("PhoneHeader")).min.y;
        int looks = 0;
        for (int shown = 1; shown <= 6; ++shown) {
            driver.Wait(1);
            const Node& column = *driver.FindVisible("Column");
            float waist = header;
            for (const CharactersName name : {Zezez, Ashley, Dog}) {
                const Figure& figure = *people.GetCharacter(name)->GetNode().GetComponentInChildren<Figure>();
                const Affine toScreen = WorldToScreenFor(figure.GetNode());
                const float at = name == Dog ? toScreen.Apply(figure.WorldBounds()).Center().y
                                             : toScreen.Apply(figure.BonePosition("hips")).y;
                if (at > ScreenRect(column).min.y) waist = std::min(waist, at);
            }
            ASSERT_LT(waist, header) << id << ": nobody stands in view under the cards";
            for (const Node* block : column.Require("Content").Children()) {
                if (!block->IsActiveSelf()) continue;
                float top = ScreenRect(*block).max.y;
                for (const char* part : {"Speak", "Speaker"}) {
                    if (const Node* node = block->Find(part); node && node->IsActiveInHierarchy())
                        top = std::max(top, ScreenRect(*node).max.y);
                }
                ++looks;
                // Screen rectangles have y up.
                EXPECT_LE(top, waist + 2) << id << " at " << screen.x << "x" << screen.y << " with " << shown
                                          << " lines: a bubble reaches " << top << ", a waist at " << waist;
            }
            TapChat();
        }
        EXPECT_GE(looks, 6) << id;
        CloseChat();
    }
}

TEST_F(ChatTest, EndsWithItsLocation) {
    const CommandPtr story = Play({Lines("a", 3)});
    Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    EXPECT_TRUE(driver.WaitUntil([&] { return story->IsComplete(); }, 10));
}

// In every language: a translated line runs longer than the English one, and must still fit its bubble.
TEST_F(ChatTest, EveryShippedChatShowsAllItsTexts) {
    const std::vector<ChatData> chats = Sheet<ChatServerDataContainer>().StorylinesData();
    ASSERT_FALSE(chats.empty());
    for (const std::string& language : Game().language->SupportedLanguages()) {
        Game().language->SetLanguage(language);
        const size_t saved = Saved().size();
        for (const ChatData& chat : chats) {
            Play({chat});
            auto& panel = driver.FindVisible("ChatPanel")->Require<ChatContainerItem>();
            panel.FullFillChat();
            driver.Wait(1.5);
            for (const Label* label : panel.GetNode().GetComponentsInChildren<Label>()) {
                if (!label->GetNode().IsActiveInHierarchy()) continue;
                EXPECT_TRUE(label->Fits()) << language << ' ' << chat.Id << ": " << label->Text();
                EXPECT_THAT(label->Text(), testing::Not(testing::ContainsRegex("^(Chat|ToDoList|Characters)/")));
            }
            panel.CompleteChat();
            driver.Wait(0.6);
        }
        EXPECT_EQ(Saved().size() - saved, chats.size()) << language;
    }
}

}  // namespace
}  // namespace Tidewater
