// The shipped units, layouts and rewards, read through the game's own loaders and held against what the code expects
// of them. Levels in this file's tables and messages are one-based, as in the sources.
#include <bit>
#include <map>
#include <ranges>
#include <set>

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/board_starting_state_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/gameplay/drops/ftue_drop_data_container.h"
#include "board/gameplay/drops/ftue_drop_stack_data_manager.h"
#include "config/sheets/server_data_container.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/levels/user_progress_server_data.h"
#include "offers/shop/flash_sale_data.h"
#include "platform/animation/figure_data.h"
#include "platform/audio/audio.h"
#include "platform/json/json.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"
#include "platform/text/translations.h"
#include "support/content_sheets.h"
#include "support/remote_values.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using enum UnitType;
using Units = std::vector<ElementItemCountingServerData>;

// This one name picks the event's table and layout in the server data, its progress sheet
// UserProgress_Event1 and its entry among the game settings.
constexpr const char* kEventGame = "Event1";

Units UnitsIn(const SheetRow& row, std::string_view column) {
    return row.Get<ElementItemCountingDataArray>(column).ElementItems;
}

// A day's cell wraps its units in an object under "RewardData", so the wrapper is taken off here
// before the usual unit list can be read. UnitsIn cannot read these columns.
Units DayReward(const SheetRow& day, std::string_view column) {
    return FromJson<ElementItemCountingDataArray>(Json::Parse(day.Text(column)).At("RewardData")).ElementItems;
}

// Tasks of other types keep something else in "Task Data", a level number for "LevelUp", so the
// type must be checked before the cell is read as units. They come back with no needs, and loops
// over the result do nothing.
Units Needs(const SheetRow& task) {
    return task.Text("Task Type") == "Items" ? UnitsIn(task, "Task Data") : Units();
}

// The column is a negation: "No" marks a task that does belong to a day, and so to the main story.
// The rest are side tasks, opened by a blocker.
bool IsInStory(const SheetRow& task) {
    return task.Text("Not belong Day") == "No";
}

// Adds up the rows below the level shown to the player: level 1 costs nothing, and level 6 is the
// sum of the first five rows, 0 to 4.
int XpToReach(int shownLevel) {
    const SheetTable levels = Sheet("UserProgress_DefaultGame");
    int xp = 0;
    for (int row = 0; row < shownLevel - 1; ++row) xp += SheetRow(levels, row).Get<int>("XP for level");
    return xp;
}

// What a player can make without luck or purchases: from the units given so far, and from what those keep producing.
class Workshop {
public:
    // The table is kept by address, so it must outlive this workshop and all copies made of it.
    // The story keeps two copies per task.
    explicit Workshop(const BoardElementsData& elements) : _elements(&elements) {}

    // Adds the units to the running totals, then goes over all totals again, because new pieces
    // can lift an older type to a level that works. Going over a type twice does no harm: Supply
    // ignores what it already knows. Units that produce nothing raise a total but do not make
    // CanMake true. A total must be at least 1, as zero would give level -1.
    void Give(const Units& units) {
        // Two units merge into one of the next level, so a unit of zero-based level n is worth 2^n
        // first-level pieces. Two units shown as level 3 give 2 << 2 = 8 pieces.
        for (const auto& unit : units) _pieces[unit.UnitType] += unit.UnitCount << unit.UnitLevel();
        for (const auto& [type, pieces] : _pieces) {
            // The highest level that merging everything can reach is the highest set bit of the
            // total, capped at the end of the chain. 8 pieces have a bit width of 4 and give
            // zero-based level 3; 7 pieces have a width of 3 and give level 2.
            const int level =
                std::min<int>(std::bit_width(static_cast<unsigned>(pieces)) - 1, _elements->GetMaxLevel(type));
            const BoardElementData& element = _elements->GetBoardElementData(type, level);
            // A type enters the set of given generators at the moment its best unit has drops, not
            // when its first piece arrives.
            if (!element.HasAnyDropsPerRecharge()) continue;
            _givenGenerators.insert(type);
            Run(element);
        }
    }

    // Merging goes up and never down, so a type dropped at zero-based level 2 can be made at 2 and
    // above but not at 1. The end of the chain is not looked at here; callers check separately
    // that the unit is defined.
    bool CanMake(UnitType type, int level) const {
        return _lowestLevel.contains(type) && _lowestLevel.at(type) <= level;
    }

    // Holds the types that were handed over or merged from handed-over pieces. Generators that
    // other generators drop are run by Supply but are not entered here.
    const std::set<UnitType>& GivenGenerators() const { return _givenGenerators; }

    // Supplies all that one unit can yield, by tap or into empty cells, whatever the chance of it,
    // and also the unit it turns into. Merges into another type and feeding are not followed, so
    // the result errs towards too little. Works in mutual recursion with Supply.
    void Run(const BoardElementData& generator) {
        for (DropType dropType : EnumValues<DropType>()) {
            const DropsData& drops = generator.GetDropsData(dropType);
            for (const auto& entry : drops.DropElementsData) {
                // Drop tables count levels from one, Supply from zero.
                for (const auto& level : entry.DropElementLevelsData) Supply(entry.CurrentType, level.Level - 1);
            }
            if (drops.NextUnitData.IsValid()) Supply(drops.NextUnitData.UnitType, drops.NextUnitData.UnitLevel());
        }
    }

    // Records that a type can be had from this level up, and runs each level from there to the
    // top, since merging reaches them all and any of them may be a generator itself.
    void Supply(UnitType type, int level) {
        // Ends the recursion when generators drop each other or themselves: a type gets past this
        // line only with a lower level than before, which can happen only a limited number of
        // times.
        if (CanMake(type, level)) return;
        // Has to be set before the loop, or a generator that drops its own type would come back
        // here without end.
        _lowestLevel[type] = level;
        for (; level <= _elements->GetMaxLevel(type); ++level) Run(_elements->GetBoardElementData(type, level));
    }

private:
    const BoardElementsData* _elements;
    // Counted in units of the first level.
    std::map<UnitType, int> _pieces;
    // Zero-based. A type that is missing has no source yet.
    std::map<UnitType, int> _lowestLevel;
    std::set<UnitType> _givenGenerators;
};

// One main task with the workshop as it stood when the task opened and as it stands once the
// rewards are in. Checks of what a task asks for use `before`; checks of what comes later use
// `after`.
struct StoryStep {
    SheetRow task;
    // With the day's, if the task ends one.
    Units rewards;
    Workshop before;
    Workshop after;
};

