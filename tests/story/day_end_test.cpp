/*
 * Ends a story day with made-up server data, taps through the diary that opens as a player would,
 * and checks what was shown, played and reported. EndDay starts the flow and leaves its command in
 * dayEnd; AwaitPrompt, Continue and ReadToEnd then carry the diary forward, and ReadToEnd waits
 * for that same command to finish. A test therefore calls EndDay first and gets one diary closed
 * before it starts the next. Sounds are tallied by clip name over the whole test, so a check after
 * several diaries has to allow for the earlier ones.
 */
#include "platform/audio/audio.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "story/dayend/day_end_manager.h"
#include "story/story_test.h"
#include "ui/popups/popup.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class DayEndTest : public StoryTest {
protected:
    explicit DayEndTest(RuntimeOptions options = {}) : StoryTest(std::move(options)) {
        AudioSource::OnPlay().Subscribe(Bind([this](const AudioSource& source) { ++plays[source.Clip()->Name()]; }));
    }

    // Until the diary has opened.
    void EndDay(std::string id, std::vector<DiaryTextsContainer> texts, size_t thoughts = 0) {
        // The thoughts are copies of one another: a test chooses how many there are, but cannot
        // tell them apart on the screen.
        const DiaryThoughtData thought{CharactersName::Zezez, "Happy", "Day1_Thought1"};
        const DayEndServerData data{std::move(id), {std::move(texts), std::vector(thoughts, thought)}};
        dayEnd = StartFlow(Game().dayEnd->GetRemoteCommand(ToJsonText(data)));
        // The list must equal this single name, so a second popup open at the same time keeps the
        // wait from ending. A failed ASSERT returns from this helper only, and the calling test
        // goes on.
        ASSERT_TRUE(driver.WaitUntil([this] { return driver.Popups() == std::vector<std::string>{"DiaryPopup"}; }, 15));
    }
    bool CanContinue() {
        // The button comes into view before it takes taps, so being visible is not enough.
        const Node* button = driver.FindVisible("DiaryEndButton");
        return button && button->Require<Button>().IsInteractable();
    }
    // Hurries the pen. False when the diary closed instead.
    bool AwaitPrompt() {
        // Waiting ends when the diary takes a tap or is gone. The first wait also stops at the
        // skip button, which is tapped only if neither has happened yet; the second waits out what
        // follows the skip.
        const auto isDue = [this] { return CanContinue() || driver.Popups().empty(); };
        EXPECT_TRUE(driver.WaitUntil([&] { return isDue() || driver.FindVisible("DiarySkipButton"); }, 20));
        if (!isDue()) driver.Tap("DiarySkipButton");
        EXPECT_TRUE(driver.WaitUntil(isDue, 20));
        return CanContinue();
    }
    void Continue(int times = 1) {
        // Stops early, without a failure, when the diary closes before the given number of taps.
        for (int i = 0; i < times && AwaitPrompt(); ++i) driver.Tap("TapToContinueText");
    }
    // The number of taps it took.
    int ReadToEnd() {
        // The cap of 20 keeps a diary that goes on prompting from looping for ever. A result of 0
        // means that the diary closed without asking for a tap.
        int taps = 0;
        for (; taps < 20 && AwaitPrompt(); ++taps) driver.Tap("DiaryEndButton");
        EXPECT_TRUE(driver.WaitUntil([this] { return dayEnd->IsComplete(); }, 15));
        return taps;
    }
    std::string Page(std::string_view name) { return driver.TopPopup()->Require<Label>(name).Text(); }

    const DiaryTextsContainer twoPages{{"Day2_1_1", "Day2_1_2"}};
    std::map<std::string, int> plays;
    CommandPtr dayEnd;
};

