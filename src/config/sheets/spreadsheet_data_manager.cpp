/*
 * Keeps a saved record with a version number for each table variant and the names of the current
 * and previous variant. Entries are found by the variant's name, and the constructor adds the
 * missing ones after loading; the version getters and setters rely on that, since their lookup
 * throws for an absent entry. Calls that take the remote configuration first turn its scenario
 * into a variant.
 */
#include "config/sheets/spreadsheet_data_manager.h"

#include <algorithm>

#include "config/remote/remote_config_data.h"
#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

size_t IndexOf(const SpreadsheetLocalData& data, const std::string& sheetType) {
    const auto& entries = data.SpreadsheetsVersionData;
    // An absent name gives the size of the list, which callers test for or pass to at, which then
    // throws.
    return std::ranges::find(entries, sheetType, &SpreadsheetVersionData::SheetType) - entries.begin();
}

}  // namespace

std::string SpreadsheetLocalData::VersionText() const {
    const size_t index = IndexOf(*this, CurrentSheetType);
    const float version =
        index < SpreadsheetsVersionData.size() ? SpreadsheetsVersionData[index].SheetVersion.Value() : 0;
    return Format("{0}({1})", CurrentSheetType, version);
}

SpreadsheetDataManager::SpreadsheetDataManager() : MainDataManager({"SpreadsheetDataManager"}) {
    LoadData();
    AddMissingEntries();
}

void SpreadsheetDataManager::OnDataGenerated() {
    // The loop below fills only entries that exist, so they are added first.
    AddMissingEntries();
    // Earlier versions kept each number under the bare name of its variant.
    for (SpreadsheetVersionData& entry : LocalData().SpreadsheetsVersionData) {
        entry.SheetVersion = Preferences::GetFloat(entry.SheetType);
        Preferences::DeleteKey(entry.SheetType);
    }
}

void SpreadsheetDataManager::AddMissingEntries() {
    auto& entries = LocalData().SpreadsheetsVersionData;
    for (const GoogleSheetType type : EnumValues<GoogleSheetType>()) {
        // The saved key is the member's name, so renaming a member would leave its old entry
        // behind and start a new one.
        if (IndexOf(Data(), EnumName(type)) == entries.size()) entries.push_back({EnumName(type)});
    }
}

GoogleSheetType SpreadsheetDataManager::GetGoogleSheetType(const IRemoteConfigData& remote) {
    switch (remote.GetData(RemoteConfigDataKey::GoogleSheetAbScenario).GetAbScenario()) {
        case AbTestScenario::B: return GoogleSheetType::B;
        case AbTestScenario::C: return GoogleSheetType::C;
        case AbTestScenario::D: return GoogleSheetType::D;
        default: return GoogleSheetType::A;
    }
}

std::string SpreadsheetDataManager::GetSheetVersionKey(const IRemoteConfigData& remote) {
    return GetSheetVersionKey(GetGoogleSheetType(remote));
}

float SpreadsheetDataManager::GetSheetVersionLocalData(GoogleSheetType type) const {
    return Data().SpreadsheetsVersionData.at(IndexOf(Data(), EnumName(type))).SheetVersion.Value();
}

float SpreadsheetDataManager::GetSheetVersionLocalData(const IRemoteConfigData& remote) const {
    return GetSheetVersionLocalData(GetGoogleSheetType(remote));
}

void SpreadsheetDataManager::SetSheetVersionLocalData(GoogleSheetType type, float newSheetVersion) {
    SpreadsheetLocalData& data = LocalData();
    // The exchange makes the new variant current before the lookup below uses it. With A current,
    // setting B to 2.5 leaves A as previous, B as current and A's own number untouched; setting B
    // again makes both names B.
    data.PreviousSheetType = std::exchange(data.CurrentSheetType, EnumName(type));
    data.SpreadsheetsVersionData.at(IndexOf(data, data.CurrentSheetType)).SheetVersion = newSheetVersion;
    SaveData();
}

void SpreadsheetDataManager::SetSheetVersionLocalData(const IRemoteConfigData& remote, float newSheetVersion) {
    SetSheetVersionLocalData(GetGoogleSheetType(remote), newSheetVersion);
}

}  // namespace Tidewater
