#include "core/saves/data_manager.h"

#include <algorithm>

#include "core/saves/common_preferences.h"
#include "core/saves/pending_saves.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

constexpr double kMinSecondsBetweenWrites = 0.1;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kMainBoardPrefsName = "BoardDataManager_DefaultGame";

}  // namespace

UserData::UserData(const std::string& json) {
    if (json.empty()) return;
    // The parser has already kept one member of each name.
    const Json stored = Json::Parse(json);
    for (const auto& [key, value] : stored.Members()) _entries.push_back({key, value, {}});
}

const UserData::Entry* UserData::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    return found == _entries.end() ? nullptr : &*found;
}

std::string UserData::GetJsonString() const {
    size_t size = 2 + _entries.size();
    for (const Entry& entry : _entries) {
        if (entry.text.empty()) {
            JsonWriter out(entry.text);
            out.Key(entry.key);
            out.Value(entry.value);
        }
        size += entry.text.size();
    }
    std::string json;
    json.reserve(size);
    json += '{';
    for (const Entry& entry : _entries) {
        if (&entry != _entries.data()) json += ',';
        json += entry.text;
    }
    json += '}';
    return json;
}

std::string UserData::GetValue(const std::string& key) const {
    const Entry* entry = Find(key);
    if (!entry || entry->value.IsNull()) return "";
    return entry->value.IsString() ? entry->value.AsString() : entry->value.Dump();
}

void UserData::SetValue(const std::string& key, std::string data) {
    auto* entry = const_cast<Entry*>(Find(key));
    if (!entry) {
        _entries.push_back({key, Json(std::move(data)), {}});
    } else if (!entry->value.IsString() || entry->value.AsString() != data) {
        entry->value = std::move(data);
        entry->text.clear();
    }
}

void UserData::CheckNullData() {
    std::erase_if(_entries,
                  [](const Entry& entry) { return !entry.value.IsString() || entry.value.AsString().empty(); });
}

DataManager::DataManager(bool isServerData) : DataManager(isServerData, LoadedBySubclass()) {
    Load();
}

DataManager::DataManager(bool isServerData, LoadedBySubclass)
    : _prefsName(std::string(UserDataPrefsName) + (isServerData ? ServerKey : "")), _lastWriteTime(Clock::Monotonic()) {
    const Callback writeHeldBack = Bind([this] {
        if (_isChangeHeldBack) SaveData();
    });
    PendingSaves::OnFlush().Subscribe(writeHeldBack);
    Preferences::OnWriting().Subscribe(writeHeldBack);
}

DataManager::~DataManager() {
    if (_isChangeHeldBack) Guard([this] { SaveData(); });
}

void DataManager::Load() {
    if (CommonPreferences::HasKey(LoadFromDevPrefsName)) {
        CommonPreferences::DeleteKey(LoadFromDevPrefsName);
        LoadEditorUserData();
    }
    if (CommonPreferences::HasKey(ClearPrefsName)) CommonPreferences::DeleteAll();
    try {
        _data = UserData(CommonPreferences::GetString(_prefsName));
    } catch (const JsonError&) {
        Log::Warning("Data was damaged, creating new clear data");
    }
}

void DataManager::SetDataValue(const std::string& key, std::string data, bool isForce) {
    _data.SetValue(key, std::move(data));
    _isChangeHeldBack = true;
    const double now = Clock::Monotonic();
    if (isForce || now - _lastWriteTime >= kMinSecondsBetweenWrites || PendingSaves::MustWriteAtOnce())
        return SaveData();
    if (_heldBackWrite.IsPending()) return;
    // Or it would wait for whatever is saved next, and a killed process would lose it, however long ago it was made.
    // Records that one step changes together reach the disk together: a change that follows a write in the same
    // frame goes into that frame's transaction.
    const Callback write = Bind([this] {
        if (_isChangeHeldBack) SaveData();
    });
    _heldBackWrite = now - _lastSaveTime < kFrameSeconds
                         ? Schedule::AtEndOfFrame(write)
                         : Schedule::AfterRealtime(kMinSecondsBetweenWrites - (now - _lastWriteTime), write);
}

void DataManager::SaveData() {
    _isChangeHeldBack = false;
    _data.CheckNullData();
    CommonPreferences::SetString(_prefsName, _data.GetJsonString());
    _lastWriteTime = _lastSaveTime = Clock::Monotonic();
}

void DataManager::SaveDevUserData() {
    CommonPreferences::SetString(UserDataDevArchivePrefsName, _data.GetJsonString());
}

void DataManager::LoadEditorUserData() {
    CommonPreferences::SetString(UserDataPrefsName, CommonPreferences::GetString(UserDataDevArchivePrefsName));
}

CustomDataManager::CustomDataManager() : DataManager(false, LoadedBySubclass()) {
    Load();
}

void CustomDataManager::SaveDevUserData() {
    DataManager::SaveDevUserData();
    Preferences::SetString(BoardDataDevArchivePrefsName, Preferences::GetString(kMainBoardPrefsName));
}

void CustomDataManager::LoadEditorUserData() {
    DataManager::LoadEditorUserData();
    // The bare key is enough: the main board takes it over when it loads.
    Preferences::SetString(BoardDataPrefsName, Preferences::GetString(BoardDataDevArchivePrefsName));
}

}  // namespace Tidewater