// GoogleTest builds this fixture anew for every test, so the sheets and tables are loaded afresh
// and no test sees another's state.
class BoardContent : public RuntimeTest {
protected:
    // Calls `check(type, zero-based level, definition, the table it is played with)`, naming the unit in any failure.
    template <class Check>
    void ForEachLevel(Check check) {
        // Both tables are walked, so a check that looks up other units has to use the table it is
        // passed and not `main`.
        for (const BoardElementsData* table : {&main, &event}) {
            for (const auto& chain : table->Data()) {
                for (int level = 0; level <= chain.MaxLevel(); ++level) {
                    SCOPED_TRACE(Format("{0} {1}", chain.CurrentType, level + 1));
                    check(chain.CurrentType, level, chain.Elements[level], *table);
                }
            }
        }
    }

    // Reports each undefined unit by itself and carries on, so one run lists all the bad names in
    // a sheet. An empty list passes.
    void ExpectDefined(const BoardElementsData& table, const Units& units, std::string_view place) {
        for (const auto& unit : units) {
            EXPECT_TRUE(table.IsDefined(unit.UnitType, unit.UnitLevel()))
                << place << " names " << unit.GetAnalyticsReportText();
        }
    }

    // Flattens the starting board into a list of its occupied cells, with and without a box or
    // layer. Positions are lost, and levels stay one-based as in the sheet.
    std::vector<BoardStartingStateDataItem> Layout(const char* gameName) {
        std::vector<BoardStartingStateDataItem> cells;
        for (const auto& row : serverData.GetData<BoardStartingStateData>(gameName).ElementsData()) {
            std::ranges::copy_if(row.BoardRowDataArray, std::back_inserter(cells),
                                 [](const auto& cell) { return cell.UnitType != None; });
        }
        return cells;
    }

    // A top level would be pushed aside by its twin, web and all, and a figure shows no web.
    void ExpectFitsUnderALayer(const BoardElementsData& table, UnitType type, int level) {
        SCOPED_TRACE(Format("{0} {1} under a layer", type, level));
        // The level comes in one-based, as layouts and drops write it, and is turned to zero-based
        // here and below.
        const BoardElementData& element = table.GetBoardElementData(type, level - 1);
        // The unit must have a merge ahead of it: either it is below the top of its chain, or its
        // top merges into another type. In a chain of five, level 4 passes with 3 < 4, while level
        // 5 needs a next type.
        EXPECT_TRUE(level - 1 < table.GetMaxLevel(type) || element.MergeElementData.HasNextType());
        EXPECT_GT(element.LayerUnlockCost, 0);
        EXPECT_EQ(art.GetPuppet(type), "");
    }

    // The main tasks in their order, from the starting board on.
    std::vector<StoryStep> PlayStory() {
        // Walks through the days, handing each task's rewards to one workshop and keeping a copy
        // from before and after. The rewards for half a day's progress are not counted, so passing
        // does not depend on them.
        Workshop workshop(main);
        for (const auto& cell : Layout(kDefaultGameName)) {
            // What is still in a box is out of reach and is not given. Units under a layer do
            // count, as a twin can free them.
            if (!cell.IsInBox) workshop.Give({{cell.UnitType, cell.Level, 1}});
        }
        std::vector<SheetRow> story;
        std::ranges::copy_if(tasks.Rows(), std::back_inserter(story), IsInStory);
        std::vector<StoryStep> steps;
        for (const SheetRow& day : days.Rows()) {
            // "Duration" is the number of main tasks in the day. Inside the loop `left` is what
            // remains after the current task: with a duration of 3 it runs 2, 1, 0.
            for (int left = day.Get<int>("Duration"); left-- > 0;) {
                // Each step made so far used up one task, so the number of steps is the index of
                // the next. If the days ask for more tasks than there are, `at` throws and fails
                // the test; the opposite case is caught after the loop.
                const SheetRow& task = story.at(steps.size());
                Units rewards = UnitsIn(task, "Reward Elements");
                // The last task of the day also brings the reward for ending it.
                if (left == 0) std::ranges::copy(DayReward(day, "Day end Rewards"), std::back_inserter(rewards));
                // The copy must be taken before Give, or a task could be met with its own reward.
                const Workshop before = workshop;
                workshop.Give(rewards);
                steps.push_back({task, rewards, before, workshop});
            }
        }
        EXPECT_EQ(steps.size(), story.size()) << "The days do not add up to the main tasks";
        return steps;
    }

    const SheetTable tasks = Sheet("ToDoList");
    const SheetTable days = Sheet("DayProgress");
    const ElementViewAssetsManager art;
    // Members are initialised in the order they are declared, and the container and the two table
    // references below take from this one, so it has to stay above them.
    ServerDataContainer serverData;
    // Answers for the units of both games, for checks that do not care which table a type is in.
    const BoardElementsDataManagersContainer all{serverData};
    const BoardElementsData& main = serverData.GetData<BoardElementsData>(kDefaultGameName);
    const BoardElementsData& event = serverData.GetData<BoardElementsData>(kEventGame);
    const MergeCoreGameSettingsContainer settings = MergeCoreGameSettingsContainer::Load();
};

TEST_F(BoardContent, EveryLevelHasAPictureAndANameOfItsOwn) {
    // Holds the contents of the picture files, not their names, so a copy of a picture under a
    // second name is found too. The set spans all types and levels of both games.
    std::set<std::string> pictures;
    ForEachLevel([&](UnitType type, int level, const BoardElementData& element, const auto&) {
        const Sprite sprite = art.GetSprite(type, level);
        // The ASSERT leaves the lambda alone, so the remaining levels are still checked after a
        // missing picture.
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(pictures.insert(Resources::Read("art/" + sprite.Name() + ".svg")).second)
            << "repeats another picture";
        // A type drawn as a figure needs a skin for each of its levels. Skins are numbered from
        // one, unlike the text keys below: zero-based level 0 is Skin_1.
        if (const std::string& figure = art.GetPuppet(type); !figure.empty()) {
            EXPECT_TRUE(FigureData::Named(figure).FindSkin(Format("Skin_{0}", level + 1)));
        }
        // Text keys use the zero-based level. The third level of a type needs its name ending in
        // _2, besides the "main" and "notes" texts that all its levels share.
        std::vector<std::string> texts{std::to_string(level), "main", "notes"};
        if (element.BoosterData.Impact > 0) texts.push_back("description");
        for (const std::string& text : texts)
            EXPECT_TRUE(Translations::Has(Format("ElementNames/{0}_{1}", type, text))) << text;
    });
    // Chests must also have these three clips by name, which the loop above does not look for.
    for (UnitType chest : UnitTypeUtil::Chests) {
        for (const char* clip : {"animation", "opening", "opened"})
            EXPECT_TRUE(FigureData::Named(art.GetPuppet(chest)).FindClip(clip)) << clip;
    }
}

