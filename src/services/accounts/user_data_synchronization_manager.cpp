#include "services/accounts/user_data_synchronization_manager.h"

#include "core/commands/flow.h"
#include "core/saves/common_preferences.h"
#include "core/saves/data_manager.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

UserDataSynchronizationManager::UserDataSynchronizationManager(IFireBaseDataBaseManager& database,
                                                               FireBaseAuthDataManager& authData,
                                                               Fn<bool()> isRemoteActive, std::vector<std::string> keys)
    : _database(database), _authData(authData), _isRemoteActive(std::move(isRemoteActive)), _keys(std::move(keys)) {
    CommonPreferences::OnDataChanged().Subscribe(
        _listener.Bind([this](const std::string& key) { OnDataChanged(key); }));
}

UserDataSynchronizationManager::~UserDataSynchronizationManager() {
    Dispose();
}

void UserDataSynchronizationManager::Dispose() {
    CommonPreferences::OnDataChanged().UnsubscribeAll(_listener);
}

bool UserDataSynchronizationManager::IsFeatureActive() const {
    return _isRemoteActive() && _authData.Data().HasUserId();
}

std::string UserDataSynchronizationManager::GetDataPath(const std::string& key) const {
    return "UsersData/" + _authData.Data().UserId() + "/UserData/" + key;
}

void UserDataSynchronizationManager::OnDataChanged(const std::string& key) {
    if (!IsFeatureActive() || std::ranges::find(_keys, key) == _keys.end() || !_authData.Data().HasUserId() ||
        _isSyncInProcess.Value())
        return;
    _database.SetValueAsync(GetDataPath(key), CommonPreferences::GetString(key));
    DebugLogUtil.Log("Save data to server, key: " + key);
}

void UserDataSynchronizationManager::SaveData() {
    for (const std::string& key : _keys) OnDataChanged(key);
}

CommandPtr UserDataSynchronizationManager::LoadUserData(Fn<void(bool)> callback, bool isServerCheck) {
    return LoadUserData(Bind([callback](const UserDataLoadResult& result) { callback(result.hasAnyValid); }),
                        isServerCheck);
}

CommandPtr UserDataSynchronizationManager::LoadUserData(Fn<void(const UserDataLoadResult&)> callback,
                                                        bool isServerCheck) {
    if (!IsFeatureActive()) {
        callback({});
        std::string line = Format(
            "LoadUserData failed.\nIsServerCheck: {0}\nIsUserDataSynchronizationActive: {1}\n"
            "HasUserId: {2}",
            Bool(isServerCheck), Bool(_isRemoteActive()), Bool(_authData.Data().HasUserId()));
        if (!_authData.Data().HasUserId()) line += "\n" + _authData.Data().ToString();
        DebugLogUtil.Log(line + Format("\nIsSyncInProcess: {0}", Bool(_isSyncInProcess.Value())));
        return Action();
    }
    struct Load {
        size_t answered = 0;
        UserDataLoadResult result;
        std::string report;
    };
    const auto load = std::make_shared<Load>();
    load->report = "LoadUserData for userID: " + _authData.Data().UserId();
    const bool isRestartOntoCloudSave = !isServerCheck && std::exchange(_isRestartOntoCloudSave, false);
    const auto read = [this, load, isServerCheck, isRestartOntoCloudSave] {
        for (const std::string& key : _keys) {
            _database.GetValueAsync(
                GetDataPath(key), Bind([load, key, isServerCheck, isRestartOntoCloudSave](const Snapshot& snapshot) {
                    ++load->answered;
                    if (!snapshot) load->result.hasFailedRead = true;
                    std::string value = snapshot ? snapshot->Text() : std::string();
                    if (!snapshot && isRestartOntoCloudSave)
                        value = CommonPreferences::GetString(key + DataManager::ServerKey);
                    if (value.empty()) return;
                    load->result.hasAnyValid = true;
                    CommonPreferences::SetString(isServerCheck ? key + DataManager::ServerKey : key, value);
                    load->report += "\n" + key + " -> " + value;
                }));
        }
    };
    return Consecutive({
        Action(Bind(read)),
        While(Bind([this, load] { return load->answered < _keys.size(); }), Bind([] { return Delay(1); })),
        Action(Bind([this, load, callback, isServerCheck] {
            DebugLogUtil.Log(load->report);
            // The cloud holds nothing of this user: a start that a kill kept the sign-in's upload from, which would
            // otherwise leave the cloud only the keys that are written later, a part of the save.
            if (!isServerCheck && !load->result.hasAnyValid && !load->result.hasFailedRead) {
                DebugLogUtil.Log("The cloud holds no save of this user: the local one goes up whole");
                SaveData();
            }
            callback(load->result);
        })),
    });
}

}  // namespace Tidewater
