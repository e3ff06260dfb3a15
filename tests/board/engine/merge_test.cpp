/*
 * Plays the board through simulated drags and checks what a drop leads to: a merge, a push, a
 * swap, a bounce back or a store in the inventory. Place puts a unit on a cell, Hold and Release
 * or Drag move it, and RunSeconds lets animations finish before positions are compared. Removed
 * units return to a factory that may hand the same object out again, so many tests check that no
 * state leaks into its next use. The board has nine rows of seven cells, numbered 0 to 62.
 */
#include "board/engine/board_fixture.h"
#include "board/engine/cells/inventory_frame.h"
#include "board/engine/merge/board_manager.h"
#include "board/engine/merge/merge_sound_manager.h"
#include "board/engine/packages/package.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "economy/inventory/inventory_data_manager.h"
#include "platform/animation/figure.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/label.h"
#include "tasks/board_element_units_manager.h"

namespace Tidewater {
namespace {

using enum UnitType;
using testing::ElementsAre;

class Merging : public BoardFixture {
protected:
    // A unit is home when the cell, the node's position and the saved FrameId all agree and both
    // drag flags are down. Checking the cell alone would miss a unit that is still flying or whose
    // record was not updated.
    bool IsHome(const KeystoneUnit& unit, int cell) const {
        return At(cell) == &unit && Vec2(unit.GetNode().Position()) == Where(cell) &&
               unit.Data().FrameId.Value() == cell && !unit.IsDragged && !unit.IsOnDragState().Value();
    }

    InventoryFrame& AddInventory(Fn<void(Draggable&)> store) {
        Node& node = Node::Create("Inventory");
        node.SetPosition(kInventory);
        node.AddComponent<Collider>();
        auto& inventory = node.AddComponent<InventoryFrame>();
        // One callback switches the board's controller off, and the other switches it back on only
        // if something is still held. The store callback decides what becomes of a unit released
        // here.
        inventory.Init(store, Bind([this] { controller.SetEnableState(false); }), Bind([this] {
                           if (input.CurrentDraggable()) controller.SetEnableState(true);
                       }));
        return inventory;
    }

