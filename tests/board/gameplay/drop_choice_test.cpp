// What reaches the board from generators and from the reward queue, with real cells and units.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/cells/board_matrix_manager.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "board/engine/units/unit_factory.h"
#include "board/gameplay/drops/drop_generator_manager.h"
#include "board/gameplay/drops/ftue_drop_data_container.h"
#include "board/gameplay/drops/ftue_drop_data_manager.h"
#include "board/gameplay/drops/ftue_drop_manager.h"
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"
#include "board/gameplay/drops/task_difficulty_manager.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/settings/device_settings.h"
#include "platform/runtime/format.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"
#include "ui/sound/sound_manager.h"

namespace Tidewater {
namespace {

using enum UnitType;
using enum FTUEGeneratingConditionType;
using testing::ElementsAre;

// Runs the drop and queue managers on a small board without starting the game. A test places a
// generator with Put, prepares a stack, a queue or scripted rules for it, and calls Drop, which
// hands free cells to DropGeneratorManager and reports what landed in them. Other tests call the
// scripted manager directly and look at the charges left. Units and saved data count levels from
// zero or from one depending on the type: Put and Matches start at zero, while rules, queues and
// drop tables start at one.
constexpr DropType kTap = DropType::DoubleClick;
constexpr DropType kAround = DropType::EmptyCell;

// Drops the first level of Wood, four to a recharge.
BoardElementData WoodGenerator(DropType dropType, NextUnitData next = {}) {
    // Only the drop data of the given type is filled in; the other kind keeps its defaults. The
    // 2.5 stacks matter in the recharge test, where two whole ones of four make 8.
    BoardElementData element;
    (dropType == kTap ? element.DoubleClickDropsData : element.EmptyCellDropsData) = {
        .DropElementsData = {{Wood, 1, {{1, 1}}}},
        .NextUnitData = next,
        .DropType = dropType,
        .DropsPerRecharge = 4,
        .RechargeTime = 1,
        .StackData = {2.5f}};
    return element;
}

// Level 0 stands for any level when a drop or a completed task applies the rule. The Vases are
// separate entries of one each, so `vases` is also the number of scripted drops.
FTUEGeneratorData Rule(int oneBasedLevel, std::vector<FTUEGeneratingConditionType> conditions, int vases = 3) {
    return {Toolbox, kTap, oneBasedLevel, std::move(conditions),
            ElementItemCountingDataArray(std::vector<ElementItemCountingServerData>(vases, {Vase, 1, 1}))};
}

class DropChoice : public RuntimeTest {
protected:
    DropChoice() {
        sound.Init(deviceSettings);
        // Each inner entry is one level. PlainBox turns into {Vase, 2}, which is level 1 counted
        // from zero, and the second Tree allows a single recharge. The data must be set before the
        // first Put, which reads it.
        elements.SetData({
            {Wood, {{}, {}}},
            {Vase, {{}, {}}},
            {Toolbox, {WoodGenerator(kTap), WoodGenerator(kTap)}},
            {PlainBox, {WoodGenerator(kTap, {Vase, 2})}},
            {Tree, {WoodGenerator(kAround), WoodGenerator(kAround, {.RechargeCount = 1})}},
        });
        factory.SetTemplate("Board/Unit");
        factory.Init(Node::Create("Units"),
                     {.boardMatrix = &matrix,
                      .viewChangerData = {&elements},
                      .returnUnitAction = Bind([&](Mergeable& unit) { factory.ReturnUnit(&unit); })});
    }

    KeystoneUnit& Put(UnitType type, int level = 0) {
        // Takes a free cell without checking that there is one, so the board must not be full.
        const int cell = frames.GetFrameIfAvailable()->UniqueId();
        return static_cast<KeystoneUnit&>(*generator.GenerateUnitAt(
            std::make_shared<MergeableStorableData>(type, level, cell, elements.GetBoardElementData(type, level))));
    }

    // The types that appear in the first few free cells; None where a cell stays free.
    std::vector<UnitType> Drop(KeystoneUnit& unit, DropType dropType = kTap, size_t cellsCount = 1) {
        auto cells = frames.GetFramesWithCondition(&Frame::IsAvailable);
        // At least cellsCount cells must be free: a larger size would pad the list with null
        // cells. The same list is read again after the drop, so the result keeps the cells' order.
        cells.resize(cellsCount);
        drops.GenerateUnit(unit, cells, dropType);
        std::vector<UnitType> types;
        for (const Frame* cell : cells) types.push_back(cell->Unit ? cell->UnitAs<Mergeable>()->Data().UnitType : None);
        return types;
    }

    // Returned by reference, so tests can set the charges as well as read them.
    static int& Charges(KeystoneUnit& unit) { return unit.Data().DoubleClickMergeableDropData.DropsCount; }
    void SetRules(std::vector<FTUEGeneratorData> current) { rules._dropsData = {{"1", "9", std::move(current)}}; }

