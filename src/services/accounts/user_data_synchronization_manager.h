// The cloud save: a fixed list of preferences keys is mirrored, text for text, under UsersData/<user id>/UserData/<key>
// of the cloud database. Each write of a mirrored key is pushed as it happens, and every start of the services copies
// the cloud's texts back over the local ones; a start that finds the cloud holding nothing of the user uploads every
// key. Nothing is queued or tried again: a push made offline is dropped. A start that could not read the cloud pushes
// nothing until it has: then, when the cloud still holds what this device last saw there, every key goes up; when
// another device has saved since, this device's changes stay local for the run, and the next start takes the cloud's.
// What this device last saw there is a digest per key, kept on the device, of the text last read from the cloud or
// that the cloud confirmed receiving.
#pragma once

#include <map>

#include "core/events/updating_value.h"
#include "platform/runtime/clock.h"
#include "services/accounts/fire_base_auth_data.h"
#include "services/cloud/fire_base_data_base_manager.h"
#include "services/online_services.h"

namespace Tidewater {

class IUserDataSynchronizationExtraManager {
public:
    virtual ~IUserDataSynchronizationExtraManager() = default;
    virtual void SetSyncProcessState(bool state) = 0;
    // Pushes every mirrored key.
    virtual void SaveData() = 0;
};

// How a load went: whether a cloud value was found, and whether a read found nothing it could trust.
struct UserDataLoadResult {
    bool hasAnyValid = false;
    bool hasFailedRead = false;
};

class UserDataSynchronizationManager final : public Object,
                                             public IUserDataSynchronizationManager,
                                             public IUserDataSynchronizationExtraManager {
public:
    // `isRemoteActive` reads the remote switch "IsUserDataSynchronizationActive".
    UserDataSynchronizationManager(IFireBaseDataBaseManager& database, FireBaseAuthDataManager& authData,
                                   Fn<bool()> isRemoteActive, std::vector<std::string> keys);
    ~UserDataSynchronizationManager() override;

    bool IsFeatureActive() const override;
    CommandPtr LoadUserData(Fn<void(bool)> callback = {}, bool isServerCheck = false) override;
    // The same, telling also whether a read failed.
    CommandPtr LoadUserData(Fn<void(const UserDataLoadResult&)> callback, bool isServerCheck);
    const IUpdatingValue<bool>& IsSyncInProcess() const override { return _isSyncInProcess; }
    void SetSyncProcessState(bool state) override { _isSyncInProcess = state; }
    void SaveData() override;
    const std::vector<std::string>& Keys() const { return _keys; }
    std::string GetDataPath(const std::string& key) const;

    // The player chose the cloud's save, and the game starts again on it: in the load of that restart, a read that
    // fails takes the copy that the check made under "<key>Server", so that the local save never comes back.
    void ExpectRestartOntoCloudSave() { _isRestartOntoCloudSave = true; }
    void Dispose();

private:
    void OnDataChanged(const std::string& key);
    // Whether the cloud may hold a newer save than this device's, since its start-up load could not read it.
    bool IsCloudUnread() const;
    // Reads the cloud once more, at most every ten seconds, and lifts the hold on pushes when it still holds what this
    // device last saw there.
    void TryReadCloudAgain();
    void RememberCloudText(const std::string& key, const std::string& text);

    IFireBaseDataBaseManager& _database;
    FireBaseAuthDataManager& _authData;
    Fn<bool()> _isRemoteActive;
    std::vector<std::string> _keys;
    UpdatingValue<bool> _isSyncInProcess{false};
    bool _isRestartOntoCloudSave = false;
    // The user whose cloud the start-up load failed to read; empty when it was read.
    std::string _unreadUserId;
    // Of each mirrored key, the digest of the text that this device last saw in the cloud.
    std::map<std::string, std::string> _cloudDigests;
    bool _isRereading = false;
    bool _isCloudAhead = false;
    DateTime _lastReread;
    Object _listener;
    ConsoleOutDebugLogUtil DebugLogUtil{"UserDataSynchronizationManager"};
};

}  // namespace Tidewater
