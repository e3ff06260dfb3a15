// What stands on a board that has no saved units yet: one sheet for each board, with a column for each of the board's.
#pragma once

#include "board/engine/unit_type.h"
#include "config/sheets/sheet_data.h"

namespace Tidewater {

// One cell. None leaves it empty.
struct BoardStartingStateDataItem {
    std::string ToString() const;

    Tidewater::UnitType UnitType = Tidewater::UnitType::None;
    int Level = 0;  // One-based.
    bool HasLayer = false;
    bool IsInBox = false;
};

// One row, left to right.
struct BoardStartingStateDataArray {
    std::vector<BoardStartingStateDataItem> BoardRowDataArray;
};

class BoardStartingStateData final : public SheetData {
public:
    static constexpr int ColumnsCount = 7;
    static constexpr int RowsCount = 9;

    // Top row first.
    const std::vector<BoardStartingStateDataArray>& ElementsData() const { return _elementsData; }
    std::string ToString() const;

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<BoardStartingStateDataArray> _elementsData;
};

}  // namespace Tidewater
