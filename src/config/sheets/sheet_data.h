// The data object of a configuration table. A feature adds one by deriving from SheetData and registering it in its
// own .cpp file; downloads, the cache and the built-in values then need no code:
//
//     void LampServerData::OnLoadComplete(const SheetTable& table) {
//         _lamps.clear();
//         for (const SheetRow& row : table.Rows()) _lamps.push_back({row.Text("ID"), row.Get<int>("Cost")});
//     }
//     const RegisterSheet<LampServerData> kLamps("Lamps");
//
// Managers get it from the ServerDataContainer.
#pragma once

#include <memory>
#include <optional>

#include "config/sheets/data_asset.h"
#include "config/sheets/sheet_table.h"

namespace Tidewater {

class SheetData : public DataAssetBaseData {
public:
    // Throws, leaving the values as they were, when the table does not fit.
    void SetTable(SheetTable table);
    bool HasTable() const { return _table.has_value(); }

protected:
    // Replaces all values by the table's. It may run more than once, and throws at what it cannot read.
    virtual void OnLoadComplete(const SheetTable& table) = 0;

private:
    Json WriteDataCache() const final;
    void LoadDataCache(const Json& cache) final;

    // The cache holds the columns, so that cached, downloaded and built-in values take one road.
    std::optional<SheetTable> _table;
};

struct SheetDefinition {
    // The built-in copy is sheets/<loaderName>_<sheet type>.csv, or else sheets/<loaderName>.csv.
    std::string loaderName;
    std::string className;
    std::string itemName;
    // One variant for all players, in place of A to D.
    bool isGeneric = false;
    std::unique_ptr<SheetData> (*create)() = nullptr;
};

template <class T>
SheetDefinition DefineSheet(std::string loaderName, std::string itemName = {}, bool isGeneric = false) {
    return {std::move(loaderName), TypeName(typeid(T)), std::move(itemName), isGeneric,
            [] { return std::unique_ptr<SheetData>(new T()); }};
}

void AddSheetDefinition(SheetDefinition definition);
// Those of the main board and those of no board come first, since an empty item name takes the first match.
std::vector<SheetDefinition> RegisteredSheets();

template <class T>
struct RegisterSheet {
    explicit RegisterSheet(std::string loaderName, std::string itemName = {}, bool isGeneric = false) {
        AddSheetDefinition(DefineSheet<T>(std::move(loaderName), std::move(itemName), isGeneric));
    }
};

}  // namespace Tidewater
