/*
 * Takes the whole program from its loading screen to a playable game and checks what can happen on
 * the way: failed compositions, an old version, no connection, a silent service, a consent to
 * give. Later tests pause, reset, restart or resize the running game and look for what must
 * survive. Most of them set the conditions first, then start, then wait for a popup or the game. A
 * reset or restart puts a new game in place of the old one, so the managers are fetched again
 * afterwards.
 */
#include <set>

#include "core/commands/flow.h"
#include "core/game_flow/game_flow_manager.h"
#include "driver/game_test.h"
#include "economy/levels/gameplay_progress_report.h"
#include "locations/location_change_manager.h"
#include "locations/scene_controller.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "services/player_name/user_local_bio.h"
#include "services/retention/retention_data_manager.h"
#include "startup/game_controller.h"
#include "startup/loading/loader_controller.h"
#include "startup/service_registry.h"
#include "story/actions/storyline_manager.h"
#include "ui/blockers/custom_blocker_item.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class StartUp : public GameTest {
protected:
    using GameTest::GameTest;

    // As "name" or "name: step", of those sent to the standard back ends or to all, whose names begin so.
    std::vector<std::string> TakeEvents(std::string_view prefix) {
        // The step's name sits in a parameter and is appended to the event's name, so that
        // "loading substep started" with the step LoadMainScene becomes one string to compare.
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.source > AnalyticsSource::Standard || !event.name.starts_with(prefix)) continue;
            const AnalyticsValue* step = event.parameters.Find("name");
            names.push_back(step ? event.name + ": " + step->ToString() : event.name);
        }
        return names;
    }

    void AwaitPopup(const std::string& type) {
        // The popup has to be the sole one open, not merely among others. A failed assertion here
        // leaves this helper but not the test that called it.
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Popups() == std::vector{type}; }, 70)) << type;
        driver.Wait(1);
    }
    // The next that many attempts to put the game together fail halfway, with most of the records already loaded.
    void BreakComposition(int times) {
        // The analytics manager belongs to the registry and exists only once that is initialized,
        // hence the wait before subscribing.
        const auto& registry = Runtime::Get<GameSceneReferenceHolder>();
        ASSERT_TRUE(driver.WaitUntil([&] { return registry.IsInitialize(); }));
        failuresLeft = times;
        registry.AnalyticsManager->OnLogAppEvent().Subscribe(Bind([this](const AnalyticsEvent& event) {
            // The throw comes from inside the report of a step, so it interrupts the composition
            // at that very point. The counter drops only on events for this step: with one failure
            // asked for, the first goes from 1 to 0 and throws, and the next finds 0 and passes.
            const AnalyticsValue* step = event.parameters.Find("name");
            if (step && step->ToString() == "StorylineManager" && failuresLeft-- > 0)
                throw std::runtime_error("Out of order");
        }));
    }
    // Only asks for the change, which then takes time. Callers wait as long as they need, some of
    // them on purpose too briefly to arrive.
    void GoToBoard() {
        Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    }
    // A point close to the screen's corner, to show that a touch beside a popup does not dismiss
    // it.
    void TapBackground() { driver.Tap(Vec2(10, 10)); }

    // Kept in the fixture because the subscriber goes on using it after BreakComposition has
    // returned.
    int failuresLeft = 0;
};

class StartUpOnIos : public StartUp {
protected:
    StartUpOnIos() : StartUp({.platform = DevicePlatform::IOS}) {}
};

TEST_F(StartUp, ReportsItsStepsAndOpensTheEstate) {
    EXPECT_TRUE(StartGame().locations->IsAt(GameLocation::Meta));
    // The sequence is built in the order of the events. The five managers listed are reported
    // between the start and the end of CreateManagers, so that step encloses theirs.
    std::vector<std::string> expected{"loading started"};
    const auto step = [&](const char* name, bool started) {
        expected.push_back(Format("loading substep {0}: {1}", started ? "started" : "completed", name));
    };
    for (const char* name : {"CheckServerData", "LoadMainScene"}) step(name, true), step(name, false);
    step("CreateManagers", true);
    for (const char* name :
         {"FireBaseManager", "MonetizationManager", "TodoListManager", "StorylineManager", "IPurchaseManager"}) {
        step(name, true), step(name, false);
    }
    step("CreateManagers", false);
    expected.push_back("loading completed");
    EXPECT_EQ(TakeEvents("loading"), expected);
    // No consent is asked for on the platform used here, so no answer is stored. The iOS test
    // below covers the other case.
    EXPECT_FALSE(Preferences::HasKey("PrivacyPolicy"));
}