TEST_F(BoardContent, ChainsAreAsLongAsTheCodeExpects) {
    const std::set unused{GardenBush_102, GardenFurniture_104,   Portrait_105,    RotaryPhone_110,
                          BoxPallet_111,  GrandfathersClock_112, WoodChipperG_113};
    for (UnitType type : UnitTypeUtil::All()) {
        // The two bools add up to the number of tables that hold the type. A type in use must be
        // in exactly one, so a unit defined for both games fails just as a forgotten one does; the
        // unused types must be in neither.
        EXPECT_EQ(main.Contains(type) + event.Contains(type), unused.contains(type) ? 0 : 1) << EnumName(type);
    }
    // The numbers are counts of levels. GetMaxLevel gives the last zero-based index, hence the + 1
    // in the comparisons.
    const std::map<UnitType, int> atLeast{{BlueChest, 2},
                                          {BrownChest, 2},
                                          {BroomCabinet, 5},
                                          {GardeningGloves, 3},
                                          {GardeningToolbox, 4},
                                          {GardeningTools, 6},
                                          {OrangeFlower, 6},
                                          {TheBeginning, 13},
                                          {ToyCar, 8},
                                          {Vase, 4},
                                          {SplitBooster, 2},
                                          {Numbers_103, 6},
                                          {TheNewBeginning_108, 13},
                                          {ShortEvent1, 8},
                                          {BronzeCoins, 6},
                                          {Diamonds, 4},
                                          {Energy, 5},
                                          {Star, 5}};
    // The tables of what these pay end there.
    const std::map<UnitType, int> atMost{{BronzeCoins, 6},   {Diamonds, 4},     {Energy, 5},       {Star, 5},
                                         {EventStar_106, 5}, {BattlePassXP, 5}, {BattlePass2XP, 5}};
    for (auto [type, levels] : atLeast) EXPECT_GE(all.GetMaxLevel(type) + 1, levels) << EnumName(type);
    for (auto [type, levels] : atMost) EXPECT_LE(all.GetMaxLevel(type) + 1, levels) << EnumName(type);
    // The lower bound is already in the table above; this line fixes the upper one as well.
    EXPECT_EQ(all.GetMaxLevel(GardeningGloves) + 1, 3);
    // These chains need 5 to 10 levels. For those that also stand above with a smaller minimum,
    // such as the Vase with 4, this is the stricter demand.
    for (UnitType product : {GardeningToolbox,
                             GardeningTools,
                             Flowerpot,
                             SeedBag,
                             EmptySeedBag,
                             OrangeFlower,
                             Butterfly,
                             Tree,
                             Wood,
                             Drawer,
                             BroomCabinet,
                             Detergent,
                             CleaningTools,
                             Vase,
                             Toolbox,
                             PaintCan,
                             ToyCar,
                             Screws,
                             Tools,
                             Lamp,
                             Moth,
                             PeonyFlower,
                             Bottle,
                             PlantedBush,
                             Bench,
                             Shrapnel,
                             Locket,
                             Mosaic,
                             Numbers_103}) {
        EXPECT_THAT(all.GetMaxLevel(product) + 1, testing::AllOf(testing::Ge(5), testing::Le(10))) << EnumName(product);
    }
    // The level is zero-based, so a chain may have 14 levels at most, the last one being index 13.
    ForEachLevel(
        [](UnitType, int level, const auto&, const auto&) { EXPECT_LT(level, 14) << "would sell for nothing"; });

    // A full shard has to go on merging into a unit of another type, so its top level must name
    // one.
    for (UnitType shard : {SplitBoosterShard, TimeSkipBoosterShard, TimeChargeBoosterShard}) {
        EXPECT_TRUE(main.GetBoardElementData(shard, main.GetMaxLevel(shard)).MergeElementData.HasNextType())
            << EnumName(shard);
    }
    // A merge comes before stacking, and would lose the stack.
    for (UnitType card : settings.GetDefaultSettings()._stackableUnitTypes)
        EXPECT_EQ(all.GetMaxLevel(card), 0) << EnumName(card);
}

// Gathers all units that a definition mentions, brings them to one-based form, and looks them up
// together in the table the unit itself comes from. A main unit that names an event unit therefore
// fails.
TEST_F(BoardContent, UnitsProduceAndAskForDefinedUnitsOnly) {
    ForEachLevel([&](UnitType, int, const BoardElementData& element, const BoardElementsData& table) {
        Units named;
        for (const auto* drops : {&element.DoubleClickDropsData, &element.EmptyCellDropsData}) {
            for (const auto& entry : drops->DropElementsData) {
                // Significance is the weight of the entry in the draw.
                EXPECT_GT(entry.Significance, 0);
                // The entry counts itself, so 1 means that its type is listed once in these drops.
                EXPECT_EQ(std::ranges::count(drops->DropElementsData, entry.CurrentType, &DropElementData::CurrentType),
                          1);
                for (const auto& level : entry.DropElementLevelsData)
                    named.emplace_back(entry.CurrentType, level.Level, 1);
            }
        }
        for (const auto& next : {element.DoubleClickDropsData.NextUnitData, element.EmptyCellDropsData.NextUnitData,
                                 element.MergeElementData.NextUnitData, element.PreyData.NextUnitData}) {
            // An invalid next unit means there is none, which is allowed.
            if (next.IsValid()) named.emplace_back(next.UnitType, next.OneBasedUnitLevel, 1);
        }
        for (const auto& slot : element.PreyData.PreyItems.ElementItems)
            std::ranges::copy(slot.ElementItems, std::back_inserter(named));
        // XpDrop is the one-based level of the star that appears, and 0 means no star. An XpDrop
        // of 3 requires a Star of level 3.
        if (element.XpDrop > 0) named.emplace_back(Star, element.XpDrop, 1);
        ExpectDefined(table, named, "its definition");
        // A unit that can be fed must have something to turn into, and one that turns into
        // something by feeding must be feedable.
        EXPECT_EQ(element.IsPreyAvailable(), element.PreyData.NextUnitData.IsValid());
    });
}

