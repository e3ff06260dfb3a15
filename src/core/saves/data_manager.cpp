#include "core/saves/data_manager.h"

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
    const Json stored = Json::Parse(json);
    for (const auto& [key, value] : stored.Members()) _nameToValue.Set(key, value);
}

std::string UserData::GetValue(const std::string& key) const {
    const Json* value = _nameToValue.Find(key);
    if (!value || value->IsNull()) return "";
    return value->IsString() ? value->AsString() : value->Dump();
}

void UserData::CheckNullData() {
    std::vector<std::string> unwanted;
    for (const auto& [key, value] : _nameToValue.Members()) {
        if (!value.IsString() || value.AsString().empty()) unwanted.push_back(key);
    }
    for (const std::string& key : unwanted) _nameToValue.Remove(key);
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
