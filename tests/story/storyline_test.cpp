/*
 * Plays stories through the running game and checks what the player sees and what is kept. Most
 * tests put their own rows into the story and chat sheets, start the flow for a completed task,
 * and act as the player with taps and waits while it runs. The flow's command, the HUD's blocked
 * state, the border's zoom and the record of seen blocks show how far a story has come. A block
 * already recorded as seen does not play, so a test that plays several stories in one game needs a
 * new id for each.
 */
#include <optional>

#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "meta/data/meta_scene_data_manager.h"
#include "platform/render/image.h"
#include "story/actions/storyline_hud.h"
#include "story/actions/take_photo.h"
#include "story/characters/character_state_data_manager.h"
#include "story/story_test.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/camera/camera_controller.h"
#include "ui/popups/popup_manager.h"

namespace Tidewater {
namespace {

using enum RemoteCommandType;
using testing::ElementsAre;

// The payload is text inside JSON: Simple("Delay", "1.5") gives an action of type SimpleCommand
// whose data names the command "Delay" and carries "1.5" as a string. Data that is itself JSON, as
// for DecorsVisibility, is therefore escaped once more by ToJsonText.
RemoteCommandData Simple(std::string type, std::string data) {
    return {SimpleCommand, ToJsonText(SimpleRemoteCommandData{std::move(type), std::move(data)})};
}

// Sets just the popup's name. Popups that need more, such as an iteration or a decor id, get their
// payload written out by the test.
RemoteCommandData Open(std::string popup) {
    return {RemoteCommandType::Popup, ToJsonText(PopupActionBaseData{std::move(popup)})};
}

class StorylineTest : public StoryTest {
protected:
    // Replaces both sheets with one chat of a single line and one block bound to "task", then
    // starts the flow and returns at once with its running command. Calling it again with a block
    // id already seen gives a command that is complete from the start.
    CommandPtr Play(std::vector<RemoteCommandData> actions, bool isForced = false, const std::string& block = "block") {
        Sheet<ChatServerDataContainer>().SetData({Lines("chat", 1)});
        Sheet<RemoteCommandServerDataContainer>().SetData({{block, {}, "task", "", {std::move(actions)}}});
        return StartFlow(Game().storyline->TryShowStorylineAfterTaskCompleted("task", isForced));
    }
    // Blocks of one task, played in turn.
    CommandPtr PlayBlocks(std::vector<std::pair<std::string, std::vector<RemoteCommandData>>> blocks) {
        Sheet<ChatServerDataContainer>().SetData({Lines("chat", 1)});
        std::vector<RemoteCommandServerData> rows;
        // The rows share the trigger "task" and differ in id, and their order in the sheet is the
        // order in which they play.
        for (auto& [id, actions] : blocks) rows.push_back({id, {}, "task", "", {std::move(actions)}});
        Sheet<RemoteCommandServerDataContainer>().SetData(std::move(rows));
        return StartFlow(Game().storyline->TryShowStorylineAfterTaskCompleted("task"));
    }
    bool IsHudHidden() { return Game().hud->HudVisibilityManager().IsBlocked().Value(); }
    // Waits up to 20 seconds for the flow, so whatever needs a tap must be dealt with before the
    // call. For a story of several blocks, pass the id of the last one, since the earlier ones are
    // recorded as seen before the story ends.
    void ExpectEnds(const CommandPtr& story, const std::string& block = "block") {
        EXPECT_TRUE(driver.WaitUntil([&] { return story->IsComplete(); }, 20));
        EXPECT_FALSE(IsHudHidden());
        EXPECT_FALSE(Game().storyline->HasAnyStartedStory().Value());
        EXPECT_TRUE(Game().storylineData->IsStorylineSeen(block));
    }
    // The list of popups must equal this one name, so a popup still open from before keeps the
    // wait going. The pause afterwards lets the popup settle before a test taps in it. A failed
    // ASSERT leaves this helper but not the test that called it.
    void AwaitPopup(const std::string& name) {
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Popups() == std::vector{name}; }, 10)) << name;
        driver.Wait(1.5);
    }

    // The story's popup, closed and gone.
    void ClosePopups() {
        AwaitPopup("GameLoopPopup");
        Game().popups->CloseAllActivePopups();
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Popups().empty(); }, 2));
    }

    // Those written by the time the block counts as seen.
    const int& CountMetaSavesUntilSeen() {
        // Changes to the meta scene data are counted until a block completes; from then on each
        // adds 0. The result refers to the member, so a test may take it before acting and read
        // the final count later. Call it once per test, as a second call would subscribe again and
        // count each change twice.
        Game().metaSceneData->OnDataChanged().Subscribe(Bind([this] { metaSaves += isSeen ? 0 : 1; }));
        Game().storyline->OnStorylineCompleteAction().Subscribe(Bind([this](const std::string&) { isSeen = true; }));
        return metaSaves;
    }

    int metaSaves = 0;
    bool isSeen = false;
    const RemoteCommandData kChat{Chat, R"({"id":"chat"})"};
    const RemoteCommandData kPhoto{TakePhoto, R"({"focusingDecorId":"Porch"})"};
};

