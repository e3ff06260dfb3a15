// What every location reports of a visit, and the names of the rooms.
#include "locations/scene_controller.h"
#include "board/engine/saves/board_data_manager.h"
#include "driver/game_test.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "locations/location_change_manager.h"
#include "locations/meta_location_data.h"
#include "locations/room_names.h"
#include "locations/scene_loader.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "services/retention/retention_data_manager.h"
#include "ui/blockers/custom_blocker_item.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

// Runs the whole game through the driver and judges visits by what comes out: the analytics events
// and the seconds stored for each location.
class Scenes : public GameTest {
protected:
    // The scene events since the last call, as "event location state-or-nothing seconds".
    std::vector<std::string> TakeVisits() {
        std::vector<std::string> visits;
        // `TakeEvents` empties the queue, so calling this and dropping the result clears away
        // whatever the start of the game reported. A visit is reported in two forms, "Scene" with
        // a state and "scene opened" or "scene closed" with a name; the capital letter keeps them
        // apart, and other events are passed over.
        for (const AnalyticsEvent& event : driver.TakeEvents()) {
            const auto text = [&](const char* key) {
                const AnalyticsValue* value = event.parameters.Find(key);
                return value ? value->ToString() : std::string();
            };
            const auto seconds = [&](const char* key) {
                const AnalyticsValue* value = event.parameters.Find(key);
                // Rounded to whole seconds, so a few frames more or less do not matter: 9.98
                // becomes " 10". The space belongs to the value, so an event without a duration,
                // such as "scene opened Gameplay", ends cleanly after its name.
                return value ? Format(" {0}", static_cast<int>(std::lround(std::stod(value->ToString())))) : "";
            };
            if (event.name == "Scene") {
                visits.push_back("Scene " + text("SceneName") + " " + text("SceneState") + seconds("SceneDuration"));
            } else if (event.name.starts_with("scene ")) {
                visits.push_back(event.name + " " + text("name") + seconds("duration"));
            }
        }
        return visits;
    }
    // The total over all visits, not the last one. The location must already have an entry, as the
    // result is dereferenced.
    float SecondsAt(GameLocation location) {
        return Game().retentionData->Data().GetSceneRetentionData(location)->SessionDuration;
    }
    void GoTo(GameLocation location) {
        Game().locations->LocationChangeAction(std::make_shared<GameLocationData>(location));
        // Past the board's short pause before its tutorials may start.
        driver.Wait(4);
    }
};

TEST_F(Scenes, AVisitIsReportedWithoutTheTimeAway) {
    StartGame();
    TakeVisits();
    // Starting the game may already have spent time here, so the test compares differences from
    // this point.
    const float before = SecondsAt(GameLocation::Meta);
    driver.Wait(10);
    // Leaving for the background closes the visit. The 60 seconds away must appear neither in the
    // event nor in the stored total.
    driver.Away(60);
    EXPECT_THAT(TakeVisits(), ElementsAre("Scene Meta Closed 10", "scene closed Meta 10"));
    EXPECT_NEAR(SecondsAt(GameLocation::Meta) - before, 10, 0.1);

    // Back in the foreground a new visit begins, and one that ends at once is not one.
    driver.Away(1);
    EXPECT_THAT(TakeVisits(), ElementsAre());
    driver.Wait(5);
    GoTo(GameLocation::MergeCoreGame);
    EXPECT_THAT(TakeVisits(), ElementsAre("Scene Meta Closed 5", "scene closed Meta 5", "Scene Gameplay Opened 0",
                                          "scene opened Gameplay"));
    // 10 seconds from the first visit and 5 from the last. The seconds away do not count, nor do
    // the 4 that `GoTo` waits at the board.
    EXPECT_NEAR(SecondsAt(GameLocation::Meta) - before, 15, 0.5);
}

TEST_F(Scenes, TheWayToTheBoardAndBackLeavesInputFree) {
    Managers& game = StartGame();
    // With every step skipped, input that is still blocked after a change cannot be put down to a
    // lesson.
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) game.tutorial->SkipStep(step);
    for (const GameLocation location : {GameLocation::MergeCoreGame, GameLocation::Meta}) {
        GoTo(location);
        EXPECT_TRUE(game.locations->IsAt(location));
        EXPECT_FALSE(game.blocker->IsBlocked().Value()) << EnumName(location);
    }
}

