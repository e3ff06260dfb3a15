/*
 * Checks the static data that the board's rules are read from: unit definitions, starting layout,
 * game settings, art lists and goals. Most tests fill a table from literals or JSON cells and then
 * query it, alone or through a container that searches several tables. Data and error messages
 * count levels from one, while most lookups count from zero, so the same level often appears as
 * two numbers. A table that fails to load throws and keeps the rows it had.
 */
#include <set>

#include "board/engine/art/item_view_assets_manager.h"
#include "board/engine/elements/board_elements_data.h"
#include "board/engine/elements/board_starting_state_data.h"
#include "board/engine/elements/level_data.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "platform/runtime/format.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using enum UnitType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using ElementData = RuntimeTest;

// Drops the type at one one-based level.
BoardElementData Generator(UnitType type, int level, DropType dropType = DropType::DoubleClick) {
    BoardElementData element;
    // This must be a reference: a copy would take the drops and leave the returned element without
    // any. The single type and single level each carry weight 1, so nothing competes with them.
    auto& drops = dropType == DropType::DoubleClick ? element.DoubleClickDropsData : element.EmptyCellDropsData;
    drops.DropElementsData = {{type, 1, {{level, 1}}}};
    return element;
}

// Sets the type alone and leaves the level at its default. GetItemSources still lists such a unit
// when it is asked for level 1 of that type.
BoardElementData TurnsInto(UnitType type) {
    BoardElementData element;
    element.DoubleClickDropsData.NextUnitData.UnitType = type;
    return element;
}

// Serialising a default element gives a cell with all the parts the loader insists on. CellWith
// then replaces one part, so a refusal can be traced to that part.
std::string PlainCell() {
    return ToJsonText(BoardElementData());
}

std::string CellWith(std::string_view key, std::string_view json) {
    Json cell = Json::Parse(PlainCell());
    cell.Set(key, Json::Parse(json));
    return cell.Dump();
}

TEST_F(ElementData, TypeNamesAreExact) {
    EXPECT_EQ(UnitTypeUtil::Parse("Bench"), Bench);
    // Parsing accepts neither another case, nor a number, nor stray spaces, although numbers are
    // accepted for types inside JSON.
    for (const char* name : {"bench", "1", "", " Bench"}) {
        EXPECT_THAT([&] { UnitTypeUtil::Parse(name); },
                    ThrowsMessage<std::exception>(Format("{0} is not declared!", name)));
    }
    EXPECT_EQ(UnitTypeUtil::All().size(), 75u);
    EXPECT_EQ(EnumText(WoodChipper_101), "WoodChipper_101");
}

TEST_F(ElementData, CountsAreSavedWithNumbersAndOneBasedLevels) {
    const auto items = FromJsonText<ElementItemCountingDataArray>(
        R"({"ElementItems":[{"UnitType":"Tree","UnitLevel":3,"UnitCount":2}]})");
    // The text keeps level 3 as written and UnitLevel() gives 2. The type may be read as a name,
    // but it is written back as its number, 35 for Tree.
    EXPECT_EQ(items.ElementItems.at(0).UnitLevel(), 2);
    EXPECT_EQ(items.ElementItems.at(0).GetAnalyticsReportText(), "Tree(3)<2>");
    EXPECT_EQ(ToJsonText(items), R"({"ElementItems":[{"UnitType":35,"UnitLevel":3,"UnitCount":2}]})");
    EXPECT_THAT(FromJsonText<ElementItemCountingDataArray>(R"({"ElementItems":null})").ElementItems, IsEmpty());
}

TEST_F(ElementData, OnlyColumnsNamedAfterATypeAreLoaded) {
    BoardElementsData elements;
    // The cells of the two other columns are not JSON, so loading would fail if either were
    // parsed. "wood" is skipped because the match is case-sensitive. Five Wood cells give a
    // highest level of 4, and asking for level 5 is reported as 6.
    elements.SetTable({{{"Wood", std::vector(5, PlainCell())}, {"wood", {"?"}}, {"Notes", {"?"}}}});
    EXPECT_EQ(elements.Data().size(), 1u);
    EXPECT_EQ(elements.GetMaxLevel(Wood), 4);
    EXPECT_THAT([&] { elements.GetBoardElementData(Wood, 5); },
                ThrowsMessage<std::exception>(HasSubstr("GetBoardElementData: Wood (6)\n")));
}