TEST_F(DayEndTest, NightFallsThePenWritesAndDayReturns) {
    // Drops the events of the start-up, since the list at the end of the test is compared as a
    // whole.
    driver.TakeEvents();
    EndDay("3", {{{"Day3_1_1", "Day2_1_1", "Day3_1_2"}}});
    EXPECT_NEAR(Renderer::WorldLight().r, 0.05, 1e-3);

    ASSERT_TRUE(driver.WaitUntil([this] { return plays["PenWriting"] == 1; }, 5));
    driver.Wait(2);
    // Two seconds into the writing this page is still blank, so it is the skip, not the time gone
    // by, that fills it.
    EXPECT_EQ(Page("SecondPage"), "");
    driver.Tap("DiarySkipButton");
    EXPECT_EQ(Page("FirstPage"), Translate("Diary/Day3_1_1"));
    EXPECT_EQ(Page("SecondPage"), Translate("Diary/Day3_1_2"));

    ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindVisible("DiaryEndButton"); }, 1));
    // The button is in view here but does not take taps yet, so ReadToEnd still needs a tap of its
    // own.
    driver.Tap("DiaryEndButton");
    EXPECT_EQ(ReadToEnd(), 1) << "the early tap does not count";
    EXPECT_EQ(Renderer::WorldLight().r, 1);
    EXPECT_EQ(plays["NewDayStart"], 1);

    std::vector<std::string> events;
    for (const AnalyticsEvent& event : driver.TakeEvents()) {
        // The first key found names the event and ends the search, so an event adds at most one
        // entry, and index goes before id. A sub step thus reads "diary sub step started 1".
        // Searching for "iary" matches both "Diary" and "diary".
        for (const char* key : {"DiarySubStepName", "index", "id"}) {
            const AnalyticsValue* value = event.parameters.Find(key);
            if (!value || event.name.find("iary") == std::string::npos) continue;
            events.push_back(event.name + " " + value->ToString());
            break;
        }
    }
    EXPECT_THAT(events, ElementsAre("Diary DiaryScene_3", "diary started 3", "Diary DiaryWriting_3",
                                    "diary sub step started 1", "Diary DiaryWriting_3", "diary sub step completed 2",
                                    "Diary DiaryScene_3", "diary completed 3"));
}

// The sounds take longer to rise than the night takes to lift: the page is never left empty in full view.
TEST_F(DayEndTest, ThePenWritesAsSoonAsThePageIsInView) {
    for (const char* id : {"3", "1"}) {
        // The tally runs on from one day to the next, so the second day is measured from the count
        // the first one left.
        const int written = plays["PenWriting"];
        EndDay(id, {twoPages}, 5);
        const Image& night = driver.TopPopup()->Require<Image>("BlackScreen");
        ASSERT_TRUE(driver.WaitUntil([&] { return night.Alpha() == 0; }, 5)) << "day " << id;
        driver.Wait(0.1f);
        EXPECT_EQ(plays["PenWriting"], written + 1) << "day " << id;
        // Closes this diary, or the next EndDay would find its popup still open and take it for
        // the new one.
        ReadToEnd();
    }
}

// Once taps count, the prompt breathes but never fades so far that it looks switched off.
TEST_F(DayEndTest, ThePromptStaysInPlainViewWhileItWaits) {
    EndDay("3", {twoPages});
    ASSERT_TRUE(AwaitPrompt());
    const Label& caption = driver.TopPopup()->Require<Label>("TapToContinueText");
    float faintest = 1, brightest = 0;
    // Thirty looks 0.1 s apart follow the caption for three seconds, and the extremes are judged
    // only afterwards, so the looks need not fall on a particular point of the breath.
    for (int frame = 0; frame < 30; ++frame) {
        driver.Wait(0.1f);
        faintest = std::min(faintest, caption.Alpha());
        brightest = std::max(brightest, caption.Alpha());
    }
    EXPECT_GE(faintest, 0.75f);
    EXPECT_NEAR(brightest, 1, 0.01f);
    EXPECT_EQ(ReadToEnd(), 1);
}

TEST_F(DayEndTest, EachSceneHasItsThoughts) {
    // Five thoughts are sent each time, yet the day decides how many taps they cost: six on day 1,
    // but one on day 7, the same as for a diary without thoughts. The first pair fixes the type
    // that the bare braces after it convert to.
    for (const auto& [id, taps] : {std::pair{"1", 6}, {"6", 5}, {"12", 5}, {"7", 1}}) {
        EndDay(id, {twoPages}, 5);
        EXPECT_EQ(ReadToEnd(), taps) << "day " << id;
    }
}

