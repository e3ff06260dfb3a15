#include "config/sheets/sheet_data.h"

#include <algorithm>

namespace Tidewater {
namespace {

// Filled before main and never changed afterwards.
std::vector<SheetDefinition>& Definitions() {
    static std::vector<SheetDefinition> definitions;
    return definitions;
}

}  // namespace

void SheetData::SetTable(SheetTable table) {
    // A reader that walks whatever columns there are would take an error page for an empty table.
    if (table.Columns.empty()) throw std::runtime_error("The table has no columns");
    try {
        OnLoadComplete(table);
    } catch (...) {
        if (_table) OnLoadComplete(*_table);
        throw;
    }
    _table = std::move(table);
}

Json SheetData::WriteDataCache() const {
    return ToJson(_table.value());
}

void SheetData::LoadDataCache(const Json& cache) {
    SetTable(FromJson<SheetTable>(cache));
}

void AddSheetDefinition(SheetDefinition definition) {
    Definitions().push_back(std::move(definition));
}

std::vector<SheetDefinition> RegisteredSheets() {
    std::vector<SheetDefinition> sorted = Definitions();
    std::ranges::sort(sorted, {}, [](const SheetDefinition& sheet) {
        return std::pair(!sheet.itemName.empty() && sheet.itemName != "DefaultGame", sheet.loaderName);
    });
    return sorted;
}

}  // namespace Tidewater