TEST_F(StorylineTest, FramesABlockExceptDuringItsChats) {
    // The delays put stretches without a chat before and between the chats, long enough to look at
    // the border in each.
    const CommandPtr story = Play({Simple("Delay", "1.5"), kChat, Simple("Delay", "2"), kChat});
    std::vector<std::string> ends;
    Game().storyline->DoWhenStorylineBlockComplete(Bind([&] {
        ends.push_back("listener");
        // Registered while the listeners are being called, the nested listener must still run, and
        // after the one that added it.
        Game().storyline->DoWhenStorylineBlockComplete(Bind([&] { ends.push_back("nested"); }));
    }));
    driver.Wait(2);
    EXPECT_TRUE(IsHudHidden());
    // At zoom 3 the border is out of view and at 1 it is fully in. The first delay of 1.5 seconds
    // is over by now, so the border has left to make room for the chat, whose panel is not up yet.
    EXPECT_EQ(Game().storylineHud->BorderZoom(), 3);
    EXPECT_FALSE(driver.FindVisible("ChatPanel"));
    driver.Wait(1.5);
    TapChat();
    CloseChat();
    driver.Wait(1);
    // The first chat is closed and the second delay of 2 seconds is running, so the frame is back.
    EXPECT_EQ(Game().storylineHud->BorderZoom(), 1);
    // Long enough for the rest of that delay, the border's exit and the second chat's appearance.
    driver.Wait(5);
    EXPECT_EQ(Game().storylineHud->BorderZoom(), 3);
    EXPECT_TRUE(Game().storyline->HasStoryline("task")) << "it is seen only at its end";
    TapChat();
    CloseChat();
    ExpectEnds(story);
    EXPECT_THAT(ends, ElementsAre("listener", "nested"));
    // "block" is in the record of seen blocks by now, so the flow finds nothing to play and
    // completes without a wait.
    EXPECT_TRUE(Play({kChat})->IsComplete()) << "it never plays again";
    EXPECT_TRUE(RestartGame().storylineData->IsStorylineSeen("block"));
}

