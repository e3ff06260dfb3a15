/*
 * Mirrors a fixed set of preference keys into the signed-in user's branch of the cloud database.
 * Every push goes through OnDataChanged, whether one preference changed or SaveData walks the
 * whole list, so its tests decide alone what may leave the device. LoadUserData builds a command
 * that reads all keys, waits for the answers, and then sets or lifts the hold on pushes for this
 * user. While the hold stands, a local change starts a reread of the cloud instead of a push, and
 * the remembered digests decide whether pushing may resume.
 */
#include "services/accounts/user_data_synchronization_manager.h"

#include "core/commands/flow.h"
#include "core/saves/common_preferences.h"
#include "core/saves/data_manager.h"
#include "platform/device/crypto.h"
#include "platform/json/json.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/storage/preferences.h"

namespace Tidewater {
namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// Kept on the device, never mirrored.
constexpr std::string_view kCloudDigestsKey = "UserDataSynchronizationManager_CloudDigests";

}  // namespace

UserDataSynchronizationManager::UserDataSynchronizationManager(IFireBaseDataBaseManager& database,
                                                               FireBaseAuthDataManager& authData,
                                                               Fn<bool()> isRemoteActive, std::vector<std::string> keys)
    : _database(database), _authData(authData), _isRemoteActive(std::move(isRemoteActive)), _keys(std::move(keys)) {
    // The binding captures `this`, so the subscription must end before the object does; Dispose
    // ends it through _listener.
    CommonPreferences::OnDataChanged().Subscribe(
        _listener.Bind([this](const std::string& key) { OnDataChanged(key); }));
    try {
        // The "{}" default makes a first start parse to an empty object, so it begins with no
        // digests and without an exception.
        const Json digests = Json::Parse(Preferences::GetString(kCloudDigestsKey, "{}"));
        for (const auto& [key, digest] : digests.Members()) _cloudDigests[key] = digest.AsString();
    } catch (const std::exception&) {
        // With nothing remembered, a start that cannot read the cloud holds its pushes for the run.
    }
}

// Called with text the cloud returned or confirmed, never with text merely sent; otherwise a lost
// push would look like the cloud's own content in a later comparison.
void UserDataSynchronizationManager::RememberCloudText(const std::string& key, const std::string& text) {
    std::string digest = Platform::Crypto::Sha256Hex(text);
    // std::exchange stores the new digest and returns the old one, so an unchanged text ends here
    // without a preferences write. When it differs, the whole map is written again, since all
    // digests share one preferences entry.
    if (std::exchange(_cloudDigests[key], digest) == digest) return;
    Json digests = Json::Object();
    for (const auto& [name, value] : _cloudDigests) digests.Set(name, Json(value));
    Preferences::SetString(kCloudDigestsKey, digests.Dump());
}

UserDataSynchronizationManager::~UserDataSynchronizationManager() {
    Dispose();
}

// The destructor calls this too, so after an explicit call it runs a second time and must stay
// harmless when repeated.
void UserDataSynchronizationManager::Dispose() {
    CommonPreferences::OnDataChanged().UnsubscribeAll(_listener);
}

bool UserDataSynchronizationManager::IsFeatureActive() const {
    return _isRemoteActive() && _authData.Data().HasUserId();
}

// User "u1" and key "Coins" give "UsersData/u1/UserData/Coins". The id is read at each call, so a
// path built after a change of user points at the new user.
std::string UserDataSynchronizationManager::GetDataPath(const std::string& key) const {
    return "UsersData/" + _authData.Data().UserId() + "/UserData/" + key;
}

// The hold belongs to one user: if the load failed for "u1" and "u2" is now signed in, this is
// false and pushes for "u2" go ahead. The test for empty keeps a cleared hold from matching an
// empty user id.
bool UserDataSynchronizationManager::IsCloudUnread() const {
    return !_unreadUserId.empty() && _unreadUserId == _authData.Data().UserId();
}

void UserDataSynchronizationManager::OnDataChanged(const std::string& key) {
    if (!IsFeatureActive() || std::ranges::find(_keys, key) == _keys.end() || !_authData.Data().HasUserId() ||
        _isSyncInProcess.Value())
        return;
    // The changed value is not stored for later here. It is already in the preferences, and
    // SaveData picks it up from there once the hold is lifted.
    if (IsCloudUnread()) {
        TryReadCloudAgain();
        return;
    }
    std::string text = CommonPreferences::GetString(key);
    // The text is captured by value, so the digest describes what was sent even if the preference
    // changes again before the cloud confirms.
    _database.SetValueAsync(GetDataPath(key), text, Bind([this, key, text](bool isDone) {
                                if (isDone) RememberCloudText(key, text);
                            }));
    // Logged when the push is handed over, so this line does not show that the cloud accepted it.
    DebugLogUtil.Log("Save data to server, key: " + key);
}

