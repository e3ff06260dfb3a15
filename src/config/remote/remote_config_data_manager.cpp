/*
 * Merges built-in, saved and fetched values and decides when the game sees them. Construction
 * loads the save and lays it over the defaults; UpdateData then prepares a pending list, and
 * CheckUpdate copies that into the live items. The ignore list is saved with the items and keeps
 * chosen keys out of the pending changes.
 */
#include "config/remote/remote_config_data_manager.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

constexpr const char* kQaSuffix = "_QA";

void LogInfo(const std::string& text) {
    ConsoleOutDebugLogUtil("RemoteConfigData").Log(text);
}

void LogItems(std::string_view title, const std::vector<RemoteConfigDataItem>& items) {
    LogInfo(Format("{0} {1}\n{2}", title, items.size(), Join(items, "\n")));
}

}  // namespace

RemoteConfigData::RemoteConfigData(const RemoteConfigDataSaveFormat& saved)
    : _items(saved.RemoteConfigDataItems), _updateIgnoreKeys(saved.UpdateIgnoreKeys) {}

// The saved item replaces the whole default, its DataType included. If "5" is built in and "7"
// saved, "7" stays; a saved key without a default is dropped.
void RemoteConfigData::Init(std::vector<RemoteConfigDataItem> defaults) {
    for (RemoteConfigDataItem& item : defaults) {
        const auto saved = std::ranges::find(_items, item.Key, &RemoteConfigDataItem::Key);
        if (saved != _items.end()) item = *saved;
    }
    _items = std::move(defaults);
}

void RemoteConfigData::UpdateData(const FetchedConfig& fetched) {
    // Read straight from the fetch, because AppDevVersion has no built-in item and GetData would
    // throw for it.
    const std::string devVersion =
        fetched.getValue(DataType::StringDataType, EnumText(RemoteConfigDataKey::AppDevVersion));
    _isQaModeActive = devVersion == Device::AppVersion();
    LogInfo(Format("Is QA mode: {0}", _isQaModeActive));

    // This copy serves only the log: it shows the fetched text under the plain names, before
    // ignored keys and QA names are considered.
    auto loaded = _items;
    for (RemoteConfigDataItem& item : loaded) item.SetData(fetched.getValue(item.DataType, item.Key));
    LogItems("Loaded Data", loaded);

    // Starting from the live items lets ignored and undeclared keys keep their present values; an
    // earlier fetch that was not applied is discarded.
    _pending = _items;
    for (RemoteConfigDataItem& item : _pending) {
        if (IsIgnored(item.Key)) continue;
        // In QA mode "MaxTasksCount_QA" wins over "MaxTasksCount" if the fetch has it; otherwise
        // the plain name is used.
        const std::string name =
            _isQaModeActive && fetched.hasKey(item.Key + kQaSuffix) ? item.Key + kQaSuffix : item.Key;
        if (fetched.hasKey(name)) {
            item.SetData(fetched.getValue(item.DataType, name));
        } else {
            LogInfo(Format("<{0}>: key is not declared in Server Remote Config Data(!)", name));
        }
    }
    LogItems("Current Data", _pending);
}

// Before any fetch the pending list is empty, so the values stay as they are, yet the signal is
// still raised.
void RemoteConfigData::CheckUpdate() {
    for (const RemoteConfigDataItem& pending : _pending) {
        const auto live = std::ranges::find(_items, pending.Key, &RemoteConfigDataItem::Key);
        if (live != _items.end()) live->SetData(pending.Value);
    }
    LogInfo("CheckUpdate");
    _onDataChanged.Invoke();
}

void RemoteConfigData::AddUpdateIgnoreKey(const std::string& key) {
    if (!IsIgnored(key)) _updateIgnoreKeys.push_back(key);
}

bool RemoteConfigData::IsIgnored(const std::string& key) const {
    return std::ranges::count(_updateIgnoreKeys, key) > 0;
}

RemoteConfigDataManager::RemoteConfigDataManager(const RemoteConfigDataItems& defaults)
    : MainDataManager({"RemoteConfigDataManager", "RemoteConfigData"}) {
    // The save has to be in place before Init, which looks up saved values in it.
    LoadData();
    LocalData().Init(defaults.GetRemoteConfigDataItems());
}

void RemoteConfigDataManager::CheckUpdate() {
    LocalData().CheckUpdate();
    // Listeners of OnDataChanged have already run by now; those of OnProcessData run after the
    // save.
    SaveData();
    _onProcessData.Invoke();
}

void RemoteConfigDataManager::AddUpdateIgnoreItem(const std::string& key) {
    LocalData().AddUpdateIgnoreKey(key);
    SaveData();
}

}  // namespace Tidewater
