/*
 * Registers the starting-board sheet for the default game and for Event1, and turns each loaded
 * sheet into the grid of cells that ElementsData() hands out.
 */
#include "board/engine/elements/board_starting_state_data.h"

#include "platform/runtime/format.h"

namespace Tidewater {

BOOST_DESCRIBE_STRUCT(BoardStartingStateDataItem, (), (UnitType, Level, HasLayer, IsInBox))

const RegisterSheet<BoardStartingStateData> kMainLayout("BoardStartingState_DefaultGame", kDefaultGameName);
const RegisterSheet<BoardStartingStateData> kEventLayout("BoardStartingState_Event1", "Event1");

std::string BoardStartingStateDataItem::ToString() const {
    return Format("UnitType: {0}\nLevel: {1}\nHasLayer: {2}\nIsInBox: {3}", UnitType, Level, HasLayer, IsInBox);
}

// Rows count from 0 but column names from 1, so the first cell of a row comes from "Column1" and
// the last from "Column7". The grid is built aside and moved in whole, so a reload replaces the
// old rows instead of adding to them.
void BoardStartingStateData::OnLoadComplete(const SheetTable& table) {
    std::vector<BoardStartingStateDataArray> rows(RowsCount);
    for (int row = 0; row < RowsCount; ++row) {
        for (int column = 1; column <= ColumnsCount; ++column) {
            rows[row].BoardRowDataArray.push_back(
                SheetRow(table, row).Get<BoardStartingStateDataItem>(Format("Column{0}", column)));
        }
    }
    _elementsData = std::move(rows);
}

std::string BoardStartingStateData::ToString() const {
    return Format("BoardStartingStateData\nItemName: {0}\nElementsData count: {1}", ItemName(), _elementsData.size());
}

}  // namespace Tidewater
