/*
 * Turns the text of an export into columns of cells and reads typed values back out of them. Parse
 * splits lines into cells and files them under the header's names; Rows then hands out light
 * SheetRow views, whose reads go through Text and Column to the stored texts. The views refer to
 * the table, so it must outlive them.
 */
#include "config/sheets/sheet_table.h"

#include <cctype>
#include <set>

#include <algorithm>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    // Braces are counted so that commas inside a record do not split it. An unclosed brace
    // swallows the cells after it, so Parse may count too few and throw.
    int depth = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        depth += (line[i] == '{') - (line[i] == '}');
        if (line[i] != ',' || depth != 0) continue;
        const std::string_view cell = line.substr(start, i - start);
        if (Contains(cell, "{")) {
            const std::string quoted = Replace(cell, "\"\"", "\"");
            // The cut takes the outer quotes, so a cell with braces must come quoted:
            // "{""a"":1,""b"":2}" becomes {"a":1,"b":2}.
            cells.push_back(quoted.substr(1, quoted.size() - 2));
        } else {
            cells.emplace_back(cell);
        }
        start = i + 1;
    }
    // A carriage return at the end of the line goes with the dropped text after the last comma.
    return cells;
}

}  // namespace

const std::string& SheetRow::Text(std::string_view column) const {
    const auto& cells = _table.Column(column);
    if (_index >= cells.size())
        throw std::out_of_range(Format("Column \"{0}\" has no cell for row {1}", column, _index + 1));
    return cells[_index];
}

void SheetRow::Read(std::string_view column, void* value, JsonDetail::Reader read) const {
    const std::string& text = Text(column);
    try {
        // Plain text is wrapped as a JSON string and left to the reader to convert; text with a
        // brace is parsed first.
        read(Contains(text, "{") ? Json::Parse(text) : Json(text), value);
    } catch (const JsonError& error) {
        throw JsonError(Format("Column \"{0}\", row {1}: {2}", column, _index + 1, error.what()));
    }
}

SheetTable SheetTable::Parse(std::string_view csv) {
    const std::vector<std::string> lines = Split(csv, '\n');
    std::vector<std::string> names = Split(lines.front(), ',');
    names.pop_back();

    SheetTable table;
    for (const std::string& name : names) {
        // Column finds the first match, so a second column of the same name could not be reached.
        if (std::ranges::count(names, name) > 1) throw std::runtime_error(Format("Column \"{0}\" appears twice", name));
        table.Columns.push_back({name});
    }
    for (size_t number = 1; number < lines.size(); ++number) {
        if (lines[number].empty()) continue;
        std::vector<std::string> cells = SplitCells(lines[number]);
        if (cells.size() < names.size()) {
            throw std::runtime_error(
                Format("Line {0} has {1} cells for {2} columns", number + 1, cells.size(), names.size()));
        }
        for (size_t i = 0; i < names.size(); ++i) {
            // Cells "a", "" and "c" of one column are stored as two, and "c" gets index 1.
            if (!cells[i].empty()) table.Columns[i].Cells.push_back(std::move(cells[i]));
        }
    }
    return table;
}

std::vector<SheetRow> SheetTable::Rows() const {
    if (Columns.empty()) throw std::runtime_error("The table has no columns");
    std::vector<SheetRow> rows;
    for (size_t i = 0; i < Columns.front().Cells.size(); ++i) rows.emplace_back(*this, i);
    return rows;
}

const std::vector<std::string>& SheetTable::Column(std::string_view name) const {
    const auto found = std::ranges::find(Columns, name, &SheetColumn::Name);
    if (found == Columns.end()) throw std::out_of_range(Format("There is no column \"{0}\"", name));
    return found->Cells;
}

std::vector<bool> SheetTable::GetBoolList(std::string_view column) const {
    std::vector<bool> values;
    for (const std::string& cell : Column(column)) values.push_back(cell == "True");
    return values;
}

void CheckIds(const std::vector<std::string>& ids, std::string_view table) {
    if (ids.empty()) throw std::runtime_error(Format("{0} has no rows", table));
    std::set<std::string_view> seen;
    for (const std::string& id : ids) {
        // isspace needs a value in the range of unsigned char, so the cast keeps bytes above 127
        // from arriving as negative numbers.
        const bool isBlank = id.empty() || std::isspace(static_cast<unsigned char>(id.front())) ||
                             std::isspace(static_cast<unsigned char>(id.back()));
        if (isBlank) throw std::runtime_error(Format("{0} has a row whose id \"{1}\" is blank or padded", table, id));
        if (!seen.insert(id).second) throw std::runtime_error(Format("{0} has two rows of the id {1}", table, id));
    }
}

}  // namespace Tidewater