TEST_F(DayEndTest, BackFromThePhotoShowsThePagesAndKeepsOneEerieTune) {
    EndDay("1", {twoPages}, 5);
    Continue(2);
    ASSERT_TRUE(AwaitPrompt());
    driver.Tap("DiaryBackButton");
    ASSERT_TRUE(AwaitPrompt());
    EXPECT_FALSE(driver.FindVisible("DiaryBackButton"));
    EXPECT_TRUE(driver.ShowsText(Translate("Diary/Day2_1_2")));
    // Six is the full count for day 1, so going back returns to the very start of the reading. The
    // pages are shown ready written, which is why the pen is heard only once.
    EXPECT_EQ(ReadToEnd(), 6);
    EXPECT_EQ(plays["PenWriting"], 1);
    EXPECT_EQ(plays["CreepyMusicDiary"], 1);
}

TEST_F(DayEndTest, BackFromTheLastPageReplaysTheLetter) {
    EndDay("12", {twoPages, {{"Day3_1_1"}}}, 3);
    Continue(4);
    ASSERT_TRUE(AwaitPrompt());
    EXPECT_EQ(Page("FirstPage"), Translate("Diary/Day3_1_1"));
    EXPECT_EQ(Page("SecondPage"), "");
    driver.Tap("DiaryBackButton");
    // Continue stops by itself if the diary closes sooner, so the 0 from ReadToEnd below shows
    // that four taps after going back are enough to finish.
    Continue(4);
    EXPECT_FALSE(driver.FindVisible("DiaryBackButton")) << "during the closing fade";
    EXPECT_EQ(ReadToEnd(), 0);
}

TEST_F(DayEndTest, ADiaryClosedInMidSentenceStopsThePenAndSparesTheNextOne) {
    const AudioSource* pen = nullptr;
    // The capture holds the address of the local pointer, so the handler can store the source
    // itself there. The tally would tell that the pen started, but not whether it still plays
    // after the closing.
    AudioSource::OnPlay().Subscribe(Bind([pen = &pen](const AudioSource& source) {
        if (source.Clip()->Name() == "PenWriting") *pen = &source;
    }));
    EndDay("2", {twoPages});
    ASSERT_TRUE(driver.WaitUntil([&] { return pen != nullptr; }, 5));
    driver.TopPopup()->Close();
    driver.Wait(0.5);
    EXPECT_FALSE(pen->IsPlaying());
    // With the popup closed from outside, no tap is left to make, and the day's command must still
    // complete.
    EXPECT_EQ(ReadToEnd(), 0);

    EndDay("6", {twoPages}, 4);
    // One tap for the pages and one for each of the four thoughts: nothing of the closed diary
    // carries over.
    EXPECT_EQ(ReadToEnd(), 5);

    EndDay("1", {twoPages}, 5);
    Continue(2);
    // Restarts with a diary still open two taps in. No check follows; the restart itself has to
    // get through.
    RestartGame();
}

TEST_F(DayEndTest, ADiaryWithBadDataStillCloses) {
    EndDay("1a", {twoPages});
    EXPECT_EQ(ReadToEnd(), 1);
    ExpectError("diaryServerData id is not int format -> 1a");

    // Even with no text the diary opens, as EndDay requires, and then closes without a tap.
    EndDay("2", {});
    EXPECT_EQ(ReadToEnd(), 0);
    ExpectError("Diary 2 has no text");

    EndDay("6", {twoPages}, 2);
    // One tap for the pages and two for the thoughts that were sent. The missing third one ends
    // the scene instead of holding it.
    EXPECT_EQ(ReadToEnd(), 3);
    ExpectError("Diary 6 has no thought 3");
}

// Of the screen's height, the most that stands bare between what a diary's scene lays on the table and the caption.
constexpr float kMostBareUnderTheTable = 0.2f;

