/*
 * Plays the game's ads against a local service that shows simulated ones, and checks what the
 * monetization manager answers, counts, logs and reports. Asking the manager whether a rewarded
 * video is available also starts its load, so a test asks, waits a moment and only then requests
 * the video. The game stays frozen while the ad is up, until the test ends it on the service with
 * Watch or Skip. The answer arrives in a shared optional, which tells "no answer yet" apart from a
 * refusal. Log counts are compared for steps that leave nothing else to read, such as loads and
 * retries.
 */
#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "monetization/ads/monetization_base_manager.h"
#include "offers/starter_pack/starter_pack_manager.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "startup/game_controller.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/buttons/the_button.h"

namespace Tidewater {
namespace {

using ::testing::HasSubstr;

// The manager and the game are looked up anew on each call, because a restart or reset in the
// middle of a test replaces them. A reference kept across a reset would point into the old game.
class Ads : public GameTest {
protected:
    explicit Ads(RuntimeOptions options = {}) : GameTest(std::move(options)) {}
    // Comes from the runtime and not from the game, so a test can set its mode before StartGame
    // and can still end an ad after the game that asked for it was reset.
    static LocalAdMediation& Service() { return Runtime::Get<LocalAdMediation>(); }
    // The cast to a reference throws if the game was built with another kind of manager, so a test
    // stops here and does not go on with a null.
    MonetizationBaseManager& Manager() const { return dynamic_cast<MonetizationBaseManager&>(*Game().monetization); }
    // Reads the count kept in the player's record, not what the service has displayed. A rewarded
    // video adds to it when watched to its end, so one watched and one skipped leave it at 1.
    int Shows(PlacementType type) const {
        return Manager().DataManager().Data().GetMonetizationServiceData(type)->ShowCount.Value();
    }
    // The answer of the request, once it has come.
    std::shared_ptr<std::optional<bool>> RequestVideo() {
        // Empty means no answer yet, false a refusal or a skipped video, true a reward. The
        // callback holds its own share of the pointer, so a test may drop the returned one, and
        // one that keeps it can still read it after the game is gone.
        auto answer = std::make_shared<std::optional<bool>>();
        // "Test" is the placement name, which comes back as AdPlacement=Test in the analytics
        // events checked further down.
        StartFlow(Manager().GetRewardedVideoCommand(Bind([answer](bool rewarded) { *answer = rewarded; }), "Test"));
        return answer;
    }
    // isForce does not get past everything: a forced request is still refused while a video is on
    // the screen.
    std::shared_ptr<std::optional<bool>> RequestInterstitial(bool isForce = false) {
        auto answer = std::make_shared<std::optional<bool>>();
        StartFlow(
            Manager().GetInterstitialCommand(Bind([answer](bool shown) { *answer = shown; }), "Test", true, isForce));
        return answer;
    }
};

// The stand-in's screen says plainly that the video is simulated, in the game's own look, and every text of it fits
// its box at no less than 28 units and stays on the screen, while it counts down and once it may be closed.
class AdScreen : public Ads, public testing::WithParamInterface<Vec2i> {
protected:
    // The size goes in with the options, before any game exists, so the screens are laid out for
    // it from the start. GoogleTest sets the parameter before it constructs the fixture, which
    // makes GetParam usable here.
    AdScreen() : Ads({.screenSize = GetParam()}) {}
};

TEST_P(AdScreen, SaysItIsSimulatedAndEveryTextFitsOnTheScreen) {
    StartGame();
    driver.Wait(2);
    ASSERT_TRUE(Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo));
    // The yes above does not mean that a video is loaded, as the question itself has only just
    // begun the load. Without this wait the request would be refused at once.
    driver.Wait(2);
    const auto answer = RequestVideo();
    driver.RunFrames(2);
    ASSERT_EQ(Service().Showing(), AdFormat::Rewarded);
    const Node* overlay = Service().Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_THAT(overlay->Require<Label>("Kind").Text(), HasSubstr("simulated"));
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    // The order matters: the countdown runs only forward, so the labels are measured while it
    // counts and then again after a wait long enough to end it.
    for (const char* moment : {"counting", "done"}) {
        // Wrapped in a string_view because comparing two const char pointers would compare
        // addresses, not text.
        if (std::string_view(moment) == "done") {
            driver.Wait(40);
            EXPECT_EQ(overlay->Require<Label>("Close/Label").Text(), "Close");
        }
        driver.RunFrames(2);
        for (const Label* label : overlay->GetComponentsInChildren<Label>()) {
            // Empty labels and labels in hidden branches show nothing, so neither their fit nor
            // their place counts.
            if (label->Text().empty() || !label->GetNode().IsActiveInHierarchy()) continue;
            const std::string path = Format("{0} \"{1}\" ({2})", label->GetNode().Name(), label->Text(), moment);
            EXPECT_TRUE(label->Fits()) << path;
            // The hundredth allows for rounding when text is scaled to its box: 27.995 passes,
            // 27.9 does not.
            EXPECT_GE(label->ShownFontSize(), 28 - 0.01f) << path;
            const Rect box = ScreenRect(label->GetNode());
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << path;
        }
        // With POPUP_PICTURES naming a folder, leaves a picture there of the screen at each moment.
        if (const char* folder = std::getenv("POPUP_PICTURES"))
            driver.Shot(Format("{0}/SimulatedVideo-{1}-{2}x{3}.png", folder, moment, GetParam().x, GetParam().y));
    }
    Service().Skip();
    driver.RunFrames(2);
    EXPECT_TRUE(answer->has_value());
}

// The generator names the cases by their size, for example 540x960, so a failure tells which
// screen shape broke.
INSTANTIATE_TEST_SUITE_P(Shapes, AdScreen, testing::Values(Vec2i(540, 960), Vec2i(540, 1200), Vec2i(768, 1024)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

TEST_F(Ads, ARewardedVideoFreezesAndMutesTheGameAndRewardsOnlyWhenWatchedToItsEnd) {
    StartGame();
    driver.Wait(2);
    ASSERT_TRUE(Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo));
    // Watched first, then skipped, within one game. The skipped round must add nothing to the show
    // count, which is why 1 is expected after the loop.
    for (const bool isWatched : {true, false}) {
        // Gives the next video time to load. In the second round that load was started by the
        // close of the first video, not by a question from the test.
        driver.Wait(2);
        const auto answer = RequestVideo();
        driver.RunFrames(2);
        ASSERT_EQ(Service().Showing(), AdFormat::Rewarded) << isWatched;
        EXPECT_TRUE(Manager().FreezeGame());
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(answer->has_value());
        // value_or(true) makes a missing answer fail as well, so the refusal must come within the
        // call itself, before another frame runs.
        EXPECT_FALSE(RequestVideo()->value_or(true)) << "no second video over the first";
        isWatched ? Service().Watch() : Service().Skip();
        driver.RunFrames(2);
        EXPECT_EQ(*answer, isWatched);
        EXPECT_FALSE(Manager().FreezeGame());
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(Shows(PlacementType::RewardedVideo), 1);
    // One refusal in each of the two rounds, from the request made over the running video.
    EXPECT_EQ(Logged("Cant show new RV."), 2);
}

TEST_F(Ads, AnInterstitialWaitsForItsTaskAndItsDelayAndIsRefusedOverAVideo) {
    StartGame();
    driver.Wait(2);
    EXPECT_FALSE(Manager().CheckIsAdsAvailable(PlacementType::Interstitial)) << "task 89 is not done";
    EXPECT_GE(Logged("CantShowInterstitial 2/4"), 1);
    Game().todoListData->AddCompletedId("89");
    // Task 89 alone is not enough, the delay must pass too. The two seconds before it was
    // completed and these sixty make up the wait.
    driver.Wait(60);
    EXPECT_TRUE(Manager().CheckIsAdsAvailable(PlacementType::Interstitial));
    // Asking whether a video may be offered loads one.
    EXPECT_TRUE(Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo));
    driver.Wait(2);
    const auto video = RequestVideo();
    driver.RunFrames(2);
    ASSERT_TRUE(Manager().FreezeGame());
    // Forced, so that neither the task nor the delay can be the reason for the refusal, only the
    // video on the screen.
    EXPECT_FALSE(RequestInterstitial(true)->value_or(true)) << "refused over a video";
    EXPECT_EQ(Logged("Interstitial is not completed yet!"), 1);
    // Skipped and not watched on purpose: a watched video would start the interstitial's delay
    // again, and the unforced request below would be refused.
    Service().Skip();
    driver.RunFrames(2);
    const auto shown = RequestInterstitial();
    driver.RunFrames(2);
    ASSERT_EQ(Service().Showing(), AdFormat::Interstitial);
    Service().Watch();
    driver.RunFrames(2);
    EXPECT_EQ(*shown, true);
    EXPECT_EQ(Shows(PlacementType::Interstitial), 1);
    EXPECT_FALSE(Manager().CheckIsAdsAvailable(PlacementType::Interstitial)) << "the delay starts again";
}

TEST_F(Ads, NoInterstitialOverTheStarterPack) {
    StartGame();
    Game().todoListData->AddCompletedId("89");
    driver.Wait(61);
    // Shows that task and delay are already met, so the refusal after the popup opens can only
    // come from the popup.
    ASSERT_TRUE(Manager().CheckIsAdsAvailable(PlacementType::Interstitial));
    Game().starterPack->ShowStarterPackOfferPopup();
    driver.Wait(4);
    EXPECT_FALSE(Manager().CheckIsAdsAvailable(PlacementType::Interstitial));
    EXPECT_GE(Logged("IsNotHasAnyInterstitialImmunePopup"), 1);
}

TEST_F(Ads, TheInterstitialIsLoadedOnlyOnceItsWaitPassesFortySeconds) {
    StartGame();
    Game().todoListData->AddCompletedId("89");
    // Loaded once at the start; shown, it waits for the timer to load the next.
    driver.Wait(2);
    const auto shown = RequestInterstitial(true);
    driver.RunFrames(2);
    Service().Watch();
    driver.RunFrames(2);
    // Counted after the close, so the load made at the start is already in it and just the timer's
    // next load can add to it.
    const int loads = Logged("LoadAd -> Interstitial");
    // 38 seconds and a few frames stay below 40; the 6 that follow bring it to about 44, which
    // leaves room for a wait that is counted in ticks.
    driver.Wait(38);
    EXPECT_EQ(Logged("LoadAd -> Interstitial"), loads) << "not before 40 s";
    driver.Wait(6);
    EXPECT_EQ(Logged("LoadAd -> Interstitial"), loads + 1);
}

TEST_F(Ads, FailedLoadsAreTriedAgainAfterThreeAndFiveSecondsAlsoAcrossAReset) {
    // Set before the game starts, because the first interstitial is loaded without being asked for
    // and must fail too.
    Service().SetMode(StandIn::Mode::Failing);
    StartGame();
    Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo);
    driver.Wait(1);
    const int videos = Logged("OnAdFailedLoad -> RewardedVideo");
    const int interstitials = Logged("OnAdFailedLoad -> Interstitial");
    driver.Wait(15);
    // Fifteen seconds hold at most five waits of three seconds and three of five. The tolerance
    // accepts 3 to 5 videos and 2 to 4 interstitials, since the count may begin anywhere within a
    // countdown.
    EXPECT_NEAR(Logged("OnAdFailedLoad -> RewardedVideo") - videos, 4, 1);
    EXPECT_NEAR(Logged("OnAdFailedLoad -> Interstitial") - interstitials, 3, 1);
    // In the middle of both countdowns: the new game's managers try again, and the old ones are gone.
    driver.Wait(1.5);
    Scene::Find<GameController>()->ResetGame();
    AwaitGame();
    const int after = Logged("OnAdFailedLoad -> Interstitial");
    driver.Wait(15);
    // Were the old game's manager still retrying beside the new one, about six failures would be
    // counted here, beyond the 4 that the tolerance allows.
    EXPECT_NEAR(Logged("OnAdFailedLoad -> Interstitial") - after, 3, 1);
}

TEST_F(Ads, AResetInTheMiddleOfAVideoLeavesTheNewGameRunningAndRewardsNothing) {
    StartGame();
    Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo);
    driver.Wait(2);
    const auto answer = RequestVideo();
    driver.RunFrames(2);
    ASSERT_EQ(Service().Showing(), AdFormat::Rewarded);
    Scene::Find<GameController>()->ResetGame();
    AwaitGame();
    // The video had set the time scale to 0. The reset has to bring it back to 1, or the new game
    // would stand still with no ad left to end the freeze.
    EXPECT_EQ(Time::Scale(), 1);
    // The service outlives the game, so the old video can still finish. Its reward must reach
    // neither the old request nor the new game's record.
    Service().Watch();
    driver.RunFrames(3);
    EXPECT_FALSE(answer->has_value()) << "its requester is gone";
    EXPECT_FALSE(Manager().FreezeGame());
    EXPECT_EQ(Shows(PlacementType::RewardedVideo), 0);
}