TEST_F(ElementData, ALevelThatWouldFailInPlayIsRefusedAndThePreviousRowsStay) {
    // Each cell is broken in one way, such as a required part missing or null, a drop type with no
    // levels, or a prey slot with nothing to choose from.
    for (const std::string& cell : {
             std::string("{broken"),
             std::string("null"),
             CellWith("LockData", "null"),
             CellWith("EmptyCellDropsData", R"({"DropElementsData":[]})"),
             CellWith("DoubleClickDropsData",
                      R"({"DropElementsData":[{"CurrentType":1,"DropElementLevelsData":[]}],"StackData":{}})"),
             CellWith("FlashSaleData", R"({"SoftCurrencyData":{}})"),
             CellWith("MergeElementData", "{}"),
             CellWith("PreyData", R"({"PreyItems":{"ElementItems":[{"ElementItems":[]}]},"NextUnitData":{}})"),
         }) {
        BoardElementsData elements;
        elements.SetTable({{{"Wood", {PlainCell()}}}});
        // The bad cell comes third, after two good ones. Loading is all or nothing: if the good
        // rows were stored as they were parsed, the highest level would be 1 instead of the
        // earlier table's 0.
        EXPECT_ANY_THROW(elements.SetTable({{{"Wood", {PlainCell(), PlainCell(), cell}}}})) << cell;
        EXPECT_EQ(elements.GetMaxLevel(Wood), 0) << cell;
    }
}

TEST_F(ElementData, ALevelSurvivesItsJson) {
    BoardElementData element = Generator(Vase, 2, DropType::EmptyCell);
    element.PreyData = {{{{{{Wood, 2, 3, 40}}}}}, {Tree, 4}};
    const auto read = FromJsonText<BoardElementData>(ToJsonText(element));
    EXPECT_EQ(read.PreyData.PreyItems.ElementItems.at(0).ElementItems.at(0).GetAnalyticsReportText(),
              "Wood(2)<3>|P:40");
    EXPECT_EQ(read.PreyData.NextUnitData.UnitLevel(), 3);
    // HasGenerator takes the level as the data writes it, so 2 here is the same one-based 2 that
    // was given to Generator.
    EXPECT_TRUE(read.GetDropsData(DropType::EmptyCell).HasGenerator(Vase, 2, false));

    // The field that holds the drops decides their DropType, so the contradicting 1 in the text is
    // ignored. Below, a level missing from the text is read as 0, which UnitLevel() turns into -1.
    const auto mislabelled = CellWith("DoubleClickDropsData", R"({"DropElementsData":[],"StackData":{},"DropType":1})");
    EXPECT_EQ(FromJsonText<BoardElementData>(mislabelled).DoubleClickDropsData.DropType, DropType::DoubleClick);
    const auto levelless = CellWith("MergeElementData", R"({"NextUnitData":{"UnitType":"Tree"}})");
    EXPECT_EQ(FromJsonText<BoardElementData>(levelless).MergeElementData.NextUnitData.UnitLevel(), -1);
}