// Reached only from OnDataChanged, which has already found the key in _keys, so there is at least
// one read whose answer can reset _isRereading.
void UserDataSynchronizationManager::TryReadCloudAgain() {
    constexpr double kSecondsBetweenReads = 10;
    if (_isCloudAhead || _isRereading || Clock::Now() < _lastReread.AddSeconds(kSecondsBetweenReads)) return;
    _isRereading = true;
    _lastReread = Clock::Now();
    struct Read {
        size_t answered = 0;
        bool hasFailed = false;
        bool hasMoved = false;
    };
    const auto read = std::make_shared<Read>();
    const std::string userId = _unreadUserId;
    for (const std::string& key : _keys) {
        _database.GetValueAsync(
            GetDataPath(key), Bind([this, read, key, userId](const Snapshot& snapshot) {
                ++read->answered;
                // A failed read still counts as answered, so the last callback is recognised
                // whatever the outcome of the others.
                if (!snapshot) read->hasFailed = true;
                const std::string value = snapshot ? snapshot->Text() : std::string();
                // A key with no remembered digest compares against an empty string, so any text
                // found there counts as moved. An empty cloud value does not.
                if (!value.empty() && Platform::Crypto::Sha256Hex(value) != _cloudDigests[key]) read->hasMoved = true;
                if (read->answered < _keys.size()) return;
                _isRereading = false;
                // After a failure the hold stays, and a change at least ten seconds after this
                // reread began can try again. A different _unreadUserId means a load has cleared
                // or replaced the hold meanwhile, so these answers no longer apply.
                if (read->hasFailed || userId != _unreadUserId) return;
                if (read->hasMoved) {
                    _isCloudAhead = true;
                    DebugLogUtil.Log(
                        "Another device saved to the cloud while this one could not reach it: this device's "
                        "changes stay on it, and the next start takes the cloud's save");
                    return;
                }
                // Must come before SaveData: with the hold still set, OnDataChanged would turn
                // back to TryReadCloudAgain and push nothing.
                _unreadUserId.clear();
                DebugLogUtil.Log("The cloud still holds the save this device last saw there: its changes go up again");
                SaveData();
            }));
    }
}

// Each key passes the same tests as a single change, so nothing is sent while a sync is in process
// or the feature is inactive.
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
        // Runs at once, before the command is returned, with both flags false: an inactive feature
        // is not reported as a failed read.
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
    // The flag serves one load and is used up when the command is built, not when it runs. A
    // server check stops at the first operand and leaves it set for the real load.
    const bool isRestartOntoCloudSave = !isServerCheck && std::exchange(_isRestartOntoCloudSave, false);
    const auto read = [this, load, isServerCheck, isRestartOntoCloudSave] {
        for (const std::string& key : _keys) {
            _database.GetValueAsync(
                GetDataPath(key),
                Bind([this, load, key, isServerCheck, isRestartOntoCloudSave](const Snapshot& snapshot) {
                    ++load->answered;
                    // No snapshot means the read failed; a snapshot with empty text means the
                    // cloud has nothing under this key. Only the first sets the hold on pushes.
                    if (!snapshot) load->result.hasFailedRead = true;
                    std::string value = snapshot ? snapshot->Text() : std::string();
                    // The stored copy makes the load valid, but hasFailedRead stays set, so pushes
                    // are still held. No digest is taken from it, because the cloud did not return
                    // it.
                    if (!snapshot && isRestartOntoCloudSave)
                        value = CommonPreferences::GetString(key + DataManager::ServerKey);
                    if (value.empty()) return;
                    if (snapshot) RememberCloudText(key, value);
                    load->result.hasAnyValid = true;
                    // A server check writes beside the local save, under the key with ServerKey
                    // appended, so both versions exist until one is chosen.
                    CommonPreferences::SetString(isServerCheck ? key + DataManager::ServerKey : key, value);
                    load->report += "\n" + key + " -> " + value;
                }));
        }
    };
    // The steps run in order: start the reads, poll until every key has answered, then settle the
    // result. With three keys the loop goes on at answered 2 and ends at 3.
    return Consecutive({
        Action(Bind(read)),
        While(Bind([this, load] { return load->answered < _keys.size(); }), Bind([] { return Delay(1); })),
        Action(Bind([this, load, callback, isServerCheck] {
            DebugLogUtil.Log(load->report);
            // One failed key among many is enough to hold all pushes for the user. A server check
            // neither sets nor lifts the hold.
            if (!isServerCheck && load->result.hasFailedRead) {
                _unreadUserId = _authData.Data().UserId();
                _isCloudAhead = false;
                _lastReread = {};
                DebugLogUtil.Log("The cloud could not be read at the start: nothing is pushed until it can be");
            } else if (!isServerCheck) {
                _unreadUserId.clear();
            }
            // The cloud holds nothing of this user: a start that a kill kept the sign-in's upload from, which would
            // otherwise leave the cloud only the keys that are written later, a part of the save.
            if (!isServerCheck && !load->result.hasAnyValid && !load->result.hasFailedRead) {
                DebugLogUtil.Log("The cloud holds no save of this user: the local one goes up whole");
                // Relies on the branch above having cleared _unreadUserId; otherwise each key
                // would be held back.
                SaveData();
            }
            callback(load->result);
        })),
    });
}

}  // namespace Tidewater