TEST_F(Ads, AVideoButtonFollowsWhetherAVideoIsLoaded) {
    StartGame();
    auto& button = Instantiate<RewardedAdsButton>("Widgets/RewardedAdsButton", &Game().scene);
    button.Init(*Game().sound, {});
    const auto state = [&button] { return button.GetNode().Require<TheButton>().CurrentState(); };
    Manager().Subscribe(button);
    EXPECT_EQ(state(), TheButton::State::Disabled);
    Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo);
    driver.Wait(2);
    EXPECT_EQ(state(), TheButton::State::Default);
    const auto answer = RequestVideo();
    driver.RunFrames(2);
    EXPECT_EQ(state(), TheButton::State::Disabled) << "the video on screen is no longer loaded";
    Service().Watch();
    driver.Wait(2);
    EXPECT_EQ(state(), TheButton::State::Default) << "the next one is loaded after the close";
    Manager().Unsubscribe(button);
    auto& late = Instantiate<RewardedAdsButton>("Widgets/RewardedAdsButton", &Game().scene);
    late.Init(*Game().sound, {});
    // Subscribing passes on the present state at once: the video was loaded before this button
    // existed, and no change follows that could tell it.
    Manager().Subscribe(late);
    EXPECT_EQ(late.GetNode().Require<TheButton>().CurrentState(), TheButton::State::Default);
}