    const Vec2 kInventory{0, -8};
};

TEST_F(Merging, EqualUnitsBecomeOneAndDropsBounceForAMoment) {
    KeystoneUnit& source = Place(kMiddle, Wood);
    // Held as a Ref because the merge returns this unit to the factory: the Ref then turns false,
    // while a plain reference could not tell.
    const Ref<KeystoneUnit> donor = Place(kLeft, Wood);
    KeystoneUnit& other = Place(kFar, Tools);

    // The finger stays down for 0.35 s so that the lift animation can reach its full scale of 1.5.
    Hold(kLeft, Where(kMiddle));
    RunSeconds(0.35);
    EXPECT_EQ(donor->Require("Idle").LocalScale().x, 1.5f);
    EXPECT_TRUE(Shows(Cell(kMiddle), "Highlight"));
    Release();
    EXPECT_FALSE(donor);
    EXPECT_FALSE(Shows(Cell(kMiddle), "Highlight"));
    EXPECT_EQ(source.Require<SpriteRenderer>("Sprite").GetSprite().Name(), "Units/Wood/2");
    EXPECT_EQ(source.Require<Label>("Level").Text(), "2");
    EXPECT_FALSE(source.IsAvailableToHint());

    // Right after a merge even a drop on an empty cell is sent back. About 0.4 s later the same
    // cell accepts the merged unit.
    Drag(kFar, kLeft);
    RunSeconds(0.4);
    EXPECT_TRUE(IsHome(other, kFar));
    EXPECT_EQ(source.Require("Picture").LocalScale().x, 1);
    Drag(kMiddle, kLeft);
    RunSeconds(0.4);
    EXPECT_TRUE(IsHome(source, kLeft));
}

TEST_F(Merging, APartnerThatWasOnlyBrushedIsNotLeftWaiting) {
    const KeystoneUnit& brushed = Place(kMiddle, Wood);
    const KeystoneUnit& source = Place(kRight, Wood);
    Place(kFar, Wood);
    afterRemove = Bind([this] { Place(kFar, Tools); });
    // The finger passes over the middle unit and stops 0.8 further right, near the second partner.
    // Both are candidates for a moment, and the release picks the one on the right.
    Hold(kFar, Where(kMiddle));
    MoveFinger(Where(kMiddle) + Vec2(0.8f, 0));
    EXPECT_TRUE(brushed.ReadyToMerge);
    Release();
    EXPECT_EQ(source.Data().Level, 1);
    // The flag must be cleared on the unit that was passed over too. The afterRemove hook puts a
    // new unit on the board in the middle of the merge, so the clean-up has to survive that.
    EXPECT_FALSE(brushed.ReadyToMerge);
}

TEST_F(Merging, ADifferentUnitIsPushedAlongTheSpiralOrSwappedOnAFullBoard) {
    KeystoneUnit& resident = Place(kMiddle, Wood);
    KeystoneUnit& dragged = Place(kUp, Tools);
    std::vector<int> savedCells;
    controller.OnUnitFrameChanged().Subscribe(Bind([&] { savedCells.push_back(resident.Data().FrameId.Value()); }));
    // The cell above comes first in the spiral but still belongs to the dragged unit, so the
    // resident is pushed to the next one, up and to the right.
    Drag(kUp, kMiddle);
    EXPECT_TRUE(resident.IsOnPositionResetProcess());
    RunSeconds(0.35);
    EXPECT_TRUE(IsHome(dragged, kMiddle));
    EXPECT_TRUE(IsHome(resident, kUpRight));
    // The handler runs twice, and both times the resident's record already has its new cell. A
    // save made from this event would therefore not store the old one.
    EXPECT_THAT(savedCells, ElementsAre(kUpRight, kUpRight));

    while (const Frame* free = frames.GetFrameIfAvailable()) Place(free->UniqueId(), Wood, 1);
    // With no free cell to push to, the two units trade places.
    Drag(kMiddle, kUpRight);
    RunSeconds(0.35);
    EXPECT_TRUE(IsHome(dragged, kUpRight));
    EXPECT_TRUE(IsHome(resident, kMiddle));
}

TEST_F(Merging, CoversAndTheTutorialsGateDecideADrop) {
    struct Case {
        const char* name;
        UnitType type;
        bool layer, box, bubble, gate;
        int levelAfter;
        bool bounces;
    };
    // An equal unit under a layer merges and loses the layer, while a different one bounces the
    // drop. A box bounces even an equal unit. The bubble neither merges nor sends the dragged unit
    // home, so its level stays 0 and bounces is false.
    for (const Case& test : {Case{"equal under a layer", Wood, true, false, false, true, 1, false},
                             {"different under a layer", Tools, true, false, false, true, 0, true},
                             {"equal in a box", Wood, false, true, false, true, 0, true},
                             {"equal in a bubble", Wood, false, false, true, true, 0, false},
                             {"merging switched off", Wood, false, false, false, false, 0, true}}) {
        SCOPED_TRACE(test.name);
        const auto record = Record(kMiddle, test.type);
        record->HasLayer = test.layer;
        record->IsInBox = test.box;
        record->BubbleLocalData = BubbleLocalData(test.bubble);
        isMergeAvailable = test.gate;
        const KeystoneUnit& resident = Place(record);
        const KeystoneUnit& dragged = Place(kLeft, Wood);
        Drag(kLeft, kMiddle);
        RunSeconds(0.5);
        EXPECT_EQ(record->Level, test.levelAfter);
        EXPECT_EQ(IsHome(dragged, kLeft), test.bounces);
        EXPECT_EQ(Shows(resident, "Web"), test.layer && test.bounces);
        EXPECT_EQ(Shows(resident, "Sprite"), !test.box);
        // Reads the record, not the test row, because a merge has taken the layer off by now.
        EXPECT_EQ(resident.CanDrag(), !record->HasLayer.Value() && !test.box);
        // Empties the board, since the next row uses the same two cells and placing on a taken
        // cell throws.
        for (KeystoneUnit* unit : frames.GetAllUnits<KeystoneUnit>()) Remove(*unit);
    }
}

TEST_F(Merging, TopLevelUnitsBecomeTheirNextTypeOnlyIfItIsDefined) {
    // NextUnitData counts levels from one: {BlueChest, 2} becomes level 1, which exists, while
    // {Tools, 0} becomes -1, which no table defines.
    Define(BrownChest, 1).MergeElementData.NextUnitData = {BlueChest, 2};
    Define(Wood, 1).MergeElementData.NextUnitData = {Tools, 0};
    KeystoneUnit& chest = Place(kFar, BrownChest, 1);
    Place(kFar + 1, BrownChest, 1);
    Drag(kFar + 1, kFar);
    EXPECT_TRUE(chest.Data().Matches(BlueChest, 1));
    EXPECT_EQ(chest.ViewItem().PuppetAnimation().FigureName(), "Units/BlueChest");
    RunSeconds(0.4);

    KeystoneUnit& resident = Place(kMiddle, Wood, 1);
    KeystoneUnit& dragged = Place(kLeft, Wood, 1);
    Drag(kLeft, kMiddle);
    // The refused merge is treated as a drop on a different unit: the resident is pushed to the
    // cell above, a message shows for under 0.7 s, and no merge is left in progress to block later
    // ones.
    ExpectError("which is not defined");
    EXPECT_FALSE(controller.IsMergeInProcess());
    EXPECT_EQ(At(kUp), &resident);
    EXPECT_EQ(dragged.Require<Label>("HapticFeedbackItem").Text(), "Max level!");
    RunSeconds(0.7);
    EXPECT_FALSE(Shows(dragged, "HapticFeedbackItem"));
}

TEST_F(Merging, AUnitUsedUpByItsOwnDropLeavesNoTraceInItsNextLife) {
    Place(kMiddle, Tools);
    KeystoneUnit& eaten = Place(kLeft, Wood);
    // The hook removes the dragged unit in the middle of its own drop, and returning true reports
    // the drop as used up. Its object then goes straight back into use through afterRemove.
    feed = Bind([this](Mergeable& dragged, Mergeable&) {
        Remove(dragged);
        return true;
    });
    afterRemove = Bind([this] { Place(kFar, Tools, 1); });
    Drag(kLeft, kMiddle);
    // The reference now shows the same object in its second life as a Tools unit. It must not keep
    // the lifted scale, and the drag counts as abandoned, not as a drop.
    EXPECT_TRUE(IsHome(eaten, kFar));
    EXPECT_EQ(eaten.Require("Idle").LocalScale().x, 1);
    EXPECT_EQ(std::pair(drops, abandonedDrags), std::pair(0, 1));
}

TEST_F(Merging, ADragThatTheInventoryRefusesEndsWithoutATap) {
    KeystoneUnit& unit = Place(kMiddle, Wood);
    // Sending the unit home from inside the store callback is how the inventory refuses it. The
    // unit is home with no time run, and the drag ends as abandoned.
    AddInventory(Bind([&] { unit.ResetPos(true); }));
    Hold(kMiddle, kInventory);
    Release();
    EXPECT_TRUE(IsHome(unit, kMiddle));
    EXPECT_EQ(std::pair(drops, abandonedDrags), std::pair(0, 1));
}

TEST_F(Merging, ABubbleThatRunsOutOverTheInventoryIsLetGoFirst) {
    const auto record = Record(kMiddle, Wood);
    record->BubbleLocalData = BubbleLocalData(true);
    KeystoneUnit& bubble = Place(record);
    bubble.OnTimerOver().Subscribe(Bind([this](KeystoneUnit& unit) {
        Remove(unit);
        Place(kMiddle, Tools);
    }));
    // A call to store fails the test: the bubble is gone before the finger lifts, so there is
    // nothing to put away.
    AddInventory(Bind([] { ADD_FAILURE() << "stored"; }));
    Hold(kMiddle, kInventory);
    EXPECT_TRUE(Shows(bubble, "RechargeTimer/Text"));
    EXPECT_FALSE(Shows(bubble, "RechargeTimer/Ring"));
    // One second more than the bubble's 60. The drag ends by itself here, so drops is already 1
    // before Release, and lifting the finger must not count it again.
    Pass(61);
    EXPECT_EQ(drops, 1);
    Release();
    EXPECT_EQ(drops, 1);

    // Hovering over the inventory had switched the controller off. This drag works only if it is
    // on again, and the new unit must not show the old bubble.
    Drag(kMiddle, kLeft);
    ASSERT_TRUE(At(kLeft));
    EXPECT_EQ(At(kLeft)->Data().UnitType, Tools);
    EXPECT_FALSE(Shows(*At(kLeft), "Bubble"));
}

TEST_F(Merging, ADropFliesInAndItsFlowEndsEvenIfTheUnitLeaves) {
    KeystoneUnit& unit = Place(kMiddle, Wood);
    const Node& flying = unit.Require("Animations");
    CommandPtr flow = unit.VisualContainer().DropUnit(Vec3(Where(kFar), 0));
    flow->StartCommand();
    // The visual starts at the far cell while the unit already belongs to the middle one. The
    // flight lasts between about 0.65 and 0.75 s.
    EXPECT_EQ(Vec2(flying.Position()), Where(kFar));
    RunSeconds(0.65);
    EXPECT_FALSE(flow->IsComplete());
    RunSeconds(0.1);
    EXPECT_TRUE(flow->IsComplete());

    flow = unit.VisualContainer().DropUnit(Vec3(Where(kFar), 0));
    flow->StartCommand();
    RunFrames(2);
    // Rebuilding the unit in mid-flight must complete the flow, or a sequence waiting for it would
    // hang. The visual also has to be back on its cell.
    Rebuild(unit, 0);
    EXPECT_TRUE(flow->IsComplete());
    EXPECT_EQ(Vec2(flying.Position()), Where(kMiddle));
    EXPECT_TRUE(unit.IsAvailableToHint());
}

TEST_F(Merging, QuickMergesClimbTheScale) {
    MergeSoundManager scale(sounds);
    // Each pause comes before its merge. A gap of 1 s carries the scale on, and after seven steps
    // it starts again at Merge_0. The final gap of 2.5 s is long enough to reset it.
    for (const double pause : {1., 1., 1., 1., 1., 1., 1., 1., 1., 2.5}) {
        Clock::PassVirtualTime(pause);
        scale.CheckMergeSound();
    }
    EXPECT_THAT(sounds.names, ElementsAre("Merge_0", "Merge_1", "Merge_2", "Merge_3", "Merge_4", "Merge_5", "Merge_6",
                                          "Merge_0", "Merge_1", "Merge_0"));
}

TEST_F(Merging, TheSpiralStartsUpwardsAndSkipsWhatIsOffTheBoard) {
    // Checks on each call that all 63 cells are covered, then keeps the first few for comparison.
    const auto spiral = [this](int cell, size_t count) {
        std::vector<int> ids;
        for (const Frame* frame : matrix.GetFramesBySpiral(Cell(cell))) ids.push_back(frame->UniqueId());
        EXPECT_EQ(ids.size(), 63u);
        ids.resize(count);
        return ids;
    };
    // Cell 31 is row 4, column 3, counted from zero, so 24 is the cell above and the walk goes
    // clockwise before reaching the next ring at 16. From corner 0 the cells above and to the left
    // do not exist, which leaves 1, 8 and 7.
    EXPECT_THAT(spiral(kMiddle, 11), ElementsAre(31, 24, 25, 32, 39, 38, 37, 30, 23, 16, 17));
    EXPECT_THAT(spiral(0, 4), ElementsAre(0, 1, 8, 7));
    // The second ring around cell 31 fits on the board and has 16 cells, so the 12 found here are
    // not due to the edge.
    const auto rings = matrix.GetFramesByCircleType(Cell(kMiddle), true);
    EXPECT_EQ(std::pair(rings[0].size(), rings[1].size()), std::pair(8ul, 12ul));
}

TEST_F(Merging, ATakenCellOrAnUndefinedUnitIsRefused) {
    Place(kMiddle, Wood);
    EXPECT_THAT([&] { Place(kMiddle, Tools); },
                testing::ThrowsMessage<std::exception>(testing::EndsWith("another Unit => 31 / Tools / Wood")));
    EXPECT_ANY_THROW(Place(std::make_shared<MergeableStorableData>(Wood, 5, kLeft)));
    // Both refusals must leave the factory's list as it was, or a unit without a cell would stay
    // in use. A cell number past 62 is answered with nothing instead of an exception.
    EXPECT_EQ(factory.UsedList().size(), 1u);
    EXPECT_FALSE(generator.GenerateUnitAt(Record(63, Wood)));
}

TEST_F(Merging, CellsAreSearchedInOrderAndAFullBoardKnowsWhetherAMoveIsLeft) {
    EXPECT_EQ(frames.Frames().size(), 63u);
    EXPECT_EQ(frames.GetFrameById(62), frames.Frames().back());
    EXPECT_EQ(Cell(62).GetNode().Name(), "Frame 62");
    EXPECT_FALSE(frames.GetFrameById(63));
    EXPECT_FALSE(frames.GetFrameById(-1));
    EXPECT_TRUE(frames.GetAllUnits().empty());

    Place(kMiddle, Wood, 1);
    Place(kFar, Tools);
    auto& packages =
        InstantiateText(R"({"components": {"PackageFactory": {"templates": {"PackageBox": "Board/PackageBox"}}}})")
            .Require<PackageFactory>();
    auto& box = packages.Get<PackageBox>();
    // The box is put into its cell by hand, so it also needs a way to find its frame: below() asks
    // each unit for one.
    box.FrameGetter = frames.Bind(&IFramesManager::GetFrame);
    Cell(kLeft).Unit = box;
    box.Level = 1;
    const auto below = [this](int level) {
        std::vector<int> cells;
        for (const FrameUnit* unit : frames.GetUnitsBelowLevel(level)) cells.push_back(unit->GetFrame()->UniqueId());
        return cells;
    };
    EXPECT_THAT(below(0), testing::IsEmpty());
    EXPECT_THAT(below(1), ElementsAre(kFar));
    EXPECT_THAT(below(2), ElementsAre(kFar, kLeft, kMiddle));

    // Top-level units have no merge left.
    for (int cell = 0; cell < 63; ++cell) {
        // Fills all but one cell, which makes even the random search predictable.
        if (cell != kRight && Cell(cell).IsAvailable()) Place(cell, Tools, 1);
    }
    EXPECT_EQ(frames.GetFrameIfAvailable(), &Cell(kRight));
    EXPECT_EQ(frames.GetRandomFrameIfAvailable(), &Cell(kRight));
    Place(kRight, Tools, 1);
    EXPECT_FALSE(frames.IsAnyFrameAvailable());
    EXPECT_FALSE(frames.GetFrameIfAvailable());
    EXPECT_FALSE(frames.GetRandomFrameIfAvailable());

    struct AnyMoveLeft final : BoardManager {
        using BoardManager::BoardManager;
        // Leaves the decision to the unit itself, so that HasMergeableUnit can be tested without
        // further board rules.
        bool IsValidForMerge(const Mergeable& unit) const override { return unit.IsValidForMerge(); }
    };
    BoardElementsDataManagersContainer tables({&elements});
    BoardDataManager saved(tables, kDefaultGameName);
    const AnyMoveLeft board(saved, frames);
    EXPECT_TRUE(board.HasMergeableUnit()) << "a closed box";
    // Returning the box also empties its cell, since placing on a taken cell throws. What remains
    // are top-level units and a single lower Tools without a partner, so no move is left.
    packages.Return(box);
    Place(kLeft, Tools, 1);
    EXPECT_FALSE(board.HasMergeableUnit());
    // Two equal Wood units below the top level make a move possible, wherever they stand on the
    // board.
    for (const int cell : {kUp, kFar}) {
        Remove(*At(cell));
        Place(cell, Wood);
    }
    EXPECT_TRUE(board.HasMergeableUnit());

    auto& cell = dynamic_cast<MergeFrame&>(Cell(kRight));
    const Vec2 standard = cell.Require<Collider>().Size();
    // Each factor applies to the original size, not to the current one: going from 0.45 to 0.75
    // must not multiply the two.
    for (const auto [size, factor] :
         {std::pair(ScaleSize::Minimized, 0.45f), {ScaleSize::Maximized, 0.75f}, {ScaleSize::Default, 1.f}}) {
        cell.SetColliderSize(size);
        EXPECT_EQ(cell.Require<Collider>().Size(), standard * factor) << EnumName(size);
    }
    EXPECT_THAT([&] { cell.SetColliderSize(ScaleSize(3)); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("sizeSize")));
}

TEST_F(Merging, ATaskTakesFreeUnitsFromTheBoardAndTheRestFromTheInventory) {
    DataManager store;
    BoardElementsDataManagersContainer tables({&elements});
    BoardDataManager saved(tables, kDefaultGameName);
    UnitsQueueManager queue(store, sounds, tables);
    InventoryDataManager inventory(store);
    BoardElementUnitsManager units(saved, queue, inventory);
    // Asks for two units at one-based level 2, which is level 1 in the records. The inventory
    // starts with three of those and one of level 0.
    const ElementItemCountingDataArray twoPlanks(std::vector<ElementItemCountingServerData>{{Wood, 2, 2}});
    const auto covered = Record(kFar, Wood, 1);
    covered->HasLayer = true;
    for (const int level : {0, 1, 1, 1}) inventory.AddItem(Record(0, Wood, level));

    // Without a board attached, units are taken from the saved list. The free one goes, the
    // covered one stays, and the inventory supplies the second, leaving two there.
    saved.UpdateBoardState({covered, Record(kMiddle, Wood, 1)}, true);
    units.RemoveTaskUnitItems(twoPlanks);
    EXPECT_THAT(saved.Data().StorableAssetData, ElementsAre(covered));

    KeystoneUnit& stays = Place(covered);
    Place(kMiddle, Wood, 1);
    // With a board attached, live units are removed through the callback. One comes from the board
    // and one from the inventory, so 3 - 1 - 1 = 1 is left, and the level 0 unit is untouched.
    units.SetBoardData(frames, Bind([this](Mergeable& unit) { Remove(unit); }));
    units.RemoveTaskUnitItems(twoPlanks);
    EXPECT_THAT(frames.GetAllUnits<KeystoneUnit>(), ElementsAre(&stays));
    EXPECT_EQ(inventory.GetUnitsCount({Wood, 1, 1}), 1);
    EXPECT_EQ(inventory.GetUnitsCount({Wood, 2, 1}), 1);
}

TEST_F(Merging, AClosedBoxOpensIntoItsUnitButAGiftWaitsToBeOpened) {
    Place(kFar, Wood);
    auto& packages =
        InstantiateText(R"({"components": {"PackageFactory": {"templates": {"PackageBox": "Board/PackageBox"}}}})")
            .Require<PackageFactory>();
    for (const auto [cell, source] : {std::pair(kLeft, PackageSource::Default), {kRight, PackageSource::Gift}}) {
        auto& box = packages.Get<PackageBox>();
        // Taken before the box opens, because a later Get may hand out the same object again. The
        // Ref tells this use of the box from the next.
        const Ref<PackageBox> thisLife(box);
        box.Init(packages, generator);
        box.FrameGetter = frames.Bind(&IFramesManager::GetFrame);
        Cell(cell).Unit = box;
        box.SetAnimationState(source);
        box.Activate();
        // At() finds no unit while a box fills the cell. Activate opens the default box by itself,
        // but a gift stays closed until Open.
        EXPECT_EQ(At(cell) == nullptr, source == PackageSource::Gift);
        // For the default box this is a second opening, and it must still end with one usable unit
        // in the cell. The unit is there at once but stays inactive until the animation is over.
        box.Open();
        ASSERT_TRUE(At(cell));
        EXPECT_FALSE(At(cell)->IsActiveSelf());
        RunSeconds(1.3);
        EXPECT_TRUE(At(cell)->IsActiveSelf() && At(cell)->CanDrag());
        EXPECT_FALSE(thisLife);
    }
}

}  // namespace
}  // namespace Tidewater
