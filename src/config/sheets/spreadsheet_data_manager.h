// Remembers which variant of the tables is in force, and the version of each.
#pragma once

#include "config/sheets/google_sheet_type.h"
#include "core/saves/data_recovery.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

class IRemoteConfigData;

struct SpreadsheetVersionData {
    std::string SheetType;
    UpdatingValue<float> SheetVersion;
};
BOOST_DESCRIBE_STRUCT(SpreadsheetVersionData, (), (SheetType, SheetVersion))

struct SpreadsheetLocalData {
    // Such as "A(1.5)".
    std::string VersionText() const;

    std::vector<SpreadsheetVersionData> SpreadsheetsVersionData;
    std::string PreviousSheetType;
    std::string CurrentSheetType;
};
BOOST_DESCRIBE_STRUCT(SpreadsheetLocalData, (), (SpreadsheetsVersionData, PreviousSheetType, CurrentSheetType))

class SpreadsheetDataManager final : public MainDataManager<SpreadsheetLocalData>, public IDataChangeCondition {
public:
    SpreadsheetDataManager();

    // The variant that the remote scenario gives this player.
    static GoogleSheetType GetGoogleSheetType(const IRemoteConfigData& remote);
    static std::string GetSheetVersionKey(GoogleSheetType type) { return EnumName(type); }
    static std::string GetSheetVersionKey(const IRemoteConfigData& remote);

    float GetSheetVersionLocalData(GoogleSheetType type) const;
    float GetSheetVersionLocalData(const IRemoteConfigData& remote) const;
    // Also makes that variant the current one.
    void SetSheetVersionLocalData(GoogleSheetType type, float newSheetVersion);
    void SetSheetVersionLocalData(const IRemoteConfigData& remote, float newSheetVersion);

    bool IsConditionValid() const override { return false; }

private:
    void OnDataGenerated() override;
    void AddMissingEntries();
};

}  // namespace Tidewater