TEST_F(StartUp, TheBarOnlyRisesAndRestsAtItsMarks) {
    driver.Start();
    const Ref<LoaderController> loader = Scene::Find<LoaderController>();
    std::vector<float> fills;
    // The reference turns false when the loading scene goes, which ends the loop. The limit of
    // 1000 frames ends it if the loading hangs.
    for (; loader && fills.size() < 1000; driver.RunFrames()) fills.push_back(loader->Progress());
    // Allows a drop of up to a millionth for rounding. A step from 0.75 down to 0.7499 would fail.
    EXPECT_TRUE(std::ranges::is_sorted(fills, [](float a, float b) { return a < b - 1e-6f; }));
    // At least one frame must show each mark to within a thousandth, so a bar that jumped from
    // 0.01 to 0.06 would fail at 0.05.
    for (const float mark : {0.f, 0.01f, 0.05f, 0.75f, 1.f})
        EXPECT_THAT(fills, testing::Contains(testing::FloatNear(mark, 1e-3f)));
}

TEST_F(StartUp, AnotherHintShowsEveryEightSeconds) {
    // Without a connection the loading cannot finish, which keeps the hint on screen for the 97
    // seconds that the test takes.
    Device::SetReachable(false);
    driver.Start();
    const Label& hint = Scene::Find<LoaderController>()->Require<Label>("Hint");
    // Shifts the readings away from the moment of change. The first turn reads at 1, 7 and 9
    // seconds around the change at 8, the second at 9, 15 and 17 around the one at 16.
    driver.Wait(1);
    for (int turn = 0; turn < 12; ++turn) {
        const std::string shown = hint.Text();
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Hint_")));
        driver.Wait(6);
        EXPECT_EQ(hint.Text(), shown);
        driver.Wait(2);
        EXPECT_NE(hint.Text(), shown);
    }
    // Offline, the engine services' anonymous sign-in, the attribution service and the exchange rates cannot be
    // reached.
    ExpectError("SignInAnonymouslyAsync");
    ExpectError("onConversionDataFail");
    ExpectError("ExchangeRates cannot be reached");
}

TEST_F(StartUp, AFailedCompositionIsTriedAgain) {
    driver.Start();
    BreakComposition(1);
    // The count is 1 although the game was put together twice, so the failed attempt must not
    // leave a session behind.
    EXPECT_EQ(AwaitGame().retentionData->Data().SessionCount.Value(), 1);
    EXPECT_EQ(Logged("Out of order"), 1);
    ExpectError("Out of order");
}

TEST_F(StartUp, ASecondFailureInARowEndsTheProgram) {
    driver.Start();
    // Far more failures are allowed than can happen: the program gives up after the second, which
    // the log count below confirms, and the error then comes out of the wait.
    BreakComposition(100);
    EXPECT_THROW(driver.Wait(30), std::runtime_error);
    EXPECT_EQ(Runtime::Current().QuitStatus(), 1);
    EXPECT_EQ(Logged("Out of order"), 2);
    ExpectError("Out of order");
    ExpectError("twice in a row");
}