// The cup on the desk is cleared away with the book, so that the thoughts that come over the table never cover it.
class DiaryAtEveryShape : public DayEndTest, public testing::WithParamInterface<Vec2i> {
protected:
    // The parameter can be read here because GoogleTest sets it before it constructs the test
    // object, so the game starts at this size rather than being resized later.
    DiaryAtEveryShape() : DayEndTest({.screenSize = GetParam()}) {}
};

TEST_P(DiaryAtEveryShape, TheCupStandsClearOfEveryThought) {
    const Rect screen{{0, 0}, Vec2(GetParam())};
    for (const char* id : {"1", "6", "12"}) {
        EndDay(id, {twoPages, twoPages}, 5);
        ASSERT_TRUE(AwaitPrompt()) << "day " << id;
        const Node* cup = driver.FindVisible("Cup");
        ASSERT_TRUE(cup && ScreenRect(*cup).Overlaps(screen)) << "day " << id << ": the cup stands by the page";
        for (int tap = 0; tap < 20; ++tap) {
            for (const char* part : {"Bubble", "Portrait"}) {
                const Node* thought = driver.TopPopup()->GetNode().Find(part);
                // A thought below half its size is not counted as shown. The cup is looked up
                // again on each pass, since it may have been cleared away since the last tap, and
                // it must be known before its rectangle is taken.
                if (!thought || thought->WorldScale().x < 0.5f || !(cup = driver.FindVisible("Cup"))) continue;
                // Only the part of the cup on the screen counts; a thought may cover what lies
                // beyond the edge.
                const Rect shown = ScreenRect(*cup).Intersection(screen);
                EXPECT_FALSE(!shown.IsEmpty() && shown.Overlaps(ScreenRect(*thought)))
                    << "day " << id << ", tap " << tap << ": the " << part << " over the cup";
            }
            driver.Tap("DiaryEndButton");
            if (!AwaitPrompt()) break;
        }
    }
}

// What a scene lays on the table, the photograph, the pendant or the letter, stands in the room under the thought, so
// that the desk under it is not left bare down to the caption on a tall screen.
TEST_P(DiaryAtEveryShape, WhatASceneLaysOnTheTableFillsTheRoomUnderTheThought) {
    const Rect screen{{0, 0}, Vec2(GetParam())};
    for (const char* id : {"1", "6", "12"}) {
        EndDay(id, {twoPages, twoPages}, 5);
        int looks = 0;
        for (int tap = 0; tap < 20 && AwaitPrompt(); ++tap) {
            const Node* table = driver.TopPopup()->GetNode().Find("AdditionalImages");
            const Node* caption = driver.TopPopup()->GetNode().Find("TapToContinueText");
            std::optional<float> lowest;
            for (const Node* thing : table ? table->Children() : std::vector<Node*>{}) {
                const Rect rect = ScreenRect(*thing);
                // Things that are inactive or centred off the screen are left out. The lowest edge
                // starts from the screen's top, so the first thing found always replaces it.
                if (thing->IsActiveInHierarchy() && screen.Contains(rect.Center()))
                    lowest = std::min(lowest.value_or(screen.max.y), rect.min.y);
            }
            if (lowest && caption) {
                ++looks;
                // Up from the screen's foot.
                const float bare = *lowest - ScreenRect(*caption).max.y;
                // On a screen 960 high the limit is 192 px: with the lowest thing at 300 and the
                // caption's top at 120, 180 px are bare, which passes.
                EXPECT_LE(bare, kMostBareUnderTheTable * screen.Height())
                    << "day " << id << ", tap " << tap << ": the desk is bare for " << bare << " px of "
                    << screen.Height() << " under what lies on it";
            }
            driver.Tap("DiaryEndButton");
        }
        // Without this a day on which nothing was ever found would pass unmeasured.
        EXPECT_GT(looks, 0) << "day " << id << " lays nothing on the table";
    }
}

// The last argument names the cases after their size, such as 540x960. GoogleTest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Shapes, DiaryAtEveryShape,
                         testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Tidewater
