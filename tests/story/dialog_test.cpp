/*
 * Plays dialogs of the standard, animated and balloon kinds from data set on their views, and
 * checks pages, layout, follow-ups, reports and saved progress. A test first gives a view its
 * server data, then Play starts the dialog by type and id, and Tap turns the pages; both wait so
 * that animations settle before anything is measured. The returned command tells whether the
 * dialog, with any follow-up, is over. Completion is remembered by type and id, and a completed
 * dialog does not play again, so loops that play repeatedly need a new id each time.
 */
#include "hud/screen/hud_manager.h"
#include "locations/location_change_manager.h"
#include "meta/decor/decor_items.h"
#include "platform/render/canvas.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/characters_name_util.h"
#include "story/dialog/animated_dialog_item.h"
#include "story/dialog/balloon_dialog_boxes.h"
#include "story/dialog/dialog_character_manager.h"
#include "story/dialog/keystone_dialog_manager.h"
#include "story/dialog/standard_dialog_item.h"
#include "story/story_test.h"
#include "ui/camera/camera_controller.h"

namespace Tidewater {
namespace {

using enum DialogType;
using enum DialogUnitItemSide;
using testing::ElementsAre;

// The cast is fixed, Zezez on the left and Grandpa on the right, so the side given as speaker also
// decides whose name is expected.
DialogPageData Page(DialogUnitItemSide speaker, std::string key = "Steps_1") {
    return {std::move(key), speaker, {{Left, CharactersName::Zezez}, {Right, CharactersName::Grandpa}}};
}

class DialogTest : public StoryTest {
protected:
    CommandPtr Play(DialogType type, const std::string& id) {
        // The request goes through JSON, as a remote command. If there is nothing to play, the
        // command returned is already complete after the wait.
        const CommandPtr dialog =
            StartFlow(Game().dialogs->GetRemoteCommand(ToJsonText(DialogRemoteCommandData{type, id})));
        driver.Wait(1.5);
        return dialog;
    }
    void Tap(std::string_view place = "DialogBox") {
        driver.Tap(place);
        driver.Wait(1.5);
    }
    bool IsCompleted(DialogType type, const std::string& id) {
        return Game().dialogs->DataManager().IsCompleted(type, id);
    }
    // Both are asked, because the dark blocker could stay up after the last dialog has ended.
    bool IsScreenFree() { return !driver.FindVisible("DialogBlocker/Dark") && !Game().dialogs->HasAnyActiveDialog(); }
    // Takes the events out of the driver, so a bare call serves to forget earlier ones. The space
    // in the prefix belongs to the match, and an event that matches is expected to carry an id.
    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.name.starts_with("dialog "))
                reports.push_back(event.name + " " + event.parameters.Find("id")->ToString());
        }
        return reports;
    }
};

TEST_F(DialogTest, PlaysPageByPageAndOnlyOnce) {
    Game().standardDialog->SetServerData({{{.Id = "a", .DialogPagesData = {Page(Left), Page(Right, "Steps_2")}}}});
    const auto scale = [this](const char* slot) { return Game().standardDialog->Require(slot).LocalScale().x; };
    Reports();
    const CommandPtr dialog = Play(Standard, "a");
    EXPECT_TRUE(driver.ShowsText(Translate("Dialog/Steps_1")));
    // The speaker stands at full size and the listener at three quarters, and the two swap with
    // the page. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{scale("LeftSpeaker"), scale("RightSpeaker")}), ElementsAre(1, 0.75f));
    Tap();
    EXPECT_TRUE(driver.ShowsText(Translate("Dialog/Steps_2")));
    EXPECT_THAT((std::array{scale("LeftSpeaker"), scale("RightSpeaker")}), ElementsAre(0.75f, 1));
    Tap();
    EXPECT_TRUE(dialog->IsComplete() && IsScreenFree());
    // The second request completes at once without a page, and the reports below hold a single
    // start and a single completion, so it is not reported either.
    EXPECT_TRUE(Play(Standard, "a")->IsComplete());
    EXPECT_THAT(Reports(), ElementsAre("dialog started a", "dialog completed a"));

    RestartGame();
    // The name under which progress is saved is pinned, since a changed name would no longer lead
    // to the progress players already have.
    EXPECT_EQ(Game().dialogs->DataManager().DataPrefName(), "DialogDataManager_DialogData");
    EXPECT_TRUE(IsCompleted(Standard, "a"));
    // The same id under another type is a different dialog.
    EXPECT_FALSE(IsCompleted(Animated, "a"));
}

