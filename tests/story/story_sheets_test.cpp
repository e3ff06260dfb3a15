/*
 * Feeds small hand-made tables to the story and chat sheet containers and checks the rows they
 * yield, then checks how seen blocks and read chats are written to the data store. A sheet is
 * loaded as a whole: a cell that can't be read makes SetTable throw, and the rows loaded earlier
 * stay as they were. The two data managers share one store, each under a key of its own.
 */
#include "core/saves/data_manager.h"
#include "story/actions/storyline_data.h"
#include "story/chat/chat_data.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using testing::ElementsAre;

// Each pair becomes one column, its name followed by its cells from the top row down. The list is
// taken by value so that names and cells can be moved out of it.
SheetTable Table(std::vector<std::pair<std::string, std::vector<std::string>>> columns) {
    SheetTable table;
    for (auto& [name, cells] : columns) table.Columns.push_back({std::move(name), std::move(cells)});
    return table;
}

using StorySheets = RuntimeTest;

TEST_F(StorySheets, StoryBlocksAreReadInAnyLetterCaseAndABadCellFailsTheWholeSheet) {
    RemoteCommandServerDataContainer sheet;
    // The two rows mix the accepted spellings: a trigger type by name and by number, JSON keys in
    // three letter cases, and an expression cell with and without quotes around it.
    sheet.SetTable(Table({
        {"ID", {"a", "b"}},
        {"Trigger Type", {"TaskComplete", "0"}},
        {"Trigger Id", {"1", "1"}},
        {"Conditions Expression", {R"("say ""hi"" twice")", "plain"}},
        {"Actions Data",
         {R"({"DATAARRAY":[{"Type":"Chat","Data":"{\"id\":\"x\"}"},{"type":3,"data":"{}"}]})", R"({"dataArray":[]})"}},
    }));
    ASSERT_EQ(sheet.Data().size(), 2u);
    const RemoteCommandServerData& first = sheet.Data().front();
    EXPECT_EQ(first.ConditionsExpression, R"(say "hi" twice)");
    ASSERT_EQ(first.RemoteCommandsDataArray.DataArray.size(), 2u);
    // The first action gives its type as "Chat" and the second as 3, and both must come out as the
    // same value.
    for (const RemoteCommandData& action : first.RemoteCommandsDataArray.DataArray)
        EXPECT_EQ(action.Type, RemoteCommandType::Chat);
    EXPECT_EQ(first.RemoteCommandsDataArray.DataArray.front().Data, R"({"id":"x"})");
    EXPECT_EQ(sheet.Data().back().RemoteCommandStartTriggerType, RemoteCommandStartTriggerType::TaskComplete);
    EXPECT_TRUE(sheet.Data().back().RemoteCommandsDataArray.DataArray.empty());

    for (const auto& [column, text] : std::vector<std::pair<std::string, std::string>>{
             {"Trigger Type", "Later"}, {"Actions Data", "{"}, {"Trigger Id", ""}}) {
        auto cells = Table({{"ID", {"c"}},
                            {"Trigger Type", {"0"}},
                            {"Trigger Id", {"2"}},
                            {"Conditions Expression", {"-"}},
                            {"Actions Data", {R"({"dataArray":[]})"}}});
        for (auto& [name, values] : cells.Columns) {
            if (name != column) continue;
            // An empty text stands for a column without cells, not for an empty cell, so Trigger
            // Id ends up shorter than the ID column beside it.
            values = text.empty() ? std::vector<std::string>{} : std::vector{text};
        }
        EXPECT_ANY_THROW(sheet.SetTable(cells)) << column;
    }
    EXPECT_EQ(sheet.Data().size(), 2u) << "the blocks it had";

    sheet.SetTable(Table(
        {{"ID", {}}, {"Trigger Type", {}}, {"Trigger Id", {}}, {"Conditions Expression", {}}, {"Actions Data", {}}}));
    EXPECT_TRUE(sheet.Data().empty());
}

TEST_F(StorySheets, ChatsAreFoundByTheirFirstRowAndABadCellFailsTheWholeSheet) {
    ChatServerDataContainer sheet;
    sheet.SetTable(Table({
        {"Id", {"a", "a"}},
        {"Blocks Data",
         {R"({"ChatBlocksData":[{"BlockType":1}],"AnimatedUnitsData":[]})",
          R"({"ChatBlocksData":[],"AnimatedUnitsData":[]})"}},
    }));
    ASSERT_EQ(sheet.StorylinesData().size(), 2u);
    // Two rows share the id "a" and the second has no blocks, so at(0) succeeds only if Find
    // returns the first.
    const ChatBlockData& block = sheet.Find("a")->ChatBlockDataArray.ChatBlocksData.at(0);
    EXPECT_EQ(block.BlockType, BlockType::Image);
    // The cell sets nothing but BlockType, so these three are the defaults for keys left out.
    EXPECT_EQ(block.Side, DialogUnitItemSide::Left);
    EXPECT_EQ(block.AppearType, BlockAppearType::Scale);
    EXPECT_EQ(block.PreviousCharacterEmojiType, CharacterEmojiType::None);

    EXPECT_ANY_THROW(sheet.SetTable(Table({{"Id", {"b", "c"}}, {"Blocks Data", {"{}", "{"}}})));
    EXPECT_EQ(sheet.StorylinesData().size(), 2u);
    // A table without its columns is an error, while one that has the columns but no rows is valid
    // and empties the sheet.
    EXPECT_ANY_THROW(sheet.SetTable({}));
    sheet.SetTable(Table({{"Id", {}}, {"Blocks Data", {}}}));
    EXPECT_TRUE(sheet.StorylinesData().empty());
}

TEST_F(StorySheets, SeenBlocksAndReadChatsAreKeptInOrderWithRepeats) {
    CustomDataManager store;
    // The list stored under this key is taken over by StorylineDataManager: "0" comes first in its
    // data, and the key reads as empty afterwards.
    store.SetDataValue("StorylineData", R"({"CompletedStorylinesId":["0"]})", true);
    {
        StorylineDataManager blocks(store);
        blocks.SetStorylineAsCompleted("5");
        blocks.SetStorylineAsCompleted("5");
        EXPECT_THAT(blocks.Data().CompletedStorylinesId, ElementsAre("0", "5", "5"));
        ChatDataManager chats(store);
        chats.AddCompletedChat("a", 5);
        chats.AddCompletedChat("a", 2);
        // Both entries for "a" are kept, and the lookup answers with the later one, 2, though the
        // earlier count of 5 is higher.
        EXPECT_EQ(chats.GetChatLocalData("a")->SeenBlocksCount, 2);
        EXPECT_FALSE(chats.GetChatLocalData("b"));
        blocks.Dispose();
        chats.Dispose();
    }
    EXPECT_EQ(store.GetDataValue("StorylineData"), "");
    EXPECT_THAT(store.GetDataValue("StorylineDataManager"), testing::HasSubstr(R"(["0","5","5"])"));
    EXPECT_THAT(store.GetDataValue("ChatDataManager_ChatData"),
                testing::HasSubstr(R"({"Id":"a","SeenBlocksCount":5},{"Id":"a","SeenBlocksCount":2})"));
}

}  // namespace
}  // namespace Tidewater