// A block's end waits for its border's slow exit, and the border is seen leaving all the while: the next block's first
// line, or the HUD at the story's end, comes once it is out of view.
TEST_F(StorylineTest, ABlockThatEndsWithAPopupEndsWhenItsBorderHasLeft) {
    const StorylineHud& hud = *Game().storylineHud;
    // Called right after the popup has gone. After 2.5 seconds part of the band must still show,
    // with no chat and no HUD yet.
    const auto expectLeaving = [&](const char* what) {
        driver.Wait(2.5);
        EXPECT_GT(hud.BorderBandHeight(hud.BorderZoom()), 0) << what;
        EXPECT_TRUE(hud.GetNode().Require("Border").IsActiveSelf()) << what;
        EXPECT_FALSE(driver.FindVisible("ChatPanel")) << what;
        EXPECT_TRUE(IsHudHidden()) << what;
    };
    const CommandPtr story = PlayBlocks({{"list", {kChat, Open("GameLoopPopup")}}, {"next", {kChat}}});
    driver.Wait(1.5);
    TapChat();
    CloseChat();
    ClosePopups();
    expectLeaving("before the next block");
    // Together with the 2.5 seconds above, the next line has about 4 seconds from the popup's
    // closing to appear.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.FindVisible("ChatPanel") != nullptr; }, 1.5))
        << "the next block's line";
    EXPECT_EQ(hud.BorderZoom(), 3);
    driver.Wait(1.5);
    TapChat();
    CloseChat();
    ExpectEnds(story, "next");

    // "list" and "next" are seen by now, so this story needs a third id to play at all.
    const CommandPtr last = Play({kChat, Open("GameLoopPopup")}, false, "last");
    driver.Wait(1.5);
    TapChat();
    CloseChat();
    ClosePopups();
    expectLeaving("before the story's end");
    EXPECT_FALSE(last->IsComplete());
    // The HUD then waits for the closing zoom.
    EXPECT_TRUE(driver.WaitUntil([&] { return !IsHudHidden() && last->IsComplete(); }, 2.5)) << "the HUD";
    EXPECT_EQ(hud.BorderZoom(), 3);
}

// The HUD stays away while the closing zoom still moves the view, and slides back once it has ended; the story is over
// once the HUD is back, so that what follows it moves the camera under the HUD at rest.
TEST_F(StorylineTest, TheHudComesBackOnceTheClosingZoomHasEnded) {
    const CommandPtr story = Play({kChat});
    driver.Wait(1.5);
    TapChat();
    CloseChat();
    // The story stops counting as started before its command completes. The frames watched below
    // lie between those two moments.
    ASSERT_TRUE(driver.WaitUntil([&] { return !Game().storyline->HasAnyStartedStory().Value(); }, 5));
    int zoomFrames = 0;
    std::optional<int> zoomEnd, hudBack;
    // At most 180 frames of a sixtieth of a second, which is 3 seconds.
    for (int frame = 0; frame < 180 && !story->IsComplete(); ++frame) {
        if (Game().camera->IsAutoZoomInProcess()) {
            ++zoomFrames;
            EXPECT_TRUE(IsHudHidden()) << "at frame " << frame << " of the zoom";
        } else if (!zoomEnd) {
            // Keeps the first frame without a zoom, and later frames leave it alone. Had the zoom
            // not begun by frame 0, this would be 0 and the check on the HUD's return would fail.
            zoomEnd = frame;
        }
        if (!hudBack && !IsHudHidden()) hudBack = frame;
        driver.Wait(1.0 / 60);
    }
    // More than half a second of zoom must have been seen, or the checks inside the loop would
    // have proved little.
    EXPECT_GT(zoomFrames, 30);
    ASSERT_TRUE(zoomEnd && hudBack && story->IsComplete());
    // One frame of slack, since the HUD may react on the frame after the zoom ends.
    EXPECT_LE(*hudBack, *zoomEnd + 1);
    EXPECT_TRUE(Game().hud->HudVisibilityManager().IsAtRest()) << "the story ended as the HUD slid in";
}