// While the box grows in it has no words, and so no arrow to go on either.
TEST_F(DialogTest, TheArrowToGoOnComesWithTheFirstLine) {
    Game().standardDialog->SetServerData({{{.Id = "a", .DialogPagesData = {Page(Left)}}}});
    // Started without Play, whose wait of 1.5 s would pass over the growing box that this test
    // watches.
    StartFlow(Game().dialogs->GetRemoteCommand(ToJsonText(DialogRemoteCommandData{Standard, "a"})));
    const Node& box = Game().standardDialog->Require("DialogBox");
    int framesWithArrow = 0;
    // Forty steps of 0.05 s cover the first two seconds. Frames without the arrow are skipped, so
    // the count at the end makes sure that the arrow did appear.
    for (int frame = 0; frame < 40; ++frame) {
        driver.Wait(0.05);
        if (!box.Require("NextArrow").IsActiveInHierarchy()) continue;
        ++framesWithArrow;
        EXPECT_EQ(box.Require<Label>("Text").Text(), Translate("Dialog/Steps_1")) << "frame " << frame;
    }
    EXPECT_GT(framesWithArrow, 0);
}

TEST_F(DialogTest, CallersStayInViewWhileOneOfThemGoesOn) {
    Game().animatedDialog->SetServerData({{{.Id = "call", .DialogPagesData = {Page(Right), Page(Right)}}}});
    const CommandPtr dialog = Play(Animated, "call");
    Tap();
    // The same caller speaks on both pages, and is 1.08 times the size of the other (0.35 * 1.08 =
    // 0.378). These values have no exact binary form, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(Game().animatedDialog->Require("RightCaller/Character").LocalScale().x, 0.378f);
    EXPECT_FLOAT_EQ(Game().animatedDialog->Require("LeftCaller/Character").LocalScale().x, 0.35f);
    Tap();
    EXPECT_TRUE(dialog->IsComplete() && IsScreenFree());
}

// Whoever speaks, the two phones stand apart and whole, at 9:16, 9:20 and 3:4.
TEST_F(DialogTest, TheCallersPhonesNeverOverlap) {
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
        Screen::Resize(screen);
        // The size doubles as the id: a repeated id would count as completed after the first
        // screen and show nothing on the next.
        const std::string id = Format("{0}x{1}", screen.x, screen.y);
        Game().animatedDialog->SetServerData({{{.Id = id, .DialogPagesData = {Page(Left), Page(Right), Page(Left)}}}});
        const CommandPtr dialog = Play(Animated, id);
        // Follows the speakers of the three pages. The phones are measured before the tap, so the
        // third tap closes the dialog.
        for (const char* speaker : {"Left", "Right", "Left"}) {
            const Rect left = ScreenRect(Game().animatedDialog->Require("LeftCaller/Phone"));
            const Rect right = ScreenRect(Game().animatedDialog->Require("RightCaller/Phone"));
            EXPECT_LE(left.max.x, right.min.x) << id << ", " << speaker << " speaking";
            EXPECT_GE(left.min.x, 0) << id;
            EXPECT_LE(right.max.x, screen.x) << id;
            Tap();
        }
        EXPECT_TRUE(dialog->IsComplete());
    }
}

