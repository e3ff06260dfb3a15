#include "driver/game_test.h"
#include "locations/location_change_manager.h"
#include "locations/scene_controller.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "services/player_name/user_local_bio.h"
#include "services/retention/retention_data_manager.h"
#include "platform/text/translations.h"
#include "core/commands/flow.h"
#include "startup/game_controller.h"
#include "startup/loading/loader_controller.h"
#include "startup/service_registry.h"
#include "ui/blockers/custom_blocker_item.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

class StartUp : public GameTest {
protected:
    using GameTest::GameTest;

    // As "name" or "name: step", of those sent to the standard back ends or to all, whose names begin so.
    std::vector<std::string> TakeEvents(std::string_view prefix) {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            if (event.source > AnalyticsSource::Standard || !event.name.starts_with(prefix)) continue;
            const AnalyticsValue* step = event.parameters.Find("name");
            names.push_back(step ? event.name + ": " + step->ToString() : event.name);
        }
        return names;
    }

    void AwaitPopup(const std::string& type) {
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Popups() == std::vector{type}; }, 70)) << type;
        driver.Wait(1);
    }
    void TapBackground() { driver.Tap(Vec2(10, 10)); }
};

class StartUpOnIos : public StartUp {
protected:
    StartUpOnIos() : StartUp({.platform = DevicePlatform::IOS}) {}
};

TEST_F(StartUp, ReportsItsStepsAndOpensTheEstate) {
    EXPECT_TRUE(StartGame().locations->IsAt(GameLocation::Meta));
    std::vector<std::string> expected{"loading started"};
    const auto step = [&](const char* name, bool started) {
        expected.push_back(Format("loading substep {0}: {1}", started ? "started" : "completed", name));
    };
    for (const char* name : {"CheckServerData", "LoadMainScene"}) step(name, true), step(name, false);
    step("CreateManagers", true);
    for (const char* name : {"FireBaseManager", "MonetizationManager", "TodoListManager", "StorylineManager", "IPurchaseManager"}) {
        step(name, true), step(name, false);
    }
    step("CreateManagers", false);
    expected.push_back("loading completed");
    EXPECT_EQ(TakeEvents("loading"), expected);
    EXPECT_FALSE(Preferences::HasKey("PrivacyPolicy"));
}

TEST_F(StartUp, ComparesVersionsByNumber) {
    for (const auto& [app, minimal, passes] : {std::tuple{"1.29", "1.29", true}, {"1.29.1", "1.29", true}, {"1.28.9", "1.29", false},
                                               {"1.3", "1.29", false}, {"1.29", "1.29.0", false}, {"1.29", "soon", true}}) {
        EXPECT_EQ(LoaderController::CheckGameVersion(app, minimal), passes) << app << " against " << minimal;
    }
}

TEST_F(StartUp, AnOldAppStopsAtTheUpdatePopup) {
    SetRemote("MinimalGameVersion", "9.0");
    driver.Start();
    AwaitPopup("GameUpdatePopup");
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
    Device::SetReachable(true);
    TapBackground();
    AwaitGame();
}

TEST_F(StartUp, ASilentServiceCostsOnlyItsTimeOut) {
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
    EXPECT_FALSE(Preferences::HasKey("PrivacyPolicy"));
    driver.Tap("AgreeAndContinueButton");
    AwaitGame();
    RestartGame();
}

TEST_F(StartUp, AnAbsenceOfTwoMinutesStartsANewSession) {
    const auto& sessions = StartGame().retentionData->Data().SessionCount;
    TakeEvents("");
    driver.Away(119);
    EXPECT_EQ(sessions.Value(), 1);
    EXPECT_THAT(TakeEvents("Application"), ElementsAre("ApplicationPause"));
    driver.Away(120);
    EXPECT_EQ(sessions.Value(), 2);
    EXPECT_THAT(TakeEvents("EndSession"), ElementsAre("EndSession"));
}

TEST_F(StartUp, ALocationChangeRaisesItsEventsInOrderBehindTheBlocker) {
    Managers& game = StartGame();
    std::vector<std::string> seen;
    const auto note = [&](const char* event) {
        return Bind([&, event] {
            seen.push_back(Format("{0} {1} {2}", event, game.locations->CurrentSceneController()->Location(), game.blocker->IsBlocked().Value()));
        });
    };
    game.locations->OnLocationChangeStarted().Subscribe(note("started"));
    game.locations->OnLocationChangeFinished().Subscribe(note("finished"));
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
    Scene::Find<GameController>()->ResetGame();
    EXPECT_EQ(AwaitGame().retentionData->Data().SessionCount.Value(), 2);
    int losses = 0;
    Game().registry.InternetConnectionManager->OnFirstCheckFailedReach().Subscribe(Bind([&](bool lost) { losses += lost; }));
    Device::SetReachable(false);
    driver.Wait(30);
    EXPECT_EQ(losses, 1);
}

TEST_F(StartUp, TheEnteredNameIsKeptAndShown) {
    StartFlow(StartGame().userLocalBio->GetShowGetUserNamePopupCommand());
    AwaitPopup("EnterNamePopup");
    driver.Tap("NameField");
    driver.Type("Robin");
    driver.Tap("ConfirmButton");
    EXPECT_EQ(Translations::FillParameters("{[PLAYER_NAME]}"), "Robin");
    RestartGame();
    EXPECT_EQ(Translations::FillParameters("{[PLAYER_NAME]}"), "Robin");
}

}  // namespace
}  // namespace Tidewater