// Each manager comes after everything it is given, and a feature still to come keeps its row.
TEST_F(StartUp, BuildsEveryManagerInItsRow) {
    // The order is the rule being tested. PrivacyPolicyDataManager, for instance, stands before
    // PrivacyPolicyManager, which is constructed from it. A new manager gets its row after
    // everything it depends on.
    static const std::vector<std::string> kRows{
        "CustomDataManager",
        "RetentionDataManager",
        "BoardElementsDataManagersContainer",
        "BoardDataManagersContainer",
        "InventoryDataManager",
        "ElementViewAssetsManager",
        "DeviceSettingsDataManager",
        "FacebookManager",
        "PopupManager",
        "FireBaseAuthManager",
        "CustomUserDataSynchronizationCheckManager",
        "ElementCollectionDataManager",
        "CurrenciesManager",
        "FlowAnimationManager",
        "KeystoneLastUnlockedElementsDataManager",
        "UserLocalBioManager",
        "PrivacyPolicyDataManager",
        "MonetizationDataManager",
        "PrivacyPolicyManager",
        "MonetizationManager",
        "LocationChangeManager",
        "MetaSceneDataManager",
        "DayProgressDataManager",
        "RemoteConfigCustomIgnoreKeysManager",
        "TodoListDataManager",
        "ProgressDataManagersContainer",
        "StandardAnalyticsManager",
        "RemoteConfigDataAnalyticsManager",
        "CustomRetentionManager",
        "LanguageManager",
        "TemplateManager",
        "TouchManager",
        "UnitsQueueManager",
        "BoardElementUnitsManager",
        "TutorialDataManager",
        "KeystoneTutorialBaseManager",
        "CharacterStateDataManager",
        "ElementCollectionManager",
        "GameplayProgressReportDataManager",
        "GameplayProgressReportManager",
        "CustomProgressManager",
        "VibrationManager",
        "NotEnoughFundsManager",
        "NativeReviewDataManager",
        "NativeReviewManager",
        "ElementInfoManager",
        "CurrencyMarketDataManager",
        "CurrencyMarketManager",
        "CombinedMarketDataManager",
        "ChatDataManager",
        "ChatManager",
        "AlternativeDecorInfoManager",
        "StorylineDataManager",
        "CharacterVisibilityManager",
        "CharacterMovementManager",
        "BattlePassManager",
        "PlainEventManager",
        "EnergyDataManager",
        "EnergyManager",
        "MarketBoxesManager",
        "ExperimentsManager",
        "DailyDealsManager",
        "LimitedTimeOfferManager",
        "StarterPackDataManager",
        "SpecialOffersDataManager",
        "SpecialOffersManager",
        "MetaSceneZonesManager",
        "MetaSceneBridge",
        "DecorSceneStateManger",
        "DecorsManager",
        "KeystoneDialogManager",
        "DayProgressManager",
        "HapticFeedbackManager",
        "TodoListManager",
        "DamagedDataRecoverManager",
        "DailyTaskDataManager",
        "DailyTaskManager",
        "TasksManager",
        "TakePhotoManager",
        "DayEndManager",
        "CustomAnimationScenesManager",
        "MainCharacterSelectorManager",
        "CharacterSimpleAnimationManager",
        "StorylineManager",
        "ManualStartStorylinesManager",
        "GameFlowEndManager",
        "CharactersBehaviourManager",
        "DayEndFlowManager",
        "GameFlowManager",
        "StarterPackManager",
        "RateUsManager",
        "FlashSaleDataManager",
        "FlashSaleManager",
        "CombinedMarketManager",
        "ShortEventManager",
        "BoardDataNotificationsManager",
        "NotificationsDataManager",
        "NotificationsManager",
        "ReferralsDataManager",
        "ReferralsManager",
        "SocialManager",
        "DaySkipManager",
        "DeveloperModeManager",
        "NotificationRequestManager",
        "CustomSupportManager",
        "UserBioDataCustomDataManager",
        "UserBioDataCustomManager",
        "GifCaptureManager",
        "CustomCrashReporterManager",
        "SkipTutorialsManager",
        "LimitedTimeOfferEventManager",
        "FlashSaleEventDataManager",
        "FlashSaleEventManager",
        "PermanentEventDataManager",
        "PermanentEventManager",
        "DiamondVaultDataManager",
        "DiamondVaultManager",
        "OffersStatisticDataManager",
        "UserPropertiesCustomManager",
        "AlternativeDecorSceneManager",
        "GrowthFundManager",
        "CommonButtonsManager",
    };
    std::vector<std::string> built;
    // Names without a row are skipped, so the list need not hold each class that is built. The
    // rows themselves must all appear, once each and in this order.
    for (std::string& name : StartGame().BuiltClassNames()) {
        // One class goes by another name than its row, so it is renamed before the search.
        if (name == "SupportManager") name = "CustomSupportManager";
        if (std::ranges::find(kRows, name) != kRows.end()) built.push_back(name);
    }
    EXPECT_THAT(built, testing::ElementsAreArray(kRows));
}

