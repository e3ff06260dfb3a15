/*
 * Stores one data object's values as JSON text under a preferences key of its own, while the
 * derived class converts between the values and the JSON.
 */
#include "config/sheets/data_asset.h"

#include "core/logger.h"
#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

// A table can be hundreds of kilobytes, which would push everything else out of the log.
constexpr size_t kMaxLoggedBytes = 2000;

ConsoleOutDebugLogUtil Logger() {
    return ConsoleOutDebugLogUtil("PreferencesName");
}

}  // namespace

std::string DataAssetBaseData::PreferencesName() const {
    return Format(_name.itemName.empty() ? "{0}_{1}" : "{0}_{1}_{2}", _name.className, _name.sheetType, _name.itemName);
}

bool DataAssetBaseData::HasCache() const {
    return !Preferences::GetString(PreferencesName()).empty();
}

void DataAssetBaseData::SaveData() const {
    std::string json = WriteDataCache().Dump();
    // Logged before the move below empties json; the log gets the first 2000 bytes and the store
    // gets all of it.
    Logger().Log("SaveData\n" + json.substr(0, kMaxLoggedBytes));
    Preferences::SetString(PreferencesName(), std::move(json));
}

void DataAssetBaseData::LoadData() {
    // The object must hold its values by now, because they become the cache.
    if (!HasCache()) return SaveData();
    try {
        LoadDataCache(Json::Parse(Preferences::GetString(PreferencesName())));
    } catch (const std::exception& error) {
        Logger().LogWarning(Format("The cache {0} cannot be read: {1}", PreferencesName(), error.what()));
        // With the bad text gone, the next LoadData stores the present values instead of failing
        // again.
        DeleteLocalData();
    }
}

void DataAssetBaseData::DeleteLocalData() const {
    Logger().Log("DeleteLocalData");
    Preferences::DeleteKey(PreferencesName());
}

}  // namespace Tidewater
