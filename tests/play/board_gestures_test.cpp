// Careless fingers on a crowded board: flicks, half drags and taps in the middle of every animation.
#include <random>

#include "board/engine/views/keystone_unit_visual_container.h"
#include "board/gameplay/board_game_test.h"
#include "platform/input/input.h"

namespace Tidewater {
namespace {

class BoardGestures : public BoardGameTest {
protected:
    // One move per frame, the last exactly at `to`, then the lift and a frame to handle it. With
    // `from` equal to `to` and one frame it is a tap.
    void Flick(Vec2 from, Vec2 to, int frames) {
        Input::FingerDown(0, from);
        driver.RunFrames();
        for (int step = 1; step <= frames; ++step) {
            Input::FingerMove(0, Lerp(from, to, static_cast<float>(step) / frames));
            driver.RunFrames();
        }
        Input::FingerUp(0, to);
        driver.RunFrames();
    }
};

TEST_F(BoardGestures, AFlickLandsWhereTheFingerLeftEvenIfItsLastMoveCameInThatFrame) {
    Begin();
    Open({Unit(kFirst, Wood), Unit(kMiddle, Wood)});
    const Vec2 from = driver.Locate(Cell(kFirst)), to = driver.Locate(Cell(kMiddle));
    Input::FingerDown(0, from);
    driver.RunFrames();
    Input::FingerMove(0, Lerp(from, to, 0.6f));
    driver.RunFrames();
    // Move and lift reach the game within one frame. A drop judged by the previous frame's
    // position, 60% of the way, would miss the second unit, and the two would not merge.
    Input::FingerMove(0, to);
    Input::FingerUp(0, to);
    driver.Wait(0.5);
    EXPECT_EQ(Kind(kMiddle), "Wood 1");
}

TEST_F(BoardGestures, EveryUnitComesToRestInItsOwnCell) {
    Begin();
    // The fixed seed gives the same numbers on each run, so a failure can be repeated. Adding or
    // removing a draw changes all that follow it.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const std::vector<std::pair<UnitType, int>> kinds{{Wood, 0},        {Wood, 1},         {GardeningGloves, 2},
                                                      {BronzeCoins, 0}, {BrownChest, 0},   {GardeningToolbox, 3},
                                                      {PlantedBush, 3}, {SplitBooster, 0}, {GreenCardBooster, 0}};
    // The middle five rows, away from the buttons.
    constexpr int kFirstCell = 14, kCells = 35;
    for (int round = 0; round < 2; ++round) {
        MergeableStorableDataList units;
        for (int cell = kFirstCell; cell < kFirstCell + kCells; ++cell) {
            const auto [type, level] = kinds[below(std::ssize(kinds))];
            // Half of the Wood is left plain, a quarter is covered and a quarter bubbled; other
            // kinds are always plain.
            const int cover = type == Wood ? below(4) : -1;
            units.push_back(cover == 0   ? Covered(cell, type, level)
                            : cover == 1 ? Bubbled(cell, type, level)
                                         : Unit(cell, type, level));
        }
        Open(units);
        for (int gesture = 0; gesture < 120; ++gesture) {
            const Vec2 from = driver.Locate(Cell(kFirstCell + below(kCells)));
            // The aim is off by up to 60 on either axis, so some drops land near the border
            // between cells.
            const Vec2 to = driver.Locate(Cell(kFirstCell + below(kCells))) + Vec2(below(120) - 60, below(120) - 60);
            if (below(3) == 0) {
                // One to four taps in quick succession: `below(4)` is drawn once, and the loop
                // counts down through zero.
                for (int taps = below(4); taps >= 0; --taps) Flick(from, from, 1);
            } else {
                Flick(from, to, 1 + below(12));
            }
            // From 0 to 24 frames, often too few for an animation to end, so the next gesture can
            // interrupt it.
            driver.RunFrames(below(25));
            // A tap may have opened a popup, which would keep the following gestures from the
            // board.
            if (!driver.Popups().empty()) Press("CloseButton");
        }
        // Everything checked below holds for a board at rest, so the last animations get time to
        // finish.
        driver.Wait(2);
        for (KeystoneUnit* unit : Board().frames->GetAllUnits<KeystoneUnit>()) {
            const int cell = unit->GetFrame()->UniqueId();
            SCOPED_TRACE(Format("round {0}: {1} in cell {2}", round, Kind(cell), cell));
            // The saved data and the frame that holds the unit must name the same cell.
            EXPECT_EQ(unit->Data().FrameId.Value(), cell);
            EXPECT_NEAR(glm::distance(Vec2(unit->GetNode().Position()), Vec2(unit->GetResetPos())), 0, 0.01);
            EXPECT_FALSE(unit->ReadyToMerge);
            EXPECT_FALSE(unit->IsDragged || unit->IsOnDragState().Value());
            EXPECT_TRUE(unit->IsInteractable().Value());
            // A unit under a cover or in a bubble has a layer, and must not be draggable even
            // after all this handling.
            EXPECT_EQ(unit->CanDrag(), !unit->Data().HasLayer.Value());
            EXPECT_FLOAT_EQ(unit->Require("Idle").LocalScale().x, 1);
            EXPECT_FLOAT_EQ(unit->Require("Animations").LocalScale().x, 1);
            // Only a lower bound, unlike the two nodes above: it catches a picture left shrunken
            // by an interrupted animation.
            EXPECT_GT(unit->Require("Picture").LocalScale().x, 0.5f);
        }
        for (const Frame* frame : Board().frames->Frames())
            EXPECT_FALSE(frame->Require("Highlight").IsActiveSelf()) << frame->UniqueId();
    }
}

}  // namespace
}  // namespace Tidewater