// Whoever speaks, face to face or by phone, the box of their words bears their name on its top rim, as a chat's
// bubble does, at 9:16, 9:20 and 3:4.
TEST_F(DialogTest, TheBoxOfTheWordsBearsItsSpeakersName) {
    // The list's type is spelled out so that both views are held as pointers to their common base.
    // They can share ids, because completion is kept for each type.
    for (DialogBaseItem* view : std::initializer_list<DialogBaseItem*>{Game().standardDialog, Game().animatedDialog}) {
        for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)}) {
            Screen::Resize(screen);
            const std::string id = Format("{0}x{1}", screen.x, screen.y);
            SCOPED_TRACE(id + " " + EnumName(view->GetDialogType()));
            view->SetServerData({{{.Id = id, .DialogPagesData = {Page(Left), Page(Right), Page(Left)}}}});
            const CommandPtr dialog = Play(view->GetDialogType(), id);
            for (const CharactersName speaker :
                 {CharactersName::Zezez, CharactersName::Grandpa, CharactersName::Zezez}) {
                const Rect box = ScreenRect(view->Require("DialogBox"));
                std::vector<const Label*> shown;
                // Looks through the whole view and keeps only name labels whose plate is active
                // and more than half grown, so a plate shrunk away does not count as a second
                // name.
                for (const Label* name : view->GetNode().GetComponentsInChildren<Label>()) {
                    const Node* plate = name->GetNode().Parent();
                    if (name->GetNode().Name() == "Name" && plate && plate->Name() == "NamePlate" &&
                        name->IsActiveAndEnabled() && plate->LocalScale().x > 0.5f)
                        shown.push_back(name);
                }
                // Has to stop the test here, since the first entry is used right below.
                ASSERT_EQ(shown.size(), 1u) << EnumName(speaker);
                EXPECT_EQ(shown[0]->Text(), CharactersNameUtil::GetLocalizedName(speaker));
                const Rect plate = ScreenRect(*shown[0]->GetNode().Parent());
                // Heights grow upwards, so the box's top rim is max.y, and the plate must begin
                // below it and end above it.
                EXPECT_TRUE(plate.min.y < box.max.y && plate.max.y > box.max.y)
                    << EnumName(speaker) << "'s plate stands at " << plate.min.y << ".." << plate.max.y
                    << ", the box's top at " << box.max.y;
                EXPECT_TRUE(plate.min.x >= box.min.x && plate.max.x <= box.max.x) << EnumName(speaker);
                Tap();
            }
            EXPECT_TRUE(dialog->IsComplete());
        }
    }
}

TEST_F(DialogTest, OnAWideScreenTheBoxStaysUnderTheSpeakers) {
    for (DialogBaseItem* view : std::initializer_list<DialogBaseItem*>{Game().standardDialog, Game().animatedDialog}) {
        for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960), Vec2i(1200, 1200)}) {
            Screen::Resize(screen);
            const std::string id = Format("{0}x{1}", screen.x, screen.y);
            SCOPED_TRACE(id + " " + EnumName(view->GetDialogType()));
            view->SetServerData({{{.Id = id, .DialogPagesData = {Page(Left)}}}});
            const CommandPtr dialog = Play(view->GetDialogType(), id);
            const Rect box = ScreenRect(view->Require("DialogBox"));
            // The speakers stand in the middle 1080 units, or shrink to the width of a narrower screen.
            const float column = std::min<float>(screen.x, 1080 * Canvas::ScaleFactor());
            EXPECT_NEAR(box.Center().x, screen.x / 2.f, 1);
            EXPECT_LE(box.Width(), column);
            EXPECT_GE(box.Width(), column * 0.9f);
            Tap();
            EXPECT_TRUE(dialog->IsComplete());
        }
    }
}