// Prices and times are asked for only where they come into play: a unit without a timed lock needs
// no unlocking price, and one that does not recharge needs no recharge times.
TEST_F(BoardContent, GeneratorsAndLocksHaveTheirTimesAndPrices) {
    ForEachLevel([&](UnitType, int, const BoardElementData& element, const auto&) {
        if (element.LockData.HasDuration()) EXPECT_GT(element.LockData.Cost, 0);
        for (const auto* drops : {&element.DoubleClickDropsData, &element.EmptyCellDropsData}) {
            // The flag and the number of charges have to agree in both directions, for taps and
            // for empty cells alike.
            EXPECT_EQ(drops->IsGenerator(), drops->DropsPerRecharge > 0);
            // It would turn into the next unit long before the limit.
            EXPECT_FALSE(drops->NextUnitData.IsValid() && drops->NextUnitData.RechargeCount > 0);
            if (!drops->IsRechargeable()) continue;
            const StackData& stack = drops->StackData;
            EXPECT_TRUE(drops->RechargeTime > 0 && drops->FastRechargeTime > 0 && drops->SpeedUpCost > 0 &&
                        stack.StackCount >= 1)
                << drops->ToString();
            // The interval and the drops per round matter only to a generator that stores up
            // several charges.
            if (stack.HasStack())
                EXPECT_TRUE(stack.StackInterval > 0 && stack.StackDropIterationCount > 0) << stack.ToString();
        }
    });
    // Zero-based 3 is the toolbox of level 4, the one that the layout check treats as working.
    EXPECT_TRUE(main.GetBoardElementData(GardeningToolbox, 3).DoubleClickDropsData.IsRechargeable());
}

TEST_F(BoardContent, EveryTypeOnFlashSaleIsPricedFromItsFirstLevelWithoutGaps) {
    // `at` throws if the exceptions have no such entry, which fails the test.
    const auto& excepted = FlashSaleDataManager::ExceptedItems().at("40");
    // Those whose first level stands in for their generator when the sale draws a unit to make one.
    int piecesOfGenerators = 0;
    for (UnitType type : FlashSaleDataManager::SaleElements()) {
        SCOPED_TRACE(EnumName(type));
        const auto& levels = main.GetBoardElementsDataArray(type).Elements;
        // Starts one below the first index, so that a price on level 0 passes the same comparison
        // as the others. With prices on 0, 1 and 3, index 3 finds 1 where it needs 2 and fails.
        int lastPriced = -1;
        bool hasGenerator = false;
        for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
            const BoardElementData& element = levels[level];
            // Must come before the `continue`, because generator levels that have no price still
            // count.
            hasGenerator |= element.IsGenerator();
            if (!element.IsValidForSale()) continue;
            EXPECT_EQ(lastPriced, level - 1) << "no price below level " << level + 1;
            lastPriced = level;
            for (const FlashSaleCurrencyData* price :
                 {&element.FlashSaleData.SoftCurrencyData, &element.FlashSaleData.HardCurrencyData}) {
                // A currency of zero weight is not drawn, so its cost is not checked.
                if (price->Significance > 0) EXPECT_GT(price->Cost, 0) << "level " << level + 1;
            }
        }
        EXPECT_GE(lastPriced, 0) << "the first level has no price";
        // Counts a type whose chain has a generator somewhere, whose first level is priced, and
        // which is not among the exceptions.
        if (hasGenerator && levels[0].IsValidForSale() && std::ranges::count(excepted, type) == 0) ++piecesOfGenerators;
    }
    EXPECT_GE(piecesOfGenerators, 7);
}

// The boxes come from three shared lists and three types named here. The energy exemption is a
// setting while the drops are in the element table, so nothing but this check holds the two
// together.
TEST_F(BoardContent, ChestsAndBoxesOpenWithoutEnergy) {
    std::vector<UnitType> boxes{DTBGardeningTool, EnergyChest, PiggyBank};
    for (const auto& list :
         {UnitTypeUtil::Chests, UnitTypeUtil::DailyTaskBoxTypes, BoardElementAdditionalDataUtil::MarketBoxTypes}) {
        boxes.insert(boxes.end(), list.begin(), list.end());
    }
    for (UnitType box : boxes) {
        SCOPED_TRACE(EnumName(box));
        EXPECT_TRUE(settings.GetDefaultSettings().IsUnitNotTakeEnergy(box));
        for (const BoardElementData& element : main.GetBoardElementsDataArray(box).Elements) {
            const DropsData& drops = element.DoubleClickDropsData;
            // A box is a generator that gives its charges once and is used up. This is asked of
            // all levels of the chain, not just the first.
            EXPECT_TRUE(drops.IsGenerator() && !drops.IsRechargeable() && !drops.IsBlank) << drops.ToString();
            // Chests are the ones that have to be unlocked over time; the plain box below must
            // open at once.
            if (UnitTypeUtil::IsChest(box)) EXPECT_TRUE(element.LockData.HasDuration());
        }
    }
    EXPECT_FALSE(main.GetBoardElementData(PlainBox, 0).LockData.HasDuration());
    EXPECT_TRUE(settings.IsWhatContainShowingType(DTBGardeningTool));
    for (UnitType chest : UnitTypeUtil::Chests) EXPECT_TRUE(settings.GetDefaultSettings().IsUnitUnsaleable(chest));
    // Compared without regard to order, but an additional settings entry fails as much as a
    // missing one.
    EXPECT_THAT(settings.AllSettingsNames(), testing::UnorderedElementsAre(kDefaultGameName, "ShortEvent", kEventGame));
}

