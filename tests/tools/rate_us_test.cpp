/*
 * Follows the rating popup from the story block that opens it to what the chosen stars lead to. A
 * low rating or closing leads to the feedback popup and leaves the asking open, a high one goes to
 * the store's review flow, and a store error opens the store page instead. The fixture builds a
 * second rate-us manager on the running game's services but with its own story recorder, and it
 * collects opened links and review events for the checks. The last test speaks to the store
 * directly.
 */
#include "driver/game_test.h"
#include "platform/device/device.h"
#include "platform/hosted/store_review.h"
#include "services/analytics/analytics_manager.h"
#include "startup/composition/managers.h"
#include "tools/review/native_review_manager.h"
#include "tools/review/rate_us_manager.h"
#include "tools/story_recorder.h"
#include "tools/support/custom_support_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound/custom_sound_manager.h"

namespace Tidewater {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RateUs : public GameTest {
protected:
    RateUs() {
        Device::OnUrlOpened().Subscribe(Bind([this](const std::string& url) { opened.push_back(url); }));
    }

    // A second rate-us manager over the game's, listening to the test's story.
    RateUsManager& Listen() {
        // The services come from the running game, so a test must call StartGame before this.
        Managers& m = Game();
        manager.emplace(RateUsManager::Services{
            .sound = *m.sound,
            .popups = *m.popups,
            .nativeReview = *m.nativeReview,
            .analytics = *m.analytics,
            .remoteConfig = m.Remote(),
            .storyline = story,
            .openFeedback = m.Bind([&m] { m.support->OpenFeedbackPopup(); }),
        });
        return *manager;
    }

    bool IsRatePopupShown() const { return std::ranges::count(driver.Popups(), "RateUsPopup") > 0; }

    std::vector<std::string> Reviews() {
        std::vector<std::string> found;
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            // Each Review event must carry the star count, because the result of the lookup is
            // dereferenced at once.
            if (event.name == "Review") found.push_back(event.parameters.Find("ReviewStarsCount")->ToString());
        }
        return found;
    }

    // Opens the popup from the story, and presses a star (1 to 5), or closes it (0).
    void Rate(int stars) {
        // Tests that use this helper set no list of story ids, so they rely on block 19 being
        // among the default ones.
        story.completed.Invoke("19");
        driver.Wait(1);
        // A failure here leaves only this helper, not the calling test, and the tap below is
        // skipped.
        ASSERT_TRUE(IsRatePopupShown());
        // Discards what was logged up to now, so that Reviews() afterwards sees only the event
        // caused by this tap.
        driver.TakeEvents();
        driver.Tap(stars == 0 ? std::string("RateUsPopup/CloseButton") : "Star" + std::to_string(stars) + "/Button");
        driver.Wait(stars == 0 ? 0.5 : 1);
        // Checked only for a star: one second after the press the popup must still be up. After
        // closing, the condition is true whatever the popup does.
        EXPECT_TRUE(stars == 0 || IsRatePopupShown()) << "the rating waits under the loader";
        driver.Wait(2);
    }

    StoryRecorder story;
    std::optional<RateUsManager> manager;
    std::vector<std::string> opened;
};

TEST_F(RateUs, OnlyTheListedStoryBlocksAskAsTheyAreWritten) {
    // The value is split at the commas and the spaces are kept, giving "4", " 19" and "36". That
    // is why the plain "19" does not ask while " 19" does.
    SetRemote("RateUsShowStorylineIds", "4, 19,36");
    StartGame();
    Listen();
    for (const auto& [id, asks] : {std::pair{"1", false}, {"19", false}, {" 19", true}, {"36", true}, {"4", true}}) {
        story.completed.Invoke(id);
        driver.Wait(1);
        EXPECT_EQ(IsRatePopupShown(), asks) << '"' << id << '"';
        // Clears the popup, so that the next id is judged by its own effect and not by what is
        // left on screen.
        Game().popups->CloseAllActivePopups();
        driver.Wait(1);
    }
}

