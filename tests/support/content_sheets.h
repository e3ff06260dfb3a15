#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/sheets/sheet_table.h"
#include "platform/json/json.h"
#include "platform/runtime/format.h"
#include "platform/runtime/resources.h"

namespace Tidewater {

// A sheet as the game ships it, read from its CSV by name.
inline SheetTable Sheet(std::string_view name) {
    return SheetTable::Parse(Resources::Read(Format("sheets/{0}.csv", name)));
}

// The ids that a row's "ElementItems" cell lists.
inline std::vector<std::string> IdsIn(const SheetRow& row, std::string_view column) {
    std::vector<std::string> ids;
    const Json cell = Json::Parse(row.Text(column));
    for (const Json& id : cell.At("ElementItems").Items()) ids.push_back(id.AsString());
    return ids;
}

}  // namespace Tidewater
