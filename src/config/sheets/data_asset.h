// Data that ships with built-in values, can be replaced from a server, and is then cached in the preferences store.
#pragma once

#include <string>

#include "config/sheets/google_sheet_type.h"
#include "platform/json/json.h"

namespace Tidewater {

struct DataAssetName {
    std::string className;
    GoogleSheetType sheetType = GoogleSheetType::Generic;
    // Tells apart several of one class and sheet type.
    std::string itemName;
};

class DataAssetBaseData : public Object {
public:
    GoogleSheetType SheetType() const { return _name.sheetType; }
    const std::string& ItemName() const { return _name.itemName; }
    // "<class>_<sheet type>", and "_<item>" when there is one.
    std::string PreferencesName() const;

    bool HasCache() const;
    void SaveData() const;
    // Reads the cache. When there is none it stores the present values; an unreadable one is logged and deleted.
    void LoadData();
    void DeleteLocalData() const;

protected:
    DataAssetBaseData() = default;
    explicit DataAssetBaseData(DataAssetName name) : _name(std::move(name)) {}

    virtual Json WriteDataCache() const = 0;
    // Throws, leaving the values as they were, when the cache does not fit.
    virtual void LoadDataCache(const Json& cache) = 0;

private:
    friend class DataLoaderBase;

    DataAssetName _name;
};

}  // namespace Tidewater