TEST_F(StartUp, EachLocationLeadsTheStepsThatFollowATask) {
    Managers& game = StartGame();
    // Collects the participants as plain addresses. Those from home are later compared but not
    // followed, so it does not matter whether the old scene's controller still exists.
    const auto participants = [&] {
        std::vector<const IGameFlowManagerSupportable*> items;
        for (const auto& item : game.gameFlow->SupportableItems()) items.push_back(item.Get());
        return items;
    };
    const auto atHome = participants();
    ASSERT_EQ(atHome.size(), 8u);
    // A set drops repeats, so a size of 8 means that no participant is listed twice.
    EXPECT_EQ(std::set(atHome.begin(), atHome.end()).size(), 8u);
    EXPECT_EQ(atHome[0], game.locations->CurrentSceneController());
    GoToBoard();
    driver.Wait(2);
    const auto onBoard = participants();
    ASSERT_EQ(onBoard.size(), 8u);
    EXPECT_EQ(onBoard[0], game.locations->CurrentSceneController());
    EXPECT_NE(onBoard[0], atHome[0]);
    // Changing the location replaces the first participant alone. The seven behind it must be the
    // same objects in the same order.
    EXPECT_TRUE(std::equal(atHome.begin() + 1, atHome.end(), onBoard.begin() + 1));
}

// Parts are compared as numbers: 1.3 is older than 1.29 because 3 is less than 29. A part left out
// ranks below a zero, so 1.29 does not reach 1.29.0. A minimum that cannot be read lets the app
// pass and logs one line.
TEST_F(StartUp, ComparesVersionsByNumber) {
    for (const auto& [app, minimal, passes] : {std::tuple{"1.29", "1.29", true},
                                               {"1.29.1", "1.29", true},
                                               {"1.28.9", "1.29", false},
                                               {"1.3", "1.29", false},
                                               {"1.29", "1.29.0", false},
                                               {"1.29", "soon", true}}) {
        EXPECT_EQ(LoaderController::CheckGameVersion(app, minimal), passes) << app << " against " << minimal;
    }
    EXPECT_EQ(Logged("Cannot compare the app's version \"1.29\" with the minimal version \"soon\""), 1);
}

TEST_F(StartUp, AnOldAppStopsAtTheUpdatePopup) {
    // Set before the start, as the version is checked while the game loads.
    SetRemote("MinimalGameVersion", "9.0");
    driver.Start();
    AwaitPopup("GameUpdatePopup");
    // Neither a touch beside the popup nor ten seconds of waiting may let an old app into the
    // game.
    TapBackground();
    driver.Wait(10);
    EXPECT_EQ(Scene::Name(), "Loading");
    EXPECT_THAT(driver.Popups(), ElementsAre("GameUpdatePopup"));
}

TEST_F(StartUp, WaitsUntilTheDeviceIsOnline) {
    Device::SetReachable(false);
    driver.Start();
    AwaitPopup("NoInternetPopup");
    TapBackground();
    driver.Wait(2);
    EXPECT_THAT(driver.Popups(), ElementsAre("NoInternetPopup"));
    // The earlier tap changed nothing while the device was offline. With the connection back, the
    // same tap is followed by the game.
    Device::SetReachable(true);
    TapBackground();
    AwaitGame();
    ExpectError("SignInAnonymouslyAsync");
    ExpectError("onConversionDataFail");
    ExpectError("ExchangeRates cannot be reached");
}