TEST_F(Scenes, TheCurtainOfAChangeNamesWhereItLeads) {
    Managers& game = StartGame();
    for (const auto step : EnumValues<KeystoneTutorialStepName>()) game.tutorial->SkipStep(step);
    // Found once and read during all three changes, so the loader must keep this same label from
    // one change to the next.
    const Label& name = game.loader->Require<Label>("LocationChangeLoading/Curtain/Destination/Title");
    for (const auto& [location, shown] :
         {std::pair{std::make_shared<GameLocationData>(GameLocation::MergeCoreGame), "The board"},
          {std::make_shared<BuildingLocationData>(GameLocation::Building, MetaSceneZoneName::Reception), "Reception"},
          {std::make_shared<GameLocationData>(GameLocation::Meta), "The garden"}}) {
        game.locations->LocationChangeAction(location);
        // The name has to be read while the curtain is up, so the test waits for the loader first.
        ASSERT_TRUE(driver.WaitUntil([&] { return game.loader->IsActive(); }, 1));
        EXPECT_TRUE(name.GetNode().IsActiveInHierarchy());
        EXPECT_EQ(name.Text(), shown);
        // Both conditions are needed: the next change may be asked for only when the place is
        // reached and the curtain is gone.
        ASSERT_TRUE(
            driver.WaitUntil([&] { return game.locations->IsAt(location->Location) && !game.loader->IsActive(); }, 10));
        driver.Wait(1);
    }
}

// Behind the curtain the board is built a part a frame, out of sight, so that no one frame makes all of it: first its
// template, then its units a few at a time, and only then, in a frame of its own, the board is set up with them.
TEST_F(Scenes, TheBoardIsBuiltOverSeveralFramesBehindTheCurtain) {
    Managers& game = StartGame();
    game.locations->LocationChangeAction(std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    // The different unit counts seen on the board being built, in order. A count that stays the
    // same over several frames is noted once.
    std::vector<size_t> unitsAhead;
    const auto isOnBoard = [&game] {
        const SceneController* shown = game.locations->CurrentSceneController();
        return shown && shown->Location() == GameLocation::MergeCoreGame;
    };
    while (!isOnBoard()) {
        driver.RunFrames();
        ASSERT_LT(unitsAhead.size(), 120u) << "the board never opened";
        const Node* ahead = game.locationAhead.Get();
        // There is nothing to look at until the template has been made.
        if (!ahead) continue;
        EXPECT_FALSE(ahead->IsActiveInHierarchy());
        // While the board is being built there is no current scene at all, neither the place just
        // left nor the new one.
        EXPECT_EQ(game.locations->CurrentSceneController(), nullptr);
        const size_t units = ahead->Require("Units").Children().size();
        if (unitsAhead.empty() || units != unitsAhead.back()) unitsAhead.push_back(units);
    }
    // At least the empty template and two steps of units, for example 0, 8, 16.
    ASSERT_GE(unitsAhead.size(), 3u);
    EXPECT_EQ(unitsAhead.front(), 0u);
    // The counts are unsigned, so a count that went down would wrap round to a huge difference and
    // fail here too.
    for (size_t i = 1; i < unitsAhead.size(); ++i) EXPECT_LE(unitsAhead[i] - unitsAhead[i - 1], 8u);
    const SceneController& board = *game.locations->CurrentSceneController();
    EXPECT_EQ(game.locationAhead.Get(), nullptr);
    const size_t placed = game.boards->GetDataManagerLocal().Data().StorableAssetData.size();
    // More units than one step may add; otherwise building them all at once would pass.
    EXPECT_GT(placed, 8u);
    EXPECT_EQ(unitsAhead.back(), placed);
    EXPECT_EQ(board.Require("Units").Children().size(), placed) << "no unit was made as the board was set up";
}

TEST(RoomNames, EachRoomIsNamedAndCountedInItsPlace) {
    for (const RoomName room : RoomNameUtil::RoomsName()) {
        // For every listed room the index is the enum value itself, and the name leads back to the
        // same room.
        EXPECT_EQ(RoomNameUtil::GetIndex(room), static_cast<int>(room));
        EXPECT_EQ(RoomNameUtil::GetRoomName(RoomNameUtil::GetRoomNameString(room)), room);
    }
    EXPECT_EQ(RoomNameUtil::GetRoomNameString(RoomName::LivingRoom), "LivingRoom");
    // 9 is not a listed room, or the loop above would want 9 as its index. `GetIndex` answers 7
    // for it, while asking for its name throws.
    EXPECT_EQ(RoomNameUtil::GetIndex(static_cast<RoomName>(9)), 7);
    EXPECT_ANY_THROW(RoomNameUtil::GetRoomName("Attic"));
    EXPECT_ANY_THROW(RoomNameUtil::GetRoomNameString(static_cast<RoomName>(9)));
}

}  // namespace
}  // namespace Tidewater