// The bands reach in their full height at zoom 1 and narrow to nothing only at 3, so that an exit shows all along: what
// of each lies on the screen.
TEST_F(StorylineTest, TheBordersBandsNarrowAllTheWayOut) {
    StorylineHud& hud = *Game().storylineHud;
    const Node& border = hud.GetNode().Require("Border");
    const auto onScreen = [&](const char* band) {
        // A band that lies wholly outside the screen can give an intersection of negative height,
        // which counts here as 0.
        return std::max(0.f, ScreenRect(border.Require(band)).Intersection(ScreenRect(hud.GetNode())).Height());
    };
    // Sets the zoom and returns the visible height of the top band. On the way it checks that both
    // bands are equally high and that the border's node is active just below zoom 3.
    const auto drawn = [&](float zoom) {
        hud.SetBorderZoom(zoom);
        EXPECT_NEAR(onScreen("Top"), onScreen("Bottom"), 0.01) << zoom;
        EXPECT_EQ(border.IsActiveSelf(), zoom < 3) << zoom;
        return onScreen("Top");
    };
    const float screen = ScreenRect(hud.GetNode()).Height();
    // Starting from the full screen height, the first comparison also shows that the band at zoom
    // 1 does not cover the screen.
    float previous = screen;
    for (const float zoom : {1.f, 1.5f, 2.f, 2.5f, 2.9f}) {
        const float height = drawn(zoom);
        EXPECT_LT(height, previous) << zoom;
        EXPECT_GT(height, 0) << zoom;
        previous = height;
    }
    EXPECT_GT(drawn(1), screen / 10) << "a frame one sees";
    // At 2.9 more than a tenth of the full height must remain, so the band can't shrink to a
    // sliver early and spend the rest of the exit unseen.
    EXPECT_GT(drawn(2.9f), drawn(1) / 10) << "still there near the end";
    EXPECT_EQ(drawn(3), 0);
    // Top and bottom lie along their own edges of the screen.
    hud.SetBorderZoom(2);
    const Rect top = ScreenRect(border.Require("Top")), bottom = ScreenRect(border.Require("Bottom"));
    const Rect screenRect = ScreenRect(hud.GetNode());
    EXPECT_NEAR(top.max.y, screenRect.max.y, 0.01);
    EXPECT_NEAR(bottom.min.y, screenRect.min.y, 0.01);
    hud.SetBorderZoom(3);
}

// A block that opens with its border after the one before has taken its border away keeps it.
TEST_F(StorylineTest, TheBorderGoesWhereItWasLastAskedTo) {
    // Neither block has a chat, so the first block's border is leaving when the second one asks
    // for it again.
    const CommandPtr story = PlayBlocks({{"first", {Open("GameLoopPopup")}}, {"second", {Open("GameLoopPopup")}}});
    AwaitPopup("GameLoopPopup");
    Game().popups->CloseAllActivePopups();
    ASSERT_TRUE(driver.WaitUntil([&] { return Game().storylineData->IsStorylineSeen("first"); }, 4));
    AwaitPopup("GameLoopPopup");
    // Time for a leftover exit of the first block to show itself. The zoom must still be 1 after
    // it, as the second popup is open and its block wants the border.
    driver.Wait(3);
    EXPECT_EQ(Game().storylineHud->BorderZoom(), 1);
    Game().popups->CloseAllActivePopups();
    ExpectEnds(story, "second");
}

TEST_F(StorylineTest, PlaysOnPastBrokenActions) {
    // Each of these actions is broken in its own way: missing fields, an unknown type, cut-off
    // JSON, a delay that is no number, and names that nothing answers to. One that stopped the
    // flow or never finished would keep ExpectEnds from seeing the block recorded.
    ExpectEnds(Play({{DecorVisibility, "{}"},
                     {RemoteCommandType(40), ""},
                     {Chat, "{"},
                     Simple("Delay", "soon"),
                     {TakePhoto, R"({"focusingDecorId":"Nothing"})"},
                     Open("Unheard"),
                     Simple("MainCharacter", "Nobody"),
                     Simple("DecorsVisibility", R"({"visibilities":[{"ids":["Nowhere"],"isVisible":true}]})"),
                     {Dialog, R"({"dialogType":0,"dialogId":"a"})"},
                     {Dialog, R"({"dialogType":"Chat","dialogId":"a"})"}}));
    EXPECT_EQ(Logged("is passed over"), 7);
    ExpectError("is passed over");
    EXPECT_EQ(Logged("Can't find Unheard popup"), 1);
    ExpectError("No character is called Nobody");
    ExpectError("DecorId: Nowhere is not declared!");
}

