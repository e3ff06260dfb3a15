// The version of the tables in force, and the test of whether an announced one is worth downloading.
#pragma once

#include "config/sheets/data_asset.h"
#include "config/sheets/sheet_table.h"

namespace Tidewater {

struct SheetVersionPair {
    std::string AppVersion;
    float SheetVersion = 0;
};
BOOST_DESCRIBE_STRUCT(SheetVersionPair, (), (AppVersion, SheetVersion))

class ServerDataVersion final : public DataAssetBaseData {
public:
    ServerDataVersion(GoogleSheetType sheetType, float sheetVersionAtBuildMoment);

    const SheetVersionPair& InForce() const { return _inForce; }
    float SheetVersionAtBuildMoment() const { return _sheetVersionAtBuildMoment; }
    // The result of the last check.
    bool IsLoadFromServerValid() const { return _isLoadFromServerValid; }

    // For this app version, and newer than both the built-in tables and those in force.
    bool CheckLoadFromServerValidation(const SheetVersionPair& version) const;
    // Takes the version if it passes the check; forced, takes it unchecked.
    void SetData(const SheetVersionPair& version, bool isForce = false);
    void OnLoadComplete(const SheetTable& table);
    std::string ToString() const;

private:
    Json WriteDataCache() const override;
    void LoadDataCache(const Json& cache) override;

    SheetVersionPair _inForce;
    float _sheetVersionAtBuildMoment;
    bool _isLoadFromServerValid = false;
};

}  // namespace Tidewater