TEST_F(BoardContent, ScriptedDropsFitTheirGenerators) {
    DataManager store;
    RemoteConfigDataManager remote;
    for (AbTestScenario scenario : {AbTestScenario::A, AbTestScenario::B, AbTestScenario::C}) {
        // The scenario has to be set before the manager is built, since the manager is handed the
        // remote data in its constructor. It is built anew for each scenario.
        SetRemoteValues(remote, {{"FTUEDrop_AbScenario", EnumName(scenario)}});
        const FTUEDropStackDataManager stacks(store, remote.Data(), true);
        for (const auto& stack : stacks.Data().DropsStackData) {
            ExpectDefined(main, stack.DropStack, stack.ToString());
            // The comparison of sizes holds for scenario A; for the others it is enough that the
            // units are defined.
            if (scenario != AbTestScenario::A) continue;
            // An opened chest merges only with exactly its definition's charges.
            int size = 0;
            // Entries may stand for several units, so the counts are added up: entries of 2, 1 and
            // 3 fill 6 charges, and the definition must have exactly 6.
            for (const auto& entry : stack.DropStack) size += entry.UnitCount;
            EXPECT_EQ(main.GetBoardElementData(stack.UnitType, stack.UnitLevel()).DoubleClickDropsData.DropsPerRecharge,
                      size)
                << stack.ToString();
        }
    }

    using enum FTUEGeneratingConditionType;
    for (const FTUEDropData& entry : FTUEDropDataContainer::Load()._dropsData) {
        SCOPED_TRACE("the drop rules from task " + entry.StartedTaskId);
        // Both tasks that bound a rule must exist in the task sheet, or the rule could not be tied
        // to the story.
        EXPECT_THAT(tasks.Column("ID"),
                    testing::AllOf(testing::Contains(entry.StartedTaskId), testing::Contains(entry.CompletedTaskId)));
        for (const FTUEGeneratorData& rule : entry.GeneratorsData) {
            ExpectDefined(main, rule.Elements.ElementItems, "a rule");
            // Some level of the generator must drop in the way the rule names, by tap or into
            // empty cells. Which level that is does not matter here.
            EXPECT_TRUE(main.GetBoardElementsDataArray(rule.GeneratorType).HasAnyLevelWithGenerator(rule.DropType));
            // The conditions depend on each other: a blocked stack must also control the drop
            // count, and filling in a merge needs a definite generator level, not 0.
            if (rule.Has(BlockedStack)) EXPECT_TRUE(rule.Has(ControlsDropCount));
            if (rule.Has(FillInMerge)) EXPECT_GT(rule.GeneratorOneBasedLevel, 0);
        }
    }

    // Each of the opening's three drop tutorials taps twice.
    const auto rules = FTUEDropDataContainer::Load()._dropsData;
    for (auto [task, type] : {std::pair{"1", GardeningGloves}, {"2", GardeningTools}, {"3", GardeningGloves}}) {
        const auto entry = std::ranges::find(rules, task, &FTUEDropData::StartedTaskId);
        // The entry is dereferenced right below, so the test has to stop when it is missing.
        ASSERT_NE(entry, rules.end()) << task;
        const FTUEGeneratorData& rule = entry->GeneratorsData.at(0);
        EXPECT_TRUE(rule.GeneratorType == GardeningToolbox && rule.IsDataLevelValid(3)) << task;
        // The parentheses make a list of two equal entries with one unit each. A single entry with
        // a count of 2 would not compare equal.
        EXPECT_EQ(rule.Elements.ElementItems, Units(2, {type, 1, 1})) << task;
    }
}

TEST_F(BoardContent, LayoutsCanBeClearedAndCarryTheirTutorials) {
    // Each layout is checked against the table of its own game.
    for (const auto& [game, table] : {std::pair{kDefaultGameName, &main}, {kEventGame, &event}}) {
        for (const auto& cell : Layout(game)) {
            SCOPED_TRACE(Format("{0}: {1}", game, cell));
            EXPECT_TRUE(table->IsDefined(cell.UnitType, cell.Level - 1));
            // A chest would take the first chest's stack of drops.
            EXPECT_FALSE(UnitTypeUtil::IsChest(cell.UnitType));
            // Units without a layer are free to stand at the top of their chain.
            if (cell.HasLayer) ExpectFitsUnderALayer(*table, cell.UnitType, cell.Level);
        }
    }

    // Counts the toolboxes outside boxes in first-level pieces, as the workshop does. The cell's
    // level is one-based, so a toolbox of level 3 adds 1 << 2 = 4.
    int toolboxPieces = 0;
    for (const auto& cell : Layout(kDefaultGameName)) {
        if (cell.UnitType != GardeningToolbox || cell.IsInBox) continue;
        toolboxPieces += 1 << (cell.Level - 1);
        // A working toolbox on a new board would be taken for a damaged save.
        EXPECT_TRUE(cell.HasLayer || cell.Level < 4);
    }
    // Eight pieces merge into one toolbox of level 4, so the player can get a working one from
    // what is in reach on the new board.
    EXPECT_GE(toolboxPieces, 8);

    // Maps the types that lie open on the event board to the definitions of their levels. If a
    // type lies there more than once, the last cell is the one kept.
    std::map<UnitType, const BoardElementData*> free;
    for (const auto& cell : Layout(kEventGame)) {
        if (!cell.HasLayer && !cell.IsInBox)
            free[cell.UnitType] = &event.GetBoardElementData(cell.UnitType, cell.Level - 1);
    }
    // Both entries are followed as pointers below. Looking up a missing type with [] would put a
    // null pointer in the map, so the test stops here instead.
    ASSERT_TRUE(free.contains(CashRegister_109) && free.contains(WoodChipper_101));
    // The first drop, whatever chance says, makes a pair with a unit that lies there.
    EXPECT_EQ(free[Numbers_103], &event.GetBoardElementData(Numbers_103, 0));
    // With no other drop than a first-level Numbers_103, the outcome of the first tap is certain.
    for (const auto& entry : free[CashRegister_109]->DoubleClickDropsData.DropElementsData) {
        for (const auto& level : entry.DropElementLevelsData)
            EXPECT_TRUE(entry.CurrentType == Numbers_103 && level.Level == 1);
    }
    EXPECT_TRUE(free[WoodChipper_101]->IsPreyAvailable());
}

TEST_F(BoardContent, RewardsNameDefinedUnits) {
    // These two sheets hold plain unit lists. The day rewards have the wrapped form and are read
    // separately below.
    for (const auto& [sheet, column] :
         {std::pair{"ToDoList", "Reward Elements"}, {"UserProgress_DefaultGame", "Rewards"}}) {
        const SheetTable table = Sheet(sheet);
        for (const SheetRow& row : table.Rows())
            ExpectDefined(main, UnitsIn(row, column), Format("{0} row {1}", sheet, row.Index() + 1));
    }
    for (const SheetRow& day : days.Rows()) {
        for (const char* column : {"Day end Rewards", "Half progress Rewards"})
            ExpectDefined(main, DayReward(day, column), "day " + day.Text("Day"));
    }
    const SheetTable eventLevels = Sheet("UserProgress_Event1");
    for (const SheetRow& row : eventLevels.Rows()) {
        // A copy that can be raised by one level. A reward written as level 2 is looked up as
        // level 3, so a reward that names the last level of its chain fails.
        Units rewards = UnitsIn(row, "Rewards");
        // An event pays one level more than its sheet says.
        for (auto& reward : rewards) ++reward.OneBasedUnitLevel;
        ExpectDefined(event, rewards, Format("event level {0}", row.Index() + 1));
    }
}