TEST_F(Ads, AVideoAsksForItsAdAndOnlyAWatchedOneRestartsTheInterstitialsWait) {
    StartGame();
    driver.RunFrames(2);
    const int loads = Logged("LoadAd -> RewardedVideo");
    const auto unloaded = RequestVideo();
    // Read without running a frame, so the refusal must already be there when the request returns.
    EXPECT_EQ(*unloaded, false) << "nothing loaded: no at once";
    EXPECT_GT(Logged("LoadAd -> RewardedVideo"), loads);
    EXPECT_FALSE(Manager().FreezeGame());
    for (const bool isWatched : {false, true}) {
        driver.Wait(10);
        const float waited = Manager().InterstitialAdWaitTime();
        // Makes sure a wait has built up, so that a restart shows as a drop and an untouched wait
        // as a value no lower than before.
        ASSERT_GE(waited, 10);
        RequestVideo();
        driver.RunFrames(2);
        ASSERT_EQ(Service().Showing(), AdFormat::Rewarded) << isWatched;
        isWatched ? Service().Watch() : Service().Skip();
        driver.RunFrames(2);
        if (isWatched) {
            // A tick may have come since.
            EXPECT_LE(Manager().InterstitialAdWaitTime(), MonetizationBaseManager::kWaitTickSeconds);
        } else {
            EXPECT_GE(Manager().InterstitialAdWaitTime(), waited) << "an unwatched video leaves the wait";
        }
    }
}