TEST_F(ElementData, DrawsGiveTheSpareShareToTheFirstEntry) {
    // The first entry's share comes to (its weight + 1) / (total + 1). Wood gets 4/5 = 0.8 instead
    // of 3/4; with Vase multiplied by 4 it gets 4/8 = 0.5; and level 1, with weight 1 of 3, gets
    // 2/4 = 0.5. Over 10,000 draws the standard deviation is at most 0.005, so a tolerance of 0.02
    // still tells 0.8 from 0.75.
    const DropsData drops{.DropElementsData = {{Wood, 3, {{1, 1}, {2, 2}}}, {Vase, 1, {{0, 5}}}}};
    const auto shareOf = [](auto draw) {
        int hits = 0;
        for (int i = 0; i < 10'000; ++i) hits += draw();
        return hits / 10'000.0;
    };
    const DifficultyMultiplier favourVase = Unowned([](UnitType type) { return type == Vase ? 4.f : 1.f; });
    EXPECT_NEAR(shareOf([&] { return drops.GetRandomDropElementData().CurrentType == Wood; }), 0.8, 0.02);
    EXPECT_NEAR(shareOf([&] { return drops.GetRandomDropElementData(favourVase).CurrentType == Wood; }), 0.5, 0.02);
    EXPECT_NEAR(shareOf([&] { return drops.DropElementsData[0].GetRandomLevel() == 1; }), 0.5, 0.02);
    EXPECT_EQ(drops.DropElementsData[1].GetRandomLevel(), 0);

    // Significance is the plain share of the type, 3/4, with no spare part and no factor for the
    // level's own weight. An unlisted level gives 0, and so does a total weight of 0, where a bare
    // division would give NaN.
    EXPECT_EQ(drops.GetSignificanceValue(Wood, 2), 0.75f);
    EXPECT_EQ(drops.GetSignificanceValue(Wood, 3), 0);
    EXPECT_EQ((DropsData{.DropElementsData = {{Wood, 0, {{1, 1}}}}}.GetSignificanceValue(Wood, 1)), 0);
}

TEST_F(ElementData, SalePricesStayWithinAThird) {
    struct Case {
        CurrencyType currency;
        int cost, lowest, highest;
    };
    // A third of 10 is cut to 3. Soft currency prices only go up from the cost, hard currency
    // prices go both ways, and a cost of 0 still gives a price of 1.
    for (const Case& c : {Case{CurrencyType::SoftCurrency, 10, 10, 13},
                          {CurrencyType::HardCurrency, 10, 7, 13},
                          {CurrencyType::HardCurrency, 0, 1, 1}}) {
        std::set<int> prices;
        for (int i = 0; i < 500; ++i) prices.insert(FlashSaleCurrencyData{c.currency, c.cost}.GetRandomCost());
        EXPECT_EQ(*prices.begin(), c.lowest);
        EXPECT_EQ(*prices.rbegin(), c.highest);
    }
}

TEST_F(ElementData, SourcesAreFoundByTheZeroBasedLevelTheyDrop) {
    BoardElementsData elements;
    // Toolbox drops Wood at zero-based level 0 from its levels 1 and 2, and at level 1 from its
    // level 3. Each type appears at most once in a result, and the last argument picks its lowest
    // level when true and its highest when false.
    elements.SetData({
        {Toolbox, {{}, Generator(Wood, 1), Generator(Wood, 1), Generator(Wood, 2)}},
        {Tree, {Generator(Wood, 1, DropType::EmptyCell)}},
        {BlueBox, {Generator(Wood, 1)}},
        {DTBGardeningTool, {Generator(Wood, 3)}},
        {SeedBag, {TurnsInto(Wood)}},
    });
    constexpr DropType kTap = DropType::DoubleClick;
    const ElementSource tree{Tree, 0, DropType::EmptyCell};
    EXPECT_THAT(elements.GetItemGenerators(Wood, 0, false, true), ElementsAre(ElementSource{Toolbox, 1, kTap}, tree));
    EXPECT_THAT(elements.GetItemGenerators(Wood, 0, false, false), ElementsAre(ElementSource{Toolbox, 2, kTap}, tree));
    // Units that turn into the type come before those that drop it, whatever their place in the
    // table.
    EXPECT_THAT(elements.GetItemSources(Wood, 1, false, true),
                ElementsAre(ElementSource{SeedBag, 0}, ElementSource{Toolbox, 3, kTap}));
    // With the third argument true the level 9 no longer matters, and BlueBox joins the list. With
    // false it was left out above, although it drops the level asked for. DTBGardeningTool is not
    // listed even here.
    EXPECT_THAT(elements.GetItemGenerators(Wood, 9, true, true),
                ElementsAre(ElementSource{Toolbox, 1, kTap}, tree, ElementSource{BlueBox, 0, kTap}));
}

TEST_F(ElementData, TheProductionTreeEndsAtACycle) {
    BoardElementsData elements;
    // Wood comes from Tree level 0, Tree from SeedBag, and SeedBag from Tree level 1. The last
    // number is the depth. Tree may appear again at another level, but it is not followed a second
    // time, or the walk would not end.
    elements.SetData({{Tree, {Generator(Wood, 1), Generator(SeedBag, 1)}}, {SeedBag, {TurnsInto(Tree)}}});
    EXPECT_THAT(elements.GetUnitTypeTree(Wood),
                ElementsAre(ElementTreeItem{Tree, 0, 0}, ElementTreeItem{SeedBag, 0, 1}, ElementTreeItem{Tree, 1, 2}));
}

TEST_F(ElementData, DefinitionsLoadedAgainReplaceTheOnesAlreadyRead) {
    BoardElementsData elements;
    elements.SetData({{Wood, {{}, {}}}});
    // This query makes the table read its definitions, so an answer kept from the first data would
    // show up below as a highest level of 1.
    ASSERT_EQ(elements.GetMaxLevel(Wood), 1);
    elements.SetData({{Wood, {{}, {}, {}}}, {Tree, {{}}}});
    EXPECT_EQ(elements.GetMaxLevel(Wood), 2);
    EXPECT_EQ(elements.GetMaxLevel(Tree), 0);
}

TEST_F(ElementData, TheContainerAsksTheTableThatOwnsAType) {
    BoardElementsData main, event;
    main.SetData({{Wood, {{}, {}}},
                  {Tree, {Generator(Wood, 1, DropType::EmptyCell)}},
                  {Toolbox, {Generator(Wood, 1)}},
                  {SeedBag, {TurnsInto(Wood)}},
                  {DTBLamp, {{}}}});
    event.SetData({{Numbers_103, {{}}}});
    event.SetFallback(&main);
    const BoardElementsDataManagersContainer all({&event, &main});

    EXPECT_EQ(event.GetMaxLevel(Wood), 1);
    // The event table comes first and can answer for Wood through its fallback, yet the container
    // returns main, which defines it.
    EXPECT_EQ(&all.GetBoardElementData(Wood), &main);
    EXPECT_FALSE(all.IsDefined(Wood, 2));
    EXPECT_THAT([&] { all.GetMaxLevel(Vase); }, ThrowsMessage<std::exception>(HasSubstr("<Vase> not founded!")));
    const std::vector valid{Wood, Tree, Toolbox, SeedBag, DTBLamp, Vase, Numbers_103};
    // Vase is a valid type but no table defines it, so it is left out. Tree drops into empty cells
    // and stays, while Toolbox, which drops on a double click, does not. Wood is listed only when
    // the first argument is true.
    EXPECT_THAT(all.GetRequiredTypes(true, valid), ElementsAre(Numbers_103, Wood, Tree));
    EXPECT_THAT(all.GetRequiredTypes(false, valid), ElementsAre(Numbers_103, Tree));
}

TEST_F(ElementData, ALayoutNeedsSevenColumnsOfNine) {
    SheetTable table;
    for (int i = 1; i <= 8; ++i) table.Columns.push_back({Format("Column{0}", i), std::vector<std::string>(9, "{}")});
    // Columns become positions within a row: cell 1 of column 3 ends up as entry 3 of row 1. The
    // eighth column is ignored.
    table.Columns[3].Cells[1] = R"({"UnitType":37,"Level":1,"HasLayer":true})";
    BoardStartingStateData layout;
    layout.SetTable(table);

    // Column 3 is one of the seven that count, so one cell too few makes the load fail, and the
    // nine rows loaded before remain.
    table.Columns[3].Cells.assign(8, "{}");
    EXPECT_ANY_THROW(layout.SetTable(table));
    ASSERT_EQ(layout.ElementsData().size(), 9u);
    const auto& row = layout.ElementsData()[1].BoardRowDataArray;
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[3].ToString(), "UnitType: Wood\nLevel: 1\nHasLayer: True\nIsInBox: False");
    EXPECT_EQ(row[2].UnitType, None);
}