    // The order of these members matters: later ones are built from references to earlier ones,
    // ending with the drop manager that ties them together.
    DataManager store;
    DeviceSettingsDataManager deviceSettings{store};
    RemoteConfigDataManager remote;
    SoundManager& sound = Node::Create("Sound").AddComponent<SoundManager>();
    const ElementViewAssetsManager art;
    BoardElementsData elements;
    BoardElementsDataManagersContainer allElements{{&elements}};
    BoardDataManagersContainer boards{store, allElements};
    KeystoneLastUnlockedElementsDataManager unlocked{store, boards, {}};
    MergeCoreGameSettingsData settings{._generatorDropHaveLayer = {PlainBox}};

    MergeCoreFramesManager frames{Node::Create("Frames").AddComponent<FrameContainer>()};
    BoardMatrixManager matrix{frames};
    KSUnitFactory& factory = Node::Create("Factory").AddComponent<KSUnitFactory>();
    UnitGenerator generator{frames, factory, {.sound = sound, .itemViewAssets = art}};

    std::vector<std::string> completedTasks{"1"};
    FTUEDropDataContainer rules;
    FTUEDropStackDataManager stacks{store, remote.Data(), false};
    FTUEDropDataManager queues{store};
    // The completed ids are fetched through the callback, so a test completes a task just by
    // adding to completedTasks.
    FTUEDropManager scripted{{.data = queues,
                              .frames = frames,
                              .rules = rules,
                              .remoteConfig = remote.Data(),
                              .getCompletedIds = Bind([this] { return completedTasks; }),
                              .isRechargeModeActive = Unowned([] { return true; })}};
    DropGeneratorManager drops{{settings, stacks, generator, elements, unlocked, scripted}};
};

TEST_F(DropChoice, TheStackComesFirstThenTheQueueThenTheTable) {
    KeystoneUnit& toolbox = Put(Toolbox);
    // {Tree, 2, 1} is level 2 counted from one, which is why the unlocked level checked at the end
    // is 1.
    auto& stack = stacks.LocalData().DropsStackData.emplace_back(
        Toolbox, 1, kTap, std::vector<ElementItemCountingServerData>{{Tree, 2, 1}});
    // Ties the stack to this very toolbox; the queue below is keyed by the same id.
    stack.UniqueId = toolbox.Data().UniqueId;
    queues.SetNewDropData(toolbox.Data().UniqueId, kTap, {{Vase, 1, 5}});
    // The queued Vase comes once, in spite of its count of 5, and the third drop is back at the
    // table's Wood.
    for (UnitType type : {Tree, Vase, Wood}) EXPECT_THAT(Drop(toolbox), ElementsAre(type));
    // Four charges less three drops: stack and queue drops cost a charge like any other.
    EXPECT_EQ(Charges(toolbox), 1);
    EXPECT_EQ(unlocked.GetUnitLastUnlockedLevel(Tree), 1);
}

TEST_F(DropChoice, AFillEndsAtAScriptedDropOrWithItsGenerator) {
    KeystoneUnit& tree = Put(Tree);
    queues.SetNewDropData(tree.Data().UniqueId, kAround, {{Vase, 1, 1}});
    // The scripted Vase ends the fill with two cells still free. The next fill has no script left
    // and takes all three.
    EXPECT_THAT(Drop(tree, kAround, 3), ElementsAre(Vase, None, None));
    EXPECT_THAT(Drop(tree, kAround, 3), ElementsAre(Wood, Wood, Wood));

    KeystoneUnit& wornOut = Put(Tree, 1);
    // The one recharge that this level allows is marked as used, so the generator goes with its
    // first Wood and the other cells stay empty.
    wornOut.Data().EmptyCellMergeableDropData.RechargedCount = 1;
    EXPECT_THAT(Drop(wornOut, kAround, 3), ElementsAre(Wood, None, None));
}

TEST_F(DropChoice, ABoxDropsLayeredUnitsAndThenBecomesItsNextUnit) {
    KeystoneUnit& box = Put(PlainBox);
    // The next drop is the last one, which makes the box change.
    Charges(box) = 1;
    Drop(box);
    // The box itself stands in cell 0, so its drop is in cell 1. The layer comes from the
    // settings, which list PlainBox.
    EXPECT_TRUE(frames.GetFrameById(1)->UnitAs<Mergeable>()->Data().HasLayer.Value());
    // The same unit object carries the new type and level, so the reference stays good.
    EXPECT_TRUE(box.Data().Matches(Vase, 1));
    EXPECT_EQ(unlocked.GetUnitLastUnlockedLevel(Vase), 1);
}

TEST_F(DropChoice, RepeatingRulesQueueAtADrop) {
    struct Case {
        FTUEGeneratorData rule;
        int charges;
        UnitType dropped;
        int chargesLeft;
    };
    // With ControlsDropCount three Vases raise 1 charge to 3, and the drop leaves 2; 5 charges are
    // already enough and go to 4. A rule for level 2 or for merges leaves this level 1 toolbox to
    // its table. DropPerRecharge takes effect at 4 charges, a full recharge, but not at 6, nor
    // when five Vases would have to fit into 4.
    const Case cases[] = {
        {Rule(0, {Repetitive, ControlsDropCount}), 1, Vase, 2},
        {Rule(1, {Repetitive, ControlsDropCount}), 5, Vase, 4},
        {Rule(2, {Repetitive}), 5, Wood, 4},
        {Rule(1, {FillInMerge}), 5, Wood, 4},
        {Rule(0, {Repetitive, DropPerRecharge}), 4, Vase, 3},
        {Rule(0, {Repetitive, DropPerRecharge}), 6, Wood, 5},
        {Rule(0, {Repetitive, DropPerRecharge}, 5), 4, Wood, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetRules({c.rule});
        // A new toolbox for each case has an id of its own, so no queue is carried over from the
        // case before.
        KeystoneUnit& toolbox = Put(Toolbox);
        Charges(toolbox) = c.charges;
        EXPECT_THAT(Drop(toolbox), ElementsAre(c.dropped));
        EXPECT_EQ(Charges(toolbox), c.chargesLeft);
    }
}

TEST_F(DropChoice, ACompletedTaskRefillsTheHighestGeneratorOnce) {
    KeystoneUnit &low = Put(Toolbox), &high = Put(Toolbox, 1);
    SetRules({Rule(0, {RechargeInTaskComplete, ControlsDropCount}, 0)});
    // The second call sees the same last task and must change nothing.
    for (int i = 0; i < 2; ++i) scripted.TryRefillGeneratorsAfterTaskComplete();
    EXPECT_EQ(Charges(high), 8);
    // The rule is for any level, but without SetForAllGenerators only the highest Toolbox is
    // served.
    EXPECT_EQ(Charges(low), 4);

    // The higher generator has a record by now, which ends the whole refill.
    SetRules({Rule(0, {RechargeInTaskComplete, SetForAllGenerators, ControlsDropCount}),
              Rule(1, {RechargeInTaskComplete, ControlsDropCount})});
    completedTasks.push_back("2");
    scripted.TryRefillGeneratorsAfterTaskComplete();
    EXPECT_EQ(Charges(low), 4);

    // With the recorded generator gone, the refill can run for the ones that remain.
    factory.ReturnUnit(&high);
    SetRules({Rule(0, {RechargeInTaskComplete, SetForAllGenerators, ControlsDropCount, BlockedStack})});
    KeystoneUnit& other = Put(Toolbox);
    completedTasks.push_back("3");
    scripted.TryRefillGeneratorsAfterTaskComplete();
    // Three Vases set the count to exactly 3, even though both toolboxes had 4. At a drop, by
    // contrast, a higher count is kept.
    EXPECT_EQ(Charges(low), 3);
    EXPECT_EQ(Charges(other), 3);
    EXPECT_TRUE(other.Data().DoubleClickMergeableDropData.IsStackBlocked);
}

TEST_F(DropChoice, AMergeFillsOnlyByARuleOfItsExactLevel) {
    KeystoneUnit &result = Put(Toolbox, 1), &donor = Put(Toolbox);
    queues.SetNewDropData(donor.Data().UniqueId, kTap, {{Tree, 1, 1}});
    // The result is level 2 counted from one. The rule with level 0 is passed over here, although
    // it would fit any level at a drop.
    SetRules({Rule(0, {FillInMerge}), Rule(2, {FillInMerge, ControlsDropCount}, 2)});
    scripted.OnUnitMerge(result, donor);
    // One Tree inherited from the donor's queue and two Vases from the rule. The donor's part
    // comes out first.
    EXPECT_EQ(Charges(result), 3);
    for (UnitType type : {Tree, Vase, Vase}) EXPECT_THAT(Drop(result), ElementsAre(type));
}

TEST_F(DropChoice, RechargeModeFillsWholeStacksOnceAfterItsTask) {
    // The scripted manager was built earlier with this config's data, and the value set now still
    // reaches it.
    SetRemoteValues(remote, {{"RechargeModeActivationTaskId", "2"}});
    KeystoneUnit& toolbox = Put(Toolbox);
    for (auto [completed, charges] : {std::pair{"5", 1}, {"2", 8}, {"6", 1}}) {
        // Starting from 1 again makes a refill visible each time. After task 6 the list still
        // contains 2, yet the stacks are not filled again.
        Charges(toolbox) = 1;
        completedTasks.push_back(completed);
        scripted.TryRechargeGeneratorsFullStack();
        EXPECT_EQ(Charges(toolbox), charges) << "after task " << completed;
    }
}

TEST_F(DropChoice, DifficultyFollowsTheBoardUntilDisposed) {
    SafeAction<> tasksChanged;
    SafeAction<Mergeable&> boardChanged;
    const std::vector<TaskDifficultySnapshot::Task> tasks{
        {TaskDifficultySnapshot::TaskState::OnProcess, 0, {{Wood, 1, 1}}}};
    BoardDataManager& board = boards.GetDataManagerLocal();
    // One action stands in for both task events and one for both board events, so either can be
    // raised with a single call.
    TaskDifficultyManager difficulty(
        {board, Bind([&] { return tasks; }), tasksChanged, tasksChanged, boardChanged, boardChanged});
    // Still the neutral value: the first calculation waits for a frame to run.
    EXPECT_EQ(difficulty.GetDifficultyMultiplier(Wood), 1);
    RunFrames(2);
    // The task wants a Wood that the board does not have, which doubles the multiplier.
    EXPECT_EQ(difficulty.GetDifficultyMultiplier(Wood), 2);

    tasksChanged.Invoke();
    KeystoneUnit& wood = Put(Wood);
    // The saved state is updated by hand before the event, because the difficulty is worked out
    // from the board data.
    board.UpdateBoardState({wood.SharedData()}, false);
    boardChanged.Invoke(wood);
    RunFrames(2);
    EXPECT_EQ(difficulty.GetDifficultyMultiplier(Wood), 1);

    board.ResetBoard();
    tasksChanged.Invoke();
    // The emptied board would bring the multiplier back to 2. Dispose has to cancel the
    // calculation already pending and also ignore the event raised after it.
    difficulty.Dispose();
    tasksChanged.Invoke();
    RunFrames(2);
    EXPECT_EQ(difficulty.GetDifficultyMultiplier(Wood), 1);
}

class RewardQueue : public DropChoice {
protected:
    // Kept apart from construction so that a test can fill the queue before it has a board to
    // release to.
    void Attach() {
        queue.Init(frames, Bind([this](MergeableStorableDataPtr data) { generator.GenerateUnitAt(data); }));
    }

    UnitsQueueManager queue{store, sound, allElements};
};

TEST_F(RewardQueue, RewardsWaitForAFreeCellAndLeaveOldestFirst) {
    queue.AddUnit(Toolbox, 1);
    queue.AddUnit(Wood, 0, kDefaultGameName);
    queue.AddUnit(Vase, 0, "ShortEvent");
    // Not attached yet, so nothing may leave: the saved text below still holds both units.
    queue.GenerateUnitFromQueue();
    RunFrames(2);
    // Levels are saved counted from one, so the Toolbox of level 1 appears as 2. The unit for
    // ShortEvent is absent, as each game has a queue of its own.
    EXPECT_EQ(
        store.GetDataValue("UnitsQueueDataManager_DefaultGame"),
        R"({"QueuedUnitsData":[{"UnitType":32,"UnitLevel":2,"UnitCount":1},{"UnitType":37,"UnitLevel":1,"UnitCount":1}]})");

    Attach();
    // One call releases one unit, the oldest, into the first free cell.
    queue.GenerateUnitFromQueue();
    KeystoneUnit& released = *frames.GetFrameById(0)->UnitAs<KeystoneUnit>();
    EXPECT_TRUE(released.Data().Matches(Toolbox, 1));
    EXPECT_EQ(Charges(released), 4);
    EXPECT_TRUE(sound.IsSfxPlaying(SfxText::DropElementFromQueue));

    while (frames.IsAnyFrameAvailable()) Put(Wood);
    // The board is full, so the Wood has to stay in the queue.
    queue.GenerateUnitFromQueue();
    factory.ReturnUnit(&released);
    // A cell is free again by now, so it is Dispose alone that holds the Wood back in the next
    // call.
    queue.Dispose();
    queue.GenerateUnitFromQueue();
    EXPECT_EQ(queue.GetUnitsCount(), 1);
    EXPECT_EQ(queue.GetUnitsCount("ShortEvent"), 1);
}

TEST_F(RewardQueue, AnUndefinedUnitDoesNotBlockTheQueue) {
    int released = 0;
    queue.OnUnitGenerate().Subscribe(Bind([&] { ++released; }));
    // Wood is defined for levels 0 and 1 only.
    queue.AddUnit(Wood, 9);
    queue.AddUnit(Vase, 0);
    Attach();
    queue.GenerateUnitFromQueue();
    ExpectError("not defined");
    // The undefined unit is taken off the queue and counted as released, though no cell receives
    // anything. The Vase moves up to be next.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(queue.GetFirstUnit().value().UnitType, Vase);
    EXPECT_TRUE(frames.GetAllUnits().empty());
}

}  // namespace
}  // namespace Tidewater