TEST_F(RateUs, ALowRatingOrClosingLeadsToFeedbackAndAsksAgainLater) {
    Managers& m = StartGame();
    Listen();
    // The second turn also proves the asking goes on: Rate(0) needs the popup to open again after
    // the 3 stars. Closing is reported as a rating of 0.
    for (const int stars : {3, 0}) {
        Rate(stars);
        EXPECT_THAT(Reviews(), ElementsAre(std::to_string(stars)));
        EXPECT_THAT(driver.Popups(), Contains("FeedbackPopup"));
        // The count stays at 0 because the store is not involved in a low rating.
        EXPECT_EQ(m.nativeReviewData->Data().NativeReviewCallCount, 0);
        m.popups->CloseAllActivePopups();
        driver.Wait(1);
    }
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RateUs, AHighRatingAsksTheStoreOnceAndThenTheAskingEnds) {
    Managers& m = StartGame();
    Listen();
    Rate(5);
    EXPECT_THAT(Reviews(), ElementsAre("5"));
    EXPECT_THAT(driver.Popups(), Not(Contains("FeedbackPopup")));
    EXPECT_EQ(m.nativeReviewData->Data().NativeReviewCallCount, 1);
    EXPECT_EQ(Runtime::Get<LocalStoreReview>().ShownCount(), 1);
    EXPECT_THAT(opened, IsEmpty());
    // This is the game's own manager, not the one that showed the popup. It knows the asking is
    // over because both share the native review service.
    EXPECT_FALSE(m.rateUs->IsRateUsButtonActive());
    story.completed.Invoke("19");
    driver.Wait(1);
    EXPECT_FALSE(IsRatePopupShown());
    // Nor does the settings popup offer it.
    m.support->OpenSettingsPopup();
    driver.Wait(1);
    EXPECT_EQ(driver.FindVisible("RateUsButton"), nullptr);
}

TEST_F(RateUs, AStoreErrorOpensTheStorePageInstead) {
    SetRemote("AppDownloadLink", "https://tidewater.example/store");
    Managers& m = StartGame();
    // The error is scripted before the rating, since the store is asked in the course of Rate.
    Runtime::Get<LocalStoreReview>().SetErrorCode(ReviewErrorCode::PlayStoreNotFound);
    Listen();
    Rate(4);
    ExpectError("PlayStoreNotFound");
    EXPECT_EQ(Logged("Rate callback: False"), 1);
    EXPECT_THAT(opened, ElementsAre("https://tidewater.example/store"));
    // A failed attempt is not counted, unlike the successful one, which raises the count to 1.
    EXPECT_EQ(m.nativeReviewData->Data().NativeReviewCallCount, 0);
}

// The store answers each step with its code: a failing store with InternalError, an unreachable one with
// NetworkError, and a scripted code whatever the mode.
TEST_F(RateUs, TheStoreAnswersEachStepWithItsCode) {
    StartGame();
    auto& store = Runtime::Get<LocalStoreReview>();
    using enum ReviewErrorCode;
    // Cancelling gives NoError just as Working does, so this code does not tell whether the player
    // went through with a review. The last row shows a scripted code winning over the
    // InternalError of a failing store.
    for (auto [mode, scripted, expected] : {std::tuple{StandIn::Mode::Working, NoError, NoError},
                                            {StandIn::Mode::Cancelling, NoError, NoError},
                                            {StandIn::Mode::Failing, NoError, InternalError},
                                            {StandIn::Mode::Offline, NoError, NetworkError},
                                            {StandIn::Mode::Failing, PlayStoreNotFound, PlayStoreNotFound}}) {
        store.SetMode(mode);
        store.SetErrorCode(scripted);
        // Fresh in each turn and empty until a callback runs. An empty value equals no code, so an
        // answer that never comes fails the checks below.
        std::optional<ReviewErrorCode> requested, launched;
        store.RequestReviewFlow(Bind([&](ReviewErrorCode error, ReviewInfo info) {
            requested = error;
            // The launch follows whatever the request answered, so the second step's code can be
            // checked even after the first has failed.
            store.LaunchReviewFlow(info, Bind([&](ReviewErrorCode launchError) { launched = launchError; }));
        }));
        // The callbacks write to this turn's locals by reference, so their answers have to arrive
        // within this wait.
        driver.Wait(0.1);
        EXPECT_EQ(requested, expected) << static_cast<int>(mode) << ", " << EnumName(scripted);
        EXPECT_EQ(launched, expected) << static_cast<int>(mode);
    }
    store.SetMode(StandIn::Mode::Working);
}

}  // namespace
}  // namespace Tidewater