TEST_F(DialogTest, NoAnswerLeavesTheBlockerUp) {
    // Each entry gives the chosen answer's follow-up and whether it should play. The order
    // matters: the second entry names the dialog that the first has completed, so it is skipped.
    // The last has no follow-up at all.
    const std::vector<std::pair<NextDialogData, bool>> answers{
        {{Standard, "next"}, true}, {{Standard, "next"}, false}, {{Animated, "call"}, true}, {{}, false}};
    Game().animatedDialog->SetServerData({{{.Id = "call", .DialogPagesData = {Page(Left)}}}});
    int number = 0;
    for (const auto& [next, isPlayed] : answers) {
        const std::string id = std::to_string(++number);
        SCOPED_TRACE(id);
        // "other" hangs on the second answer and on the dialog itself. The first answer is the one
        // chosen, so neither path may be taken, even when that answer leads nowhere; the last
        // check of the test confirms it.
        const ChooseButtonData other{"Staying_Answer2", {"3B8FE3"}, {Standard, "other"}};
        Game().standardDialog->SetServerData({{
            {.Id = id,
             .DialogPagesData = {Page(Left)},
             .ChooseButtonsData = {{"Staying_Answer1", {"46A63F"}, next}, other},
             .NextDialogData = {Standard, "other"}},
            {.Id = "next", .DialogPagesData = {Page(Right)}},
            {.Id = "other", .DialogPagesData = {Page(Right)}},
        }});
        const CommandPtr dialog = Play(Standard, id);
        Tap();
        EXPECT_FALSE(IsCompleted(Standard, id)) << "only an answer goes on";
        const Node& answer = *Game().standardDialog->Require("Answers").Children().front();
        driver.Tap(answer.Position());
        driver.Wait(2.5);
        // The first dialog's command stays open while a follow-up plays, and completes only when
        // the chain ends. One tap is enough for that, as each follow-up has a single page.
        EXPECT_EQ(dialog->IsComplete(), !isPlayed);
        if (isPlayed) Tap();
        EXPECT_TRUE(dialog->IsComplete() && IsScreenFree());
    }
    EXPECT_FALSE(IsCompleted(Standard, "other"));
}

TEST_F(DialogTest, BadDataAndLeavingDoNotHoldTheStory) {
    // An unknown id is reported as an error but completes, so the story waiting for it goes on.
    EXPECT_TRUE(Play(Standard, "unknown")->IsComplete());
    ExpectError("There is no Standard dialog with the id unknown");
    EXPECT_THROW(Play(Chat, "a"), std::out_of_range);

    Game().standardDialog->SetServerData(
        {{{.Id = "a", .DialogPagesData = {{"Steps_1", Left, {}}}, .HasOneDayLater = true}}});
    const CommandPtr dialog = Play(Standard, "a");
    ExpectError("Nobody is there to say Steps_1");
    EXPECT_TRUE(driver.ShowsText(Translate("Dialog/Steps_1")));
    StartFlow(
        Game().locations->GetLocationChangeCommand(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame)));
    driver.Wait(3);
    EXPECT_TRUE(dialog->IsComplete() && IsScreenFree());
    // Being cut off by the change of location ends the command without marking the dialog as
    // completed.
    EXPECT_FALSE(IsCompleted(Standard, "a"));
}

TEST_F(DialogTest, BalloonsNeedTheGardenAndTurnTheirOwnPages) {
    BalloonDialogItem& balloon = *Game().balloonDialog;
    balloon.SetServerData({{{.Id = "b", .DialogPagesData = {Page(Left), Page(Right, "Steps_2")}}}});
    // Before the scene's data is set, a balloon completes without playing. This does not use up
    // the id, for the same dialog plays further down.
    EXPECT_TRUE(Play(Balloon, "b")->IsComplete());

    UpdatingValue<bool> isStaging;
    DialogCharacterManager stage(*Game().characterMovement, *Game().scene.GetComponentInChildren<CharactersContainer>(),
                                 isStaging);
    std::vector<DialogDecor> decors;
    // Pairs each decoration's id with its navigation handler, taken from the items present in the
    // scene.
    for (MetaSceneDecorItem* item : Game().scene.GetComponentsInChildren<MetaSceneDecorItem>())
        decors.push_back({item->ID(), item->DecorNavigationHandler()});
    Game().dialogs->SetMetaSceneData(stage, *Game().camera, decors);
    Reports();
    const CommandPtr dialog = Play(Balloon, "b");
    // Skips the first page about 1.5 s after it was asked for. The second must still stand 4.5 s
    // later, when the first page's clock would be at 6 s, and be gone after one second more.
    balloon.SkipButton().Click();
    driver.Wait(4.5);
    EXPECT_TRUE(balloon.CurrentBalloonDialogBox().IsVisible()) << "the first page's time-out is called off";
    driver.Wait(1);
    EXPECT_TRUE(dialog->IsComplete() && IsCompleted(Balloon, "b"));
    // Unlike the standard dialog above, a balloon reports neither its start nor its completion.
    EXPECT_THAT(Reports(), testing::IsEmpty());
}

