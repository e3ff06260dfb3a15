// The scripted player takes a new profile through the game by touches alone. Any logged error fails the test, and a
// missing picture is one. scripts/soak does the same on other seeds, devices and experiments.
#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/days/day_progress_data.h"
#include "economy/levels/progress_data_manager.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

constexpr int kFullBarOfEnergy = 100;
// The story is meant to last at least this long in the foreground.
constexpr double kShortestStorySeconds = 3 * 3600;

class WholeStory : public GameTest {
protected:
    WholeStory() : GameTest({.screenSize = {540, 960}}) {
        playsStory = true;
        StartGame();
    }

    int CompletedDays() const { return Game().dayProgressData->Data().CompletedDays.Value(); }
    int ShownLevel() const { return Game().progressData->GetDataManager().Data().Level().Value() + 1; }

    Player player{driver};
};

TEST_F(WholeStory, TheFirstDayNeedsNoWaiting) {
    player.PlayUntil([this] { return CompletedDays() == 1; });
    EXPECT_EQ(player.GetTally().absences, 0);
}

TEST_F(WholeStory, CanBePlayedToItsEndAtAFairPace) {
    const int taskCount = Game().todoList->ServerData().TodoListData().size();
    player.Play(taskCount / 2);
    EXPECT_GE(ShownLevel(), 7);

    player.Play();
    EXPECT_GE(ShownLevel(), 10);
    EXPECT_EQ(CompletedDays(), Game().dayProgressData->GetMaxDaysCount());
    EXPECT_LE(player.GetTally().mostEnergyForATask, 2 * kFullBarOfEnergy);
    EXPECT_EQ(player.GetTally().crystals, 0) << "spent";
    EXPECT_GE(player.GetTally().seconds, kShortestStorySeconds);
    EXPECT_EQ(Logged("Missing text"), 0);

    RestartGame();
    driver.Settle();
    EXPECT_EQ(player.CompletedTasks().size(), taskCount);
}

}  // namespace
}  // namespace Tidewater