// No flow of the game sets the remove-ads flags: only a record stored with them does.
TEST_F(Ads, AStoredRecordsRemoveAdsFlagsGrantVideosWithoutAnAdAndKeepInterstitialsAway) {
    StartGame();
    // Starts from the record the game itself has written and changes only the flags, so the rest
    // stays in the form the loader expects.
    Json record = Json::Parse(Game().dataManager->GetDataValue("MonetizationDataManager"));
    Json flags = Json::Object();
    flags.Set("HasInterstitialAds", true);
    flags.Set("IsProPackBought", true);
    record.Set("RemoveAdsDataLocal", std::move(flags));
    // Under the record's former name, which is taken over on load.
    Game().dataManager->SetDataValue("MonetizationData", record.Dump(), true);
    RestartGame();
    EXPECT_EQ(Game().dataManager->GetDataValue("MonetizationData"), "");
    ASSERT_TRUE(Manager().DataManager().Data().RemoveAdsData().IsProPackBought);
    auto& button = Instantiate<RewardedAdsButton>("Widgets/RewardedAdsButton", &Game().scene);
    button.Init(*Game().sound, {});
    Manager().Subscribe(button);
    EXPECT_EQ(button.GetNode().Require<TheButton>().CurrentState(), TheButton::State::Custom);

    const auto answer = RequestVideo();
    // Even without an ad the request passes through the freeze, which lasts until the answer at
    // the end of the frame.
    EXPECT_TRUE(Manager().FreezeGame());
    EXPECT_FALSE(answer->has_value()) << "granted at the end of the frame";
    driver.RunFrames(1);
    EXPECT_EQ(*answer, true);
    EXPECT_FALSE(Service().Showing());
    EXPECT_FALSE(Manager().FreezeGame());
    EXPECT_EQ(Shows(PlacementType::RewardedVideo), 1);

    Game().todoListData->AddCompletedId("89");
    // The task is done and the delay has passed, so the flags are what still keeps the
    // interstitial away, as the log line confirms.
    driver.Wait(61);
    EXPECT_FALSE(Manager().CheckIsAdsAvailable(PlacementType::Interstitial));
    EXPECT_GE(Logged("\nHasRemoveAds"), 1);
    EXPECT_TRUE(Json::Parse(Game().dataManager->GetDataValue("MonetizationDataManager"))
                    .At("RemoveAdsDataLocal")
                    .At("HasInterstitialAds")
                    .AsBool());
}