TEST_F(BoardContent, DailyTasksAskForWhatAGeneratorDrops) {
    const auto& valid = settings.GetDefaultSettings().ValidUnitTypes();
    // With rare types allowed, filtering must give back the whole list. A valid type that dropped
    // out here could never be asked for.
    EXPECT_EQ(main.GetRequiredTypes(true, valid), valid);
    const SheetTable boxes = Sheet("DailyTasks");
    for (const SheetRow& row : boxes.Rows()) {
        SCOPED_TRACE(row.Text("UnitType"));
        EXPECT_TRUE(main.IsDefined(row.Get<UnitType>("UnitType"), 0));
        const Units asked = UnitsIn(row, "Elements");
        EXPECT_FALSE(asked.empty());
        ExpectDefined(main, asked, "the row");
        for (const auto& unit : asked) EXPECT_THAT(valid, testing::Contains(unit.UnitType)) << unit.ToString();
    }
    // A row is drawn for the first three places only with an ordinary unit on it, and the last three ask for rare ones.
    const auto plain = main.GetRequiredTypes(false, valid);
    // One ordinary unit is enough for a row; the others on it may be rare.
    for (const SheetRow& row : boxes.Rows()) {
        EXPECT_TRUE(std::ranges::any_of(
            UnitsIn(row, "Elements"),
            [&](const auto& unit) { return std::ranges::find(plain, unit.UnitType) != plain.end(); }))
            << row.Text("UnitType") << " asks for rare units only";
    }
    // The set joins the valid and the rare types, so a type in both lists is checked once.
    std::set<UnitType> asked(valid.begin(), valid.end());
    asked.insert(UnitTypeUtil::RareTypes.begin(), UnitTypeUtil::RareTypes.end());
    for (UnitType type : asked) {
        // A chest or a box runs out, so it cannot be what keeps a daily task makeable.
        const bool isMade = std::ranges::any_of(main.Data(), [&](const auto& chain) {
            return std::ranges::any_of(chain.Elements, [&](const BoardElementData& element) {
                const DropsData& tap = element.DoubleClickDropsData;
                // A generator that wears out but then turns into another unit is not counted as a
                // container, as it does not simply vanish. One that recharges is not a container
                // either.
                const bool isContainer = tap.IsGenerator() && !tap.IsRechargeable() && !tap.NextUnitData.IsValid();
                return !isContainer && !UnitTypeUtil::IsChest(chain.CurrentType) &&
                       (tap.HasGenerator(type, 1, false) || element.EmptyCellDropsData.HasGenerator(type, 1, false));
            });
        });
        EXPECT_TRUE(isMade) << "nothing but a chest or a box drops " << EnumName(type) << " 1";
    }
}

TEST_F(BoardContent, EveryTaskCanBeMadeWhenItOpens) {
    // Takes the workshop as it is at the moment the task opens. The units are looked up first,
    // because CanMake does not notice a level beyond the end of the chain.
    const auto expectMakeable = [&](const Workshop& then, const SheetRow& task) {
        ExpectDefined(main, Needs(task), "task " + task.Text("ID"));
        for (const auto& need : Needs(task)) {
            EXPECT_TRUE(then.CanMake(need.UnitType, need.UnitLevel()))
                << "task " << task.Text("ID") << " needs " << need.GetAnalyticsReportText();
        }
    };
    // Keyed by task ID. A Workshop cannot be built without its table, so entries go in with
    // emplace; [] would not compile.
    std::map<std::string, Workshop> after;
    for (const StoryStep& step : PlayStory()) {
        // Uses the state before the task: its own rewards come too late to help with it.
        expectMakeable(step.before, step.task);
        after.emplace(step.task.Text("ID"), step.after);
    }
    for (const SheetRow& task : tasks.Rows()) {
        if (IsInStory(task)) continue;
        // A side task is measured against the state after its first blocker. That blocker has to
        // be a main task, or `at` throws and the test fails.
        expectMakeable(after.at(task.Get<ElementItemCountingStringDataArray>("Blocker ID").ElementItems.at(0)), task);
    }
}

TEST_F(BoardContent, GeneratorsOfEveryKindArriveOneAtATime) {
    const std::vector<StoryStep> story = PlayStory();
    for (const StoryStep& step : story) {
        // One reward may upgrade generators the player already has, but may bring no more than one
        // new type. The set only grows, so comparing the sizes is enough.
        EXPECT_LE(step.after.GivenGenerators().size(), step.before.GivenGenerators().size() + 1)
            << "task " << step.task.Text("ID");
    }
    const Workshop& atTheEnd = story.back().after;
    EXPECT_GE(atTheEnd.GivenGenerators().size(), 8u);

    std::set<std::string> kinds;
    ForEachLevel([&](UnitType type, int level, const BoardElementData& element, const auto&) {
        // Units that are only given do not pass CanMake, since nothing drops them, so given
        // generators are let through by type. All levels of such a type are then looked at.
        if (!atTheEnd.CanMake(type, level) && !atTheEnd.GivenGenerators().contains(type)) return;
        const DropsData& tap = element.DoubleClickDropsData;
        // The four names are the ways a generator can work, and one unit may add several. The set
        // must end up with all of them, so a kind that no longer occurs in the main story fails
        // the test.
        if (tap.IsGenerator()) kinds.insert(tap.IsRechargeable() ? "tapped" : "wears out");
        if (element.EmptyCellDropsData.IsGenerator()) kinds.insert("fills cells");
        if (element.IsPreyAvailable()) kinds.insert("fed");
    });
    EXPECT_THAT(kinds, testing::UnorderedElementsAre("tapped", "wears out", "fills cells", "fed"));
}