TEST_F(StartUp, ASilentServiceCostsOnlyItsTimeOut) {
    // The service neither answers nor fails, so the start has to rely on its own time limit. That
    // may run out for more than one request, hence at least one line in the log, but the whole
    // start must stay below 20 seconds.
    Runtime::Get<LocalRemoteConfig>().SetMode(StandIn::Mode::Stalled);
    StartGame();
    EXPECT_GE(Logged("The operation has timed out."), 1);
    EXPECT_LT(Clock::Monotonic(), 20);
}

TEST_F(StartUpOnIos, AsksForConsentOnce) {
    driver.Start();
    AwaitPopup("PrivacyPolicyPopup");
    TapBackground();
    driver.Wait(5);
    // Neither the tap beside the popup nor the wait counts as consent, so nothing is stored until
    // the button is pressed.
    EXPECT_FALSE(Preferences::HasKey("PrivacyPolicy"));
    driver.Tap("AgreeAndContinueButton");
    AwaitGame();
    // Nothing taps the button this time, so a second request would leave the game waiting behind
    // its popup.
    RestartGame();
}

TEST_F(StartUp, AnAbsenceOfTwoMinutesStartsANewSession) {
    const auto& sessions = StartGame().retentionData->Data().SessionCount;
    // An empty prefix matches each name. The result is dropped on purpose, to clear away the
    // events of the start.
    TakeEvents("");
    // The time of leaving is kept before the pause is reported.
    std::vector<bool> savedFirst;
    Game().analytics->OnLogAppEvent().Subscribe(Bind([&](const AnalyticsEvent& event) {
        // Compares for equality with the current time, so the record must be written in the same
        // instant and ahead of the event. A time left over from an earlier pause would give false.
        if (event.name == "ApplicationPause")
            savedFirst.push_back(Game().retentionData->Data().LastCloseTime.Value() == Clock::Now());
    }));
    // One second short of the limit keeps the session, and exactly 120 seconds ends it, so the
    // limit itself counts as a long absence. The two trues at the end stand for the two
    // departures.
    driver.Away(119);
    EXPECT_EQ(sessions.Value(), 1);
    EXPECT_THAT(TakeEvents("Application"), ElementsAre("ApplicationPause"));
    driver.Away(120);
    EXPECT_EQ(sessions.Value(), 2);
    EXPECT_THAT(TakeEvents("EndSession"), ElementsAre("EndSession"));
    EXPECT_THAT(savedFirst, ElementsAre(true, true));
}

TEST_F(StartUp, ALocationChangeRaisesItsEventsInOrderBehindTheBlocker) {
    Managers& game = StartGame();
    std::vector<std::string> seen;
    // The location and the blocker are read when the event arrives, not when the handler is made,
    // so each entry shows the state that a listener would meet.
    const auto note = [&](const char* event) {
        return Bind([&, event] {
            seen.push_back(Format("{0} {1} {2}", event, game.locations->CurrentSceneController()->Location(),
                                  game.blocker->IsBlocked().Value()));
        });
    };
    game.locations->OnLocationChangeStarted().Subscribe(note("started"));
    game.locations->OnLocationChangeFinished().Subscribe(note("finished"));
    // The game is at this location already, so the request must raise nothing. The events seen
    // belong to the second request alone.
    game.locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::Meta));
    game.locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    driver.Wait(2);
    EXPECT_THAT(seen, ElementsAre("started Meta True", "finished MergeCoreGame True"));
    EXPECT_EQ(Logged("Start opening location => Gameplay"), 1);
    EXPECT_EQ(Logged("Complete opening location => Gameplay"), 1);
}

TEST_F(StartUp, AResetLeadsToAWorkingGameWithOneConnectionWatcher) {
    StartGame();
    driver.Wait(3);
    // The reset counts as a new session, which takes the count from 1 to 2.
    Scene::Find<GameController>()->ResetGame();
    EXPECT_EQ(AwaitGame().retentionData->Data().SessionCount.Value(), 2);
    // Adds one for each event that reports a loss. The thirty seconds leave room for repeated
    // checks, of which only the first failure may be announced.
    int losses = 0;
    Game().registry.InternetConnectionManager->OnFirstCheckFailedReach().Subscribe(
        Bind([&](bool lost) { losses += lost; }));
    Device::SetReachable(false);
    driver.Wait(30);
    EXPECT_EQ(losses, 1);
}