// Over a speaker off the middle it leans towards the middle, so that what stands behind them on the far side, such as
// the sale sign behind Maya in the opening walk, stays in sight.
TEST_F(DialogTest, ABalloonOverASpeakerAtTheSideStaysOnTheScreenAndPointsAtThem) {
    BalloonDialogItem& balloon = *Game().balloonDialog;
    Node& speaker = Node::Create("Speaker", &Game().hud->GetNode());
    speaker.SetLocalScale(1);
    for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)}) {
        Screen::Resize(screen);
        for (const float x : {0.02f, 0.3f, 0.5f, 0.7f, 0.97f}) {
            SCOPED_TRACE(Format("{0}x{1} at {2}", screen.x, screen.y, x));
            // Placed after the resize, as the position is a fraction of the current screen.
            SetScreenPosition(speaker, Vec2(x * screen.x, screen.y * 0.4f));
            balloon.SetDialogBox("Oh, Tidewater. What happened to you?", 5, speaker);
            StartFlow(balloon.Show());
            driver.Wait(1);
            const Rect box = ScreenRect(balloon.Require("FixedBox"));
            EXPECT_GE(box.min.x, -0.5f);
            EXPECT_LE(box.max.x, screen.x + 0.5f);
            // The tail points at the speaker but keeps 12% of the width away from either end. For
            // a box from 10 to 410, its centre stays between 58 and 362, so a speaker at 10.8 is
            // pointed at from 58, give or take 8 px.
            EXPECT_NEAR(ScreenRect(balloon.Require("FixedBox/Tail")).Center().x,
                        std::clamp(x * screen.x, box.min.x + box.Width() * 0.12f, box.max.x - box.Width() * 0.12f),
                        box.Width() * 0.02f);
            // The sign makes a lean towards the middle positive on both sides. On a screen 540
            // wide with the box centred at 270, speakers at 162 and at 378 both give 108, enough
            // for a box 400 wide, which needs more than 100.
            const float towardsMiddle = (box.Center().x - x * screen.x) * (x < 0.5f ? 1 : -1);
            // The exact comparisons hold because x is copied from the same literals. Near the
            // edges, at 0.02 and 0.97, the lean is not measured.
            if (x == 0.5f) EXPECT_NEAR(box.Center().x, x * screen.x, box.Width() * 0.02f);
            if (x == 0.3f || x == 0.7f) EXPECT_GT(towardsMiddle, box.Width() * 0.25f);
            StartFlow(balloon.Hide());
            driver.Wait(1);
        }
    }
}

// Needs no running game, only the conversion from save text to data and back.
TEST(DialogProgress, TakesOverTheNumbersOfOlderSaves) {
    const auto old = FromJsonText<DialogDataSaveFormat>(
        R"({"StandardCompletedIdsString": ["7"], "CompletedIds": [3, 7], "CompletedAnimatedDialogIds": [4]})");
    const DialogDataSaveFormat saved = DialogDataItem(old).ToSaveFormat();
    // The text ids come first and the numbers are added behind them; 7 is in both lists and is
    // kept once. The old list is left empty once its ids have moved.
    EXPECT_THAT(saved.StandardCompletedIdsString, ElementsAre("7", "3"));
    EXPECT_THAT(saved.CompletedAnimatedDialogIdsString, ElementsAre("4"));
    EXPECT_THAT(saved.CompletedIds, testing::IsEmpty());
}

}  // namespace
}  // namespace Tidewater