// Or the cell would stay shut for good, unless the player paid.
TEST_F(BoardContent, EveryUnitInACrateHasATwinThatCanBeMadeOrWon) {
    // Starts from the end of the story and adds what is won beside it: the contents of chests and
    // the piggy bank, and the stars that merges give.
    Workshop workshop = PlayStory().back().after;
    for (UnitType prize : {BrownChest, BlueChest, PiggyBank}) {
        // Run is called directly, since Give would count pieces and look at the best level alone,
        // while prizes can come at any level.
        for (const BoardElementData& level : main.GetBoardElementsDataArray(prize).Elements) workshop.Run(level);
    }
    ForEachLevel([&](UnitType, int, const BoardElementData& element, const auto&) {
        // XpDrop is one-based, so a star of level 2 is supplied as zero-based 1.
        if (element.XpDrop > 0) workshop.Supply(Star, element.XpDrop - 1);
    });
    // All occupied cells are checked, including those that are not boxed.
    for (const auto& cell : Layout(kDefaultGameName))
        EXPECT_TRUE(workshop.CanMake(cell.UnitType, cell.Level - 1)) << cell.ToString();
}

// Finds the earliest task at which the player could reach level 6 and checks that the units named
// here can be made by then. Erring towards early is the strict side, as fewer generators have
// arrived.
TEST_F(BoardContent, TheFirstDailyTasksCanBeMadeWhenTheyOpen) {
    const int xpForDailyTasks = XpToReach(6);
    int xp = 0;
    for (const StoryStep& step : PlayStory()) {
        // Stars from merges come on top of what tasks pay: allow for as much again.
        xp += 2 * step.task.Get<int>("Reward Xp");
        if (xp < xpForDailyTasks) continue;
        for (auto [type, level] : {std::pair{GardeningGloves, 3}, {GardeningTools, 5}, {Vase, 4}, {GardeningTools, 6}})
            EXPECT_TRUE(step.after.CanMake(type, level - 1)) << EnumName(type) << " at task " << step.task.Text("ID");
        // The first task past the threshold decides. Later ones can only have more to work with.
        return;
    }
    FAIL() << "The story ends below level 6";
}

TEST_F(BoardContent, TasksAndDaysKeepToWhatTheCodeCountsOn) {
    // These IDs have to exist; other tasks may come and go.
    EXPECT_THAT(tasks.Column("ID"), testing::IsSupersetOf({"4", "46", "50", "83", "89"}));
    for (const SheetRow& task : tasks.Rows()) {
        SCOPED_TRACE("task " + task.Text("ID"));
        EXPECT_THAT(task.Get<int>("Difficulty"), testing::AllOf(testing::Ge(0), testing::Le(100)));
        // For this type the cell holds a level number, which must be strictly below the number of
        // rows in the progress sheet.
        if (task.Text("Task Type") == "LevelUp")
            EXPECT_LT(task.Get<size_t>("Task Data"), Sheet("UserProgress_DefaultGame").Rows().size());
    }
    for (const SheetRow& day : days.Rows()) {
        SCOPED_TRACE("day " + day.Text("Day"));
        // Days count from 1 in the order of their rows. A gap, a duplicate or a swapped row breaks
        // the match with the row index.
        EXPECT_EQ(day.Get<int>("Day"), static_cast<int>(day.Index()) + 1);
        EXPECT_GT(day.Get<int>("Duration"), 0);
        for (const char* column : {"Day end Rewards", "Half progress Rewards"}) {
            // As units, money would not fly to its counter.
            for (const auto& reward : DayReward(day, column))
                EXPECT_THAT(reward.UnitType, testing::Not(testing::AnyOf(BronzeCoins, Diamonds)));
        }
    }

    // The tutorials of the queue wait for a chest, from the third task on, and later for a parcel.
    std::vector<UnitType> boxes;
    // Collects the chests and parcels in the order they arrive, including those from a day's end.
    for (const StoryStep& step : PlayStory()) {
        for (const auto& reward : step.rewards) {
            if (!UnitTypeUtil::IsChest(reward.UnitType) && reward.UnitType != PlainBox) continue;
            EXPECT_THAT(step.task.Text("ID"), testing::Not(testing::AnyOf("1", "2")));
            boxes.push_back(reward.UnitType);
        }
    }
    // Also ensures that the list is not empty, which front() below relies on. The first to arrive
    // must be a chest, so no parcel comes before it.
    ASSERT_THAT(boxes, testing::Contains(PlainBox));
    EXPECT_TRUE(UnitTypeUtil::IsChest(boxes.front()));
}

// Checks both games' progress sheets row by row, then the order of the server data and of the
// inventory slots.
TEST_F(BoardContent, LevelsFillAndInventorySlotsAreNumberedThrough) {
    for (const char* game : {kDefaultGameName, kEventGame}) {
        const SheetTable levels = Sheet(Format("UserProgress_{0}", game));
        for (const SheetRow& row : levels.Rows()) {
            EXPECT_TRUE(row.Get<int>("XP for level") > 0 && row.Get<int>("Star percentage") == 100)
                << game << " level " << row.Index() + 1;
        }
    }
    // Analytics name the levels up to there.
    EXPECT_GT(Sheet("UserProgress_DefaultGame").Rows().size(), 14u);
    // The position matters: the main game's progress has to be the first entry in the array.
    EXPECT_EQ(serverData.GetDataArray<UserProgressServerData>().front()->ItemName(), kDefaultGameName);

    int index = 0;
    // Slots must be numbered 1, 2, 3 and so on in the order they are stored. Afterwards `index` is
    // their number, and it has to exceed the slots a player starts with, so that there is at least
    // one more to gain.
    for (const InventorySlotData& slot : InventorySlotsData::Load()._slotsData) EXPECT_EQ(slot.Index, ++index);
    EXPECT_GT(index, InventorySlotsData::StartingSlotsCount);
}