TEST_F(StartUp, AResetFromTheBoardOrHalfwayThereLosesNothing) {
    StartGame();
    // The three short waits catch the change of location while it is under way, and the last lets
    // it finish. Each round begins at home, where the reset before it has led.
    for (const double secondsOnTheWay : {0.2, 0.45, 0.6, 3.0}) {
        GoToBoard();
        driver.Wait(secondsOnTheWay);
        // The list grows from round to round, so each round measures against its own starting
        // size.
        const size_t reports = Game().progressReportData->Data().Reports.size();
        // The second comes too soon after the first to be written at once.
        for (int i = 0; i < 2; ++i) Game().progressReportData->AddReport(GameplayProgressEvent::DealsBought);
        // Follows at once, with the second report still unwritten, so the reset itself has to see
        // that pending records are saved.
        Scene::Find<GameController>()->ResetGame();
        EXPECT_EQ(AwaitGame().progressReportData->Data().Reports.size(), reports + 2) << secondsOnTheWay;
        EXPECT_TRUE(Game().locations->IsAt(GameLocation::Meta));
    }
}

TEST_F(StartUp, AResetDuringAStoryAndUnderPopupsLeavesNothingBlocked) {
    // Has to be set before the start, so that a story is running when the resets come.
    playsStory = true;
    StartGame();
    for (const double seconds : {0.1, 2.0, 6.0}) {
        driver.Wait(seconds);
        ASSERT_TRUE(Game().storyline->HasAnyStartedStory().Value());
        // Two requests in a row, so that the reset meets one popup while another request for it is
        // still open.
        for (int i = 0; i < 2; ++i) StartFlow(Game().userLocalBio->GetShowGetUserNamePopupCommand());
        driver.Wait(0.2);
        Scene::Find<GameController>()->ResetGame();
        AwaitGame();
        // Popups belong to the game that opened them, so the next game must begin with none.
        EXPECT_THAT(driver.Popups(), ElementsAre());
    }
    driver.Settle();
}

TEST_F(StartUp, TheBoardStaysInViewWhenTheWindowChangesItsShape) {
    StartGame();
    GoToBoard();
    driver.Wait(2);
    // The tray's right edge is what would leave the view first on a narrow window, so it serves as
    // the measure for the whole board.
    const auto& tray = Game().scene.Require<SpriteRenderer>("Board/Tray");
    // The shapes go from taller to wider and back, so the camera has to adjust in both directions.
    for (const Vec2i size : {Vec2i(540, 1260), Vec2i(720, 960), Vec2i(540, 1200), Vec2i(540, 960)}) {
        Screen::Resize(size);
        driver.RunFrames(3);
        // Half the tray's width to the right of its centre, taken from its own space to the world
        // and from there to the screen.
        const float edge = Camera::Main()->WorldToScreen(tray.GetNode().TransformPoint({tray.Size().x / 2, 0})).x;
        // The edge must lie within the last fifth of the window: with a width of 540, beyond 432
        // and up to 540. This catches a board that shrinks too far as well as one that is cut off.
        EXPECT_THAT(edge / size.x, testing::AllOf(testing::Gt(0.8f), testing::Le(1))) << size.x << "x" << size.y;
    }
}

TEST_F(StartUp, TheEnteredNameIsKeptAndShown) {
    StartFlow(StartGame().userLocalBio->GetShowGetUserNamePopupCommand());
    AwaitPopup("EnterNamePopup");
    driver.Tap("NameField");
    driver.Type("Robin");
    driver.Tap("ConfirmButton");
    // The first check sees the name in the running game, and the one after the restart sees it
    // loaded from the save.
    EXPECT_EQ(Translations::FillParameters("{[PLAYER_NAME]}"), "Robin");
    RestartGame();
    EXPECT_EQ(Translations::FillParameters("{[PLAYER_NAME]}"), "Robin");
}

}  // namespace
}  // namespace Tidewater