TEST_F(StorylineTest, AForcedBlockOnlyChangesState) {
    // No tap follows, so the chat would hold the story up if a forced block showed it. What has to
    // remain is the change of state, here the hidden SaleSign.
    const CommandPtr story = Play(
        {kChat, kPhoto, Simple("DecorsVisibility", R"({"visibilities":[{"ids":["SaleSign"],"isVisible":false}]})")},
        true);
    EXPECT_FALSE(IsHudHidden());
    ExpectEnds(story);
    EXPECT_FALSE(Game().metaSceneData->GetDecorInformationPack("SaleSign")->MetaSceneZoneItemData->IsVisible.Value());
}

TEST_F(StorylineTest, OfTwoBlocksThatShareAnIdOnlyTheFirstPlays) {
    const auto block = [](const char* who) {
        return RemoteCommandServerData{"twin", {}, "task", "", {{Simple("Delay", "1"), Simple("MainCharacter", who)}}};
    };
    // Both rows are found for the task. Once the first has ended, "twin" counts as seen and the
    // second is skipped, so the main character stays Grandpa and the id is recorded once.
    Sheet<RemoteCommandServerDataContainer>().SetData({block("Grandpa"), block("Ashley")});
    const CommandPtr story = StartFlow(Game().storyline->TryShowStorylineAfterTaskCompleted("task"));
    ExpectEnds(story, "twin");
    EXPECT_EQ(Game().characterStateData->GetMainCharacterName(), CharactersName::Grandpa);
    EXPECT_THAT(Game().storylineData->Data().CompletedStorylinesId, ElementsAre("twin"));
}

TEST_F(StorylineTest, StoriesReplayedAtAStartKeepTheHudHiddenFromTheFirstToTheLast) {
    // Two completed tasks whose stories were never seen, as after a start that lost the record of the stories seen.
    const auto block = [](const std::string& task) {
        return RemoteCommandServerData{"after " + task, {}, task, "", {{Simple("Delay", "1")}}};
    };
    Sheet<RemoteCommandServerDataContainer>().SetData({block("a"), block("b")});
    // Marks the tasks as completed without going through their stories, which leaves "after a" and
    // "after b" unseen for the replay to find.
    for (const char* task : {"a", "b"}) Game().todoListData->AddCompletedId(task);
    const CommandPtr replay = StartFlow(Game().storyline->TryShowUnseenStoryline());
    double shownFor = 0;
    for (double waited = 0; waited < 20 && !replay->IsComplete(); waited += 1.0 / 60) {
        driver.Wait(1.0 / 60);
        // Looks at every frame, so that a HUD shown for a moment between the stories is caught.
        // Once "after b" is seen the HUD may return, and its time no longer counts.
        if (!Game().storylineData->IsStorylineSeen("after b") && !IsHudHidden()) shownFor += 1.0 / 60;
    }
    ASSERT_TRUE(replay->IsComplete());
    EXPECT_EQ(shownFor, 0) << "the HUD, and the way out of the garden, showed between the two stories";
    ExpectEnds(replay, "after a");
    EXPECT_TRUE(Game().storylineData->IsStorylineSeen("after b"));
}

TEST_F(StorylineTest, EveryPhotoOfABlockFlashes) {
    const CommandPtr story = Play({kPhoto, kPhoto});
    const Image& flash = Game().takePhotoVisual->Require<Image>("Flash");
    for (int photo = 0; photo < 2; ++photo) {
        EXPECT_TRUE(driver.WaitUntil([&] { return flash.Alpha() > 0.9f; }, 3));
        // The flash has to fade to 0 before the next round, or the tail of the first photo's flash
        // could pass for the second.
        EXPECT_TRUE(driver.WaitUntil([&] { return flash.Alpha() == 0; }, 0.8));
    }
    ExpectEnds(story);
}