TEST_F(Ads, AnAdIsReportedToTheStandardSourcesAndToAmplitudeWithItsPlacementAndNetwork) {
    StartGame();
    Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo);
    driver.Wait(2);
    // Throws away what starting and loading reported, so the list below begins with the shown
    // video.
    driver.TakeEvents();
    RequestVideo();
    driver.RunFrames(2);
    // The next video, asked for as this one closes, fails to load.
    Service().SetMode(StandIn::Mode::Failing);
    Service().Watch();
    driver.RunFrames(3);

    struct Seen {
        std::string name;
        AnalyticsSource source;
        // Kept as key=value texts in the order they were sent, so the comparison checks that order
        // as well as the values.
        std::vector<std::string> parameters;
    };
    std::vector<Seen> seen;
    for (const AnalyticsEvent& event : driver.TakeEvents()) {
        // Other events of the running game may fall in between. Just the general "Ad" event and
        // those starting with "rv " belong to this check.
        if (event.name != "Ad" && !event.name.starts_with("rv ")) continue;
        Seen& one = seen.emplace_back(Seen{event.name, event.source, {}});
        for (const auto& [key, value] : event.parameters.Entries()) {
            // How long since the last ad depends on the clock; that it is there is what counts.
            const bool isDuration = key.text == "AdPreviousPastDuration" || key.text == "duration since last ad";
            one.parameters.push_back(key.text + "=" + (isDuration ? "" : value.ToString()));
        }
    }
    using enum AnalyticsSource;
    const std::vector<std::string> started{"AdState=Started",      "AdPlacement=Test",
                                           "AdType=RewardedVideo", "AdProvider=Local (simulated)",
                                           "AdErrorCode=",         "AdPreviousPastDuration="};
    const std::vector<std::string> completed{"AdState=Completed",    "AdPlacement=Test",
                                             "AdType=RewardedVideo", "AdProvider=Local (simulated)",
                                             "AdErrorCode=",         "AdPreviousPastDuration="};
    const std::vector<std::string> failed{"AdState=Failed", "AdPlacement=Test",   "AdType=RewardedVideo",
                                          "AdProvider=",    "AdErrorCode=NoFill", "AdPreviousPastDuration="};
    // Each moment is reported twice, first as "Ad" to the standard sources and then by its own
    // name to Amplitude. The failed load has an error code but no provider, as no network filled
    // it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"Ad", started},   {"rv started", {"placement=Test", "provider=Local (simulated)", "duration since last ad="}},
        {"Ad", completed}, {"rv completed", {"placement=Test", "provider=Local (simulated)"}},
        {"Ad", failed},    {"rv load failed", {"error code=NoFill"}},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].name, expected[i].first) << i;
        EXPECT_EQ(seen[i].source, expected[i].first == "Ad" ? Standard : Amplitude) << i;
        EXPECT_EQ(seen[i].parameters, expected[i].second) << i;
    }
    EXPECT_EQ(Logged("AdPlatform : AppLovin\nAdSource : Local (simulated)"), 1) << "the revenue of the one ad shown";
}

