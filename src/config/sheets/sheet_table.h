// A spreadsheet export as named columns of texts.
//
// The format is narrower than CSV. What follows the last comma of a line is dropped; only braces protect a comma, and
// a cell that has braces loses the quoting of the export; an empty cell is not stored, so the rest of its column moves
// up. Whatever does not fit throws, naming the column and the row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Tidewater {

struct SheetColumn {
    std::string Name;
    std::vector<std::string> Cells;
};
BOOST_DESCRIBE_STRUCT(SheetColumn, (), (Name, Cells))

struct SheetTable;

// The cells of all columns at one index.
class SheetRow {
public:
    SheetRow(const SheetTable& table, size_t index) : _table(table), _index(index) {}

    size_t Index() const { return _index; }
    const std::string& Text(std::string_view column) const;

    // A number, an enumeration member, or a record written as JSON.
    template <class T>
    T Get(std::string_view column) const {
        T value{};
        Read(column, &value, &JsonDetail::ReadErased<T>);
        return value;
    }

private:
    void Read(std::string_view column, void* value, JsonDetail::Reader read) const;

    const SheetTable& _table;
    size_t _index;
};

struct SheetTable {
    static SheetTable Parse(std::string_view csv);

    // As many as the first column has cells.
    std::vector<SheetRow> Rows() const;
    const std::vector<std::string>& Column(std::string_view name) const;

    // Every cell of one column, read as SheetRow::Get does.
    template <class T>
    std::vector<T> GetList(std::string_view column) const {
        std::vector<T> values;
        for (size_t i = 0, count = Column(column).size(); i < count; ++i)
            values.push_back(SheetRow(*this, i).Get<T>(column));
        return values;
    }
    // True exactly for "True".
    std::vector<bool> GetBoolList(std::string_view column) const;

    // In the order of the header.
    std::vector<SheetColumn> Columns;
};
BOOST_DESCRIBE_STRUCT(SheetTable, (), (Columns))

// Throws unless the table has rows and each id is there, without blanks around it, and its own: a downloaded table
// that fails this is refused with the rest of its set, and the tables in use stay.
void CheckIds(const std::vector<std::string>& ids, std::string_view table);

}  // namespace Tidewater