TEST_F(StorylineTest, GoesOnInTheRoomThatItOpens) {
    const CommandPtr story = Play({{SceneChange, R"({"gameLocation":"Building","zoneName":"Reception"})"}, kChat});
    // The chat comes after the change of location, so its panel shows that the flow outlived the
    // old scene.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.FindVisible("ChatPanel"); }, 20));
    // The cast gives null if the current location is not a building, and the ASSERT then stops the
    // test before the room is read.
    const auto room = std::dynamic_pointer_cast<BuildingLocationData>(Game().locations->LocationData().Value());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->RoomName, MetaSceneZoneName::Reception);
    driver.Wait(1);
    TapChat();
    CloseChat();
    ExpectEnds(story);
}

TEST_F(StorylineTest, LeavingInTheMiddleGivesTheHudBack) {
    // The delay of 60 seconds is far beyond the 20 that ExpectEnds waits, so the story can end in
    // time only because the player leaves.
    const CommandPtr story = Play({kPhoto, Simple("Delay", "60"), kPhoto});
    driver.Wait(2.4);
    Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    ExpectEnds(story);
    // Time in which the second photo would flash or the border come back if the rest of the block
    // still played.
    driver.Wait(4);
    EXPECT_EQ(Game().takePhotoVisual->Require<Image>("Flash").Alpha(), 0);
    EXPECT_EQ(Game().storylineHud->BorderZoom(), 3);
}

TEST_F(StorylineTest, TheHiredCandidateIsSavedAtOnce) {
    Play({Open("CVPopup")});
    AwaitPopup("CVPopup");
    driver.Tap("20,20");
    driver.Tap("Candidate2");
    EXPECT_TRUE(driver.ShowsText("Mr. Alder"));
    driver.Wait(0.5);
    // Counting starts after the candidate is picked, so the one change expected below is the one
    // made by hiring.
    const int& saves = CountMetaSavesUntilSeen();
    driver.Tap("HireButton");
    driver.Wait(1);
    EXPECT_TRUE(driver.IsBlocked());
    driver.Wait(2);
    EXPECT_EQ(saves, 1);
    // Candidate2 is stored as the second variation of decor "82", and it is read after a restart
    // to show that it was saved and not just held in memory.
    EXPECT_EQ(RestartGame().metaSceneData->GetDecorInformationPack("82")->MetaSceneZoneItemData->ItemVariation.Value(),
              MetaSceneZoneItemVariation::Second);
}

// The chosen candidate is marked inside the place of its card, so the row of three stays even.
TEST_F(StorylineTest, EveryCandidateIsDrawnInThePlaceOfItsCard) {
    Play({Open("CVPopup")});
    AwaitPopup("CVPopup");
    for (const char* chosen : {"Candidate1", "Candidate3"}) {
        driver.Tap(chosen);
        driver.Wait(0.5);
        for (const char* card : {"Candidate1", "Candidate2", "Candidate3"}) {
            const Node& node = *driver.FindVisible(card);
            const Rect place = ScreenRect(node);
            // Begins as the card's own place and grows around each enabled image below it. Any
            // image that sticks out, such as the mark of the chosen card, makes the result differ
            // from the place.
            Rect drawn = place;
            for (const Image* image : node.GetComponentsInChildren<Image>()) {
                if (!image->IsActiveAndEnabled()) continue;
                const Rect rect = ScreenRect(image->GetNode());
                drawn = {glm::min(drawn.min, rect.min), glm::max(drawn.max, rect.max)};
            }
            EXPECT_EQ(drawn, place) << card << " with " << chosen << " chosen";
            EXPECT_EQ(node.Require("Chosen").IsActiveSelf(), std::string_view(card) == chosen) << card;
        }
    }
}