TEST_F(BoardContent, BoostersHaveAnEffectAndTheSettingsNameDefinedUnits) {
    ForEachLevel([&](UnitType type, int, const BoardElementData& element, const auto&) {
        // Splitting into fewer than two parts would do nothing, hence the higher minimum for this
        // booster.
        if (type == SplitBooster) EXPECT_GE(element.BoosterData.Impact, 2);
        if (type == TimeSkipBooster || type == TimeChargeBooster) EXPECT_GT(element.BoosterData.Impact, 0);
    });
    // The bubble tutorial, which all later bubbles wait for, needs a merge of these.
    EXPECT_TRUE(std::ranges::any_of(main.GetBoardElementsDataArray(OrangeFlower).Elements | std::views::drop(1),
                                    &BoardElementData::IsValidForBubble));

    for (const MergeCoreGameSettingsData& game : settings.Settings()) {
        SCOPED_TRACE(game.GameName());
        for (const auto& list : {game._validUnitTypes, game._generatorDropHaveLayer, game._nonSaleableUnitTypes,
                                 game._saleableGeneratorTypes, game._nonEnergyNeedGeneratorTypes,
                                 game._nonWhereToFindTypes, game._whatContainShowingTypes, game._stackableUnitTypes,
                                 game._battlePassXpIgnoreUnits, game._shortEventItemIgnoreUnits}) {
            // A type may come from either game, so both tables are searched. Level 0 is enough, as
            // the lists name types without levels.
            for (UnitType type : list) EXPECT_TRUE(all.IsDefined(type, 0)) << EnumName(type);
        }
        // Constant bubbles are looked up in the event's table, whichever game's settings list
        // them.
        ExpectDefined(event, game._constantBubbleDrops, "a constant bubble");
    }
    const MergeCoreGameSettingsData& mainGame = settings.GetDefaultSettings();
    for (UnitType money : UnitTypeUtil::CollectableTypes)
        EXPECT_TRUE(mainGame.IsUnitUnsaleable(money)) << EnumName(money);
    // The list must be exactly these two. The check of chain lengths relies on it in turn and asks
    // each stackable type to have a single level.
    EXPECT_THAT(mainGame._stackableUnitTypes, testing::UnorderedElementsAre(GreenCardBooster, PurpleCardBooster));
}

TEST_F(BoardContent, WhatBoxesDropUnderAWebCanBeMergedFree) {
    // The drops of these generators can land under a layer, so each drop of every level has to
    // meet the same demands as a layered cell on the starting board.
    for (UnitType box : settings.GetDefaultSettings().GeneratorDropHaveLayer()) {
        for (const BoardElementData& element : main.GetBoardElementsDataArray(box).Elements) {
            SCOPED_TRACE(EnumName(box));
            for (const auto& entry : element.DoubleClickDropsData.DropElementsData) {
                for (const auto& level : entry.DropElementLevelsData)
                    ExpectFitsUnderALayer(main, entry.CurrentType, level.Level);
            }
        }
    }
}

TEST_F(BoardContent, FlashSalePricesRunFromTheFirstLevelWithoutAGap) {
    int generatorChains = 0;
    bool isAnyCheap = false;
    for (UnitType type : {BroomCabinet,   CleaningTools, Drawer,       Flowerpot, GardeningGloves, GardeningToolbox,
                          GardeningTools, Lamp,          OrangeFlower, PaintCan,  PeonyFlower,     PlantedBush,
                          Screws,         SeedBag,       Toolbox,      Tools,     ToyCar,          Tree,
                          Vase,           Wood,          Detergent,    Locket,    Mosaic}) {
        const auto& levels = main.GetBoardElementsDataArray(type).Elements;
        // The first level has a price, and no priced level follows an unpriced one. Prices on
        // levels 1 to 3 of 6 pass; prices on 1, 2 and 4 fail.
        EXPECT_TRUE(levels.front().IsValidForSale() &&
                    std::ranges::is_partitioned(levels, &BoardElementData::IsValidForSale))
            << EnumName(type);
        // The binding goes by the order of the members, so coins must stay first and crystals
        // second in the flash sale data.
        const auto& [coins, crystals] = levels.front().FlashSaleData;
        // At least one type must have a first level below 126 coins or below 6 crystals, in a
        // currency that can actually be drawn.
        isAnyCheap |= (coins.Significance > 0 && coins.Cost < 126) || (crystals.Significance > 0 && crystals.Cost < 6);
        // These three are not on sale at first.
        generatorChains +=
            main.HasAnyGeneratorLevel(type) && type != Flowerpot && type != SeedBag && type != OrangeFlower;
    }
    // Each chain adds 1 if some level of it is a generator, leaving out the three types named
    // above.
    EXPECT_GE(generatorChains, 7);
    EXPECT_TRUE(isAnyCheap);
}

TEST_F(BoardContent, TheBoardHasItsSoundsAndWordsAndItsSheetsEndEachLineWithAComma) {
    // Seven merge sounds, numbered from 0 to 6.
    for (int note = 0; note < 7; ++note) EXPECT_TRUE(AudioClip::Find(Format("Merge_{0}", note))) << note;
    for (const char* word : {"Recharging", "BoardIsFull", "Great", "MaxLevel"})
        EXPECT_TRUE(Translations::Has(Format("HapticFeedback_{0}", word))) << word;
    for (const std::string& sheet : Resources::List("sheets/", ".csv")) {
        // Checks the raw text, before parsing, so the error can quote the line. Blank lines are
        // let through, and the message is cut to 40 characters because cells can hold long JSON.
        for (const auto& line : Split(Resources::Read(sheet), '\n'))
            EXPECT_TRUE(IsBlank(line) || Trim(line).ends_with(',')) << sheet << ": " << line.substr(0, 40);
        // Only the element sheets leave cells empty: their chains differ in length.
        const bool mayLeaveCellsEmpty = Contains(sheet, "BoardElements_");
        const SheetTable table = SheetTable::Parse(Resources::Read(sheet));
        for (const SheetColumn& column : table.Columns) {
            // A column that is shorter than the sheet has lost cells at its end.
            if (!mayLeaveCellsEmpty)
                EXPECT_EQ(column.Cells.size(), table.Rows().size()) << sheet << ": " << column.Name;
            for (size_t row = 0; row < column.Cells.size(); ++row) {
                SCOPED_TRACE(Format("{0}, {1} of row {2}", sheet, column.Name, row + 1));
                const std::string& cell = column.Cells[row];
                if (cell.empty()) {
                    EXPECT_TRUE(mayLeaveCellsEmpty);
                } else if (cell.front() == '{' || cell.front() == '[') {
                    // Cells with structured data must parse here, so a typing error is reported
                    // with its sheet, column and row and not by whichever loader reads it first.
                    EXPECT_TRUE(Json::Parse(cell).IsObject()) << cell.substr(0, 40);
                } else {
                    // The comma separates cells in these sheets, so outside JSON a comma within a
                    // cell points to a slip in the row.
                    EXPECT_FALSE(Contains(cell, ",")) << cell;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Tidewater
