// What a running short event and a season of the pass add to the main board.
#include "board/gameplay/board_game_test.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "events/short_event_manager.h"
#include "support/fake_battle_pass.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

// The board's side of a running event: every draw gives an item of level 2.
struct RunningShortEvent final : Object, IShortEventManager, IShortEventGameplayManager {
    IGameFlowManagerSupportable& ActivationManager() override { return *this; }
    CommandPtr GetTaskCompletePostProcess() override { return Action(); }
    IShortEventGameplayManager& ShortEventGameplayManager() override { return *this; }
    bool IsActive() const override { return true; }
    int ElementDropChance() const override { return 100; }
    int GetElementLevelBySignificance() override { return 2; }
    const IUpdatingValue<bool>& IsGameplayOpen() const override { return isOpen; }
    void SetSceneData(InputManager&, GameLocationDataPtr) override {}
    // The level is recorded when the returned command runs, not when it is asked for, so
    // claimedLevels shows claims that were played out.
    CommandPtr OnShortEventItemClaim(int level) override {
        return Action(Bind([this, level] { claimedLevels.push_back(level); }));
    }
    void InitHudButtons(Node&, Node&) override {}
    void DisposeHudButtons(Node&, Node&) override {}
    void InitBoardPanel(Node&) override {}
    void DisposeBoardPanel(Node&) override {}
    CommandPtr PlayOnItemCollect(Node&) override { return Action(); }
    std::vector<NotificationData> GetNotificationsData() override { return {}; }

    UpdatingValue<bool> isOpen;
    std::vector<int> claimedLevels;
};

struct SecondSeason final : FakeBattlePass {
    // The index becomes part of the name of the season's unit, which is why the last test looks
    // for BattlePass2XP.
    SecondSeason() : FakeBattlePass({.Index = 2, .XpDropSignificance = 100}) {}
    bool IsActive() const override { return true; }
    CommandPtr IncrementProgress(int amount) override {
        return Action(Bind([this, amount] { progress += amount; }));
    }

    int progress = 0;
};

class EventsOnBoardTest : public BoardGameTest {
protected:
    void SetUp() override {
        Begin();
        // Both must be in place before a test opens its board; the pointers are kept to read what
        // was recorded.
        Game().shortEvent = event = Game().Make<RunningShortEvent>();
        Game().battlePass = season = Game().Make<SecondSeason>();
    }

    RunningShortEvent* event = nullptr;
    SecondSeason* season = nullptr;
};

TEST_F(EventsOnBoardTest, AGeneratorButNoChestSendsAnItemToTheShortEvent) {
    Open({Unit(kMiddle, GardeningToolbox, 4), Unit(kFirst, EnergyChest)});
    TapTwice(kMiddle);
    TapTwice(kFirst);
    driver.Wait(2);
    // Both generators give a unit, 2 + 2 = 4, yet there is a single claim although the chance is
    // 100: the chest's drop earns none.
    EXPECT_THAT(event->claimedLevels, ElementsAre(2));
    EXPECT_EQ(UnitCount(), 4);
}

TEST_F(EventsOnBoardTest, TheBoardAndItsQueueRestWhileTheShortEventsBoardIsOpen) {
    Open({Unit(kMiddle, Wood)});
    Game().unitsQueue->AddUnit(Vase, 0);
    for (const auto [isOpen, units] : {std::pair{true, 1}, {false, 2}}) {
        event->isOpen = isOpen;
        // The one queued Vase must outlast the refused call: it stays queued while the event's
        // board is open and comes out on the next pass, so the count is 1 and then 2.
        Game().unitsQueue->GenerateUnitFromQueue();
        EXPECT_EQ(At(kMiddle)->GetNode().IsActiveInHierarchy(), !isOpen);
        EXPECT_EQ(UnitCount(), units);
    }
}

TEST_F(EventsOnBoardTest, AMergeOfAnythingButRewardsLeavesTheSeasonsExperience) {
    // Without experience of its own the new Vase leaves no star, so the cell above is free for the
    // season's unit.
    Define(Vase, 1).XpDrop = 0;
    Open({Unit(kMiddle, Vase), Unit(kLeft, Vase), Unit(0, BronzeCoins), Unit(1, BronzeCoins)});
    Drag(0, 1);
    Drag(kLeft, kMiddle);
    // The coins' merge takes one unit and leaves nothing extra; the Vases' merge takes another and
    // adds the season's unit: 4 - 1 - 1 + 1 = 3.
    EXPECT_EQ(UnitCount(), 3);
    EXPECT_EQ(Kind(kUp), "BattlePass2XP 0");
    TapTwice(kUp);
    driver.Wait(2);
    EXPECT_EQ(season->progress, 1);
}

}  // namespace
}  // namespace Tidewater