TEST_F(ElementData, SettingsOfAnyGameCountForAll) {
    const MergeCoreGameSettingsContainer settings{
        {{._gameName = "ShortEvent", ._nonSaleableUnitTypes = {Wood}, ._constantBubbleDrops = {{Tree, 3, 1}}}}};
    // The container calls a unit unsaleable if any game lists it. The bubble drop is listed with
    // one-based level 3, so it matches level 2 and not 3.
    EXPECT_TRUE(settings.IsUnitUnsaleable(Wood));
    EXPECT_TRUE(settings.GetSettings("ShortEvent").IsConstantBubbleDrop(Tree, 2));
    EXPECT_FALSE(settings.GetSettings("ShortEvent").IsConstantBubbleDrop(Tree, 3));
    EXPECT_THAT([&] { settings.GetSettings("Other"); },
                ThrowsMessage<std::exception>("Game settings <Other> is not declared!"));
    // An unknown name throws, but missing default settings only log an error and give settings
    // that restrict nothing.
    EXPECT_FALSE(settings.GetDefaultSettings().IsUnitUnsaleable(Wood));
    ExpectError("<DefaultGame> is not declared!");
}

TEST_F(ElementData, ArtThatIsNotListedIsAnError) {
    const ElementViewAssetsManager art({{{Wood, {{"Units/Wood/1"}}}}});
    EXPECT_EQ(art.GetSprite(Wood, 0).Name(), "Units/Wood/1");
    EXPECT_THAT([&] { art.GetSprite(Wood, 1); },
                ThrowsMessage<std::exception>("Wood view for level 2 was out og range!"));
    EXPECT_ANY_THROW(art.GetPuppet(Tree));

    UnitAssetsManager byLevel(1, "Nowhere", "Nowhere", "animation");
    for (int level : {0, 1}) {
        EXPECT_ANY_THROW(byLevel.GetSpriteByLevel(level));
        EXPECT_ANY_THROW(byLevel.GetAssetByLevel(level));
    }
}

TEST_F(ElementData, ALevelIsDoneWhenEveryGoalIs) {
    LevelData level{"1", {{Wood, 0, 1, 2, 3}}};
    EXPECT_FALSE(level.IsAllGoalsCompleted());
    // The goal is met at 3 collected. Checking after a trip through JSON shows that the collected
    // count is saved with the level.
    level.GoalsData[0].CollectedCount = 3;
    EXPECT_TRUE(FromJsonText<LevelData>(ToJsonText(level)).IsAllGoalsCompleted());
}

}  // namespace
}  // namespace Tidewater
