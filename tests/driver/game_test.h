// The fixture of whole-game tests: a new profile, and a driver on it. A test fails on any logged error that it did not
// expect. Set preferences or remote values first if need be, and then call StartGame.
#pragma once

#include "config/sheets/server_data_container.h"
#include "driver/driver.h"
#include "platform/hosted/remote_config_service.h"
#include "startup/composition/managers.h"
#include "story/actions/storyline_data.h"
#include "support/runtime_test.h"

namespace Tidewater {

class GameTest : public LoggingTest {
protected:
    // Only a test that says so meets the calendar of live features, as a player does.
    explicit GameTest(RuntimeOptions options = {}, bool meetsLiveFeatures = false)
        : driver(InProfile(std::move(options), meetsLiveFeatures)) {
        WatchLog(driver.OnLog());
    }
    // The test's own callbacks point into a stack frame that is gone.
    ~GameTest() override { Retire(); }

    // Holds until the next restart.
    void SetRemote(const std::string& key, std::string value) {
        Runtime::Get<LocalRemoteConfig>().Publish(key, std::move(value));
    }

    // Launches the game, and waits until its first location is shown.
    Managers& StartGame() {
        driver.Start();
        return AwaitGame();
    }
    Managers& RestartGame(double secondsLater = 1) {
        driver.Restart(secondsLater);
        return AwaitGame();
    }
    Managers& AwaitGame() {
        if (!playsStory && driver.WaitUntil([this] { return driver.TryGame() && Game().storyline; })) {
            Game().serverData->GetData<RemoteCommandServerDataContainer>().SetData({});
        }
        if (!driver.WaitUntil([this] { return driver.TryGame() && Game().isGameStarted.Value(); })) {
            throw std::runtime_error("The game did not start");
        }
        return Game();
    }
    Managers& Game() const { return driver.Game(); }

    Driver driver;
    // Set it before StartGame. Without it the storyline sheet is emptied, so that no chat gets in a test's way.
    bool playsStory = false;

private:
    RuntimeOptions InProfile(RuntimeOptions options, bool meetsLiveFeatures) const {
        options.profile = profile.Path();
        options.liveCalendar = meetsLiveFeatures;
        return options;
    }
};

}  // namespace Tidewater