TEST_F(StorylineTest, TheReceptionistIsDressedEvenWhenNothingIsChosen) {
    const CommandPtr story =
        Play({{SceneChange, R"({"gameLocation":"Building","zoneName":"Reception"})"}, Open("ClothChoosePopup")});
    ASSERT_TRUE(driver.WaitUntil([&] { return !driver.Popups().empty(); }, 20));
    driver.Wait(1.5);
    // Subscribed while the popup is still open, so the change made on closing it is counted.
    // Nothing was chosen, and the first variation must be stored all the same.
    const int& saves = CountMetaSavesUntilSeen();
    Game().popups->CloseAllActivePopups();
    ExpectEnds(story);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(RestartGame().metaSceneData->GetDecorInformationPack("83")->MetaSceneZoneItemData->ItemVariation.Value(),
              MetaSceneZoneItemVariation::First);
}

TEST_F(StorylineTest, TheAdvertAndTheNoticeCloseByThemselves) {
    const CommandPtr story = Play({Open("CompetitorPopup"), Open("JobAnnouncementPopup")});
    AwaitPopup("CompetitorPopup");
    // The advert moves on through these two taps. Neither popup is closed by the test, and
    // AwaitPopup below succeeds only once the first has gone.
    for (const char* button : {"FirstAnimationButton", "SecondAnimationButton"}) {
        driver.Tap(button);
        driver.Wait(1);
    }
    EXPECT_TRUE(driver.ShowsText("MORE PARKING"));
    AwaitPopup("JobAnnouncementPopup");
    ExpectEnds(story);
}

TEST_F(StorylineTest, EveryPopupOfTheStoryOpensAndLetsTheStoryGoOn) {
    const std::pair<const char*, std::string> popups[] = {
        {"GameLoopPopup", R"({"popupName":"GameLoopPopup"})"},
        {"DesignerNotePopup", R"({"popupName":"DesignerNotePopup","iteration":2})"},
        {"DecorVariationSelectionPopup", R"({"popupName":"DecorVariationSelectionPopup","decorId":"NameBoard"})"},
        {"JobAnnouncementPopup", R"({"popupName":"JobAnnouncementPopup"})"},
        {"CompetitorPopup", R"({"popupName":"CompetitorPopup"})"},
        {"CVPopup", R"({"popupName":"CVPopup"})"},
    };
    for (const auto& [name, payload] : popups) {
        SCOPED_TRACE(name);
        // The popup's name doubles as the block's id, so no round meets a block that an earlier
        // one has marked as seen.
        const CommandPtr story = Play({{RemoteCommandType::Popup, payload}}, false, name);
        AwaitPopup(name);
        Game().popups->CloseAllActivePopups();
        ExpectEnds(story, name);
    }
    // Notifications are allowed from the first start, so the story's request asks for the player's name instead.
    const CommandPtr request = Play({Open("NotificationAllowPopup")}, false, "notifications");
    AwaitPopup("EnterNamePopup");
    Game().popups->CloseAllActivePopups();
    ExpectEnds(request, "notifications");
}

using OpeningTest = GameTest;

TEST_F(OpeningTest, PlaysAgainWhenItWasCutOff) {
    // Set before the game starts, since the opening story begins during StartGame.
    playsStory = true;
    EXPECT_TRUE(StartGame().storyline->HasAnyStartedStory().Value());
    // The first run was cut off without recording block "0", so the story starts over. Once "0" is
    // recorded, the next start leaves it out.
    EXPECT_TRUE(RestartGame().storyline->HasAnyStartedStory().Value());
    Game().storylineData->SetStorylineAsCompleted("0");
    EXPECT_FALSE(RestartGame().storyline->HasAnyStartedStory().Value());
}

}  // namespace
}  // namespace Tidewater