TEST_F(Ads, TheSystemsStateIsTheAdServicesOwnDebuggerOverTheGame) {
    StartGame();
    driver.Wait(2);
    Manager().ShowMonetizationSystemState();
    Node* screen = Service().Debugger();
    ASSERT_TRUE(screen);
    const auto lines = [screen] { return screen->Require<Label>("Lines").Text(); };
    EXPECT_THAT(lines(), HasSubstr("Started: yes\nSDK key: given"));
    EXPECT_THAT(lines(), HasSubstr("Consent: yes\nAge restricted: no"));
    // The interstitial is loaded from the start, while the rewarded one has to wait until the test
    // asks about it.
    EXPECT_THAT(lines(), HasSubstr("Interstitial tidewater-android-interstitial: loaded"));
    EXPECT_TRUE(driver.ShowsText("Ad mediation debugger (simulated)"));
    Manager().CheckIsAdsAvailable(PlacementType::RewardedVideo);
    driver.RunFrames(2);
    EXPECT_THAT(lines(), HasSubstr("Rewarded tidewater-android-rewarded: loading")) << "it follows the service";
    Manager().ShowMonetizationSystemState();
    EXPECT_EQ(Service().Debugger(), screen) << "one at a time";
    driver.Tap("Close");
    EXPECT_FALSE(Service().Debugger());
    EXPECT_FALSE(driver.ShowsText("Ad mediation debugger (simulated)"));
}

TEST_F(Ads, ARecordWithoutAFormatsEntryGetsOne) {
    StartGame();
    const MonetizationData data(
        MonetizationDataSaveFormat{.MonetizationServicesData = {{PlacementType::Interstitial, 4, {}}}});
    ASSERT_EQ(data.MonetizationServicesData().size(), 2u);
    EXPECT_EQ(data.GetMonetizationServiceData(PlacementType::Interstitial)->ShowCount.Value(), 4);
    EXPECT_EQ(data.GetMonetizationServiceData(PlacementType::RewardedVideo)->ShowCount.Value(), 0);
    // The exact comparison relies on both readings of the clock being the same, with no frame run
    // between them.
    EXPECT_EQ(data.GetMonetizationServiceData(PlacementType::RewardedVideo)->LastShowDateTime, Clock::Now());
}

}  // namespace
}  // namespace Tidewater
