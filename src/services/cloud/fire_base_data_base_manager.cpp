/*
 * Wraps the cloud database with a readiness check, logging and shared change listeners. Nothing
 * reaches the database until the Firebase manager has started and Init has set the root. Reads and
 * writes also need internet access; without it they answer at once with false or no snapshot.
 * Otherwise their outcome is logged before the caller's callback runs. Change actions are grouped
 * by path, with one database listener for all actions of a path.
 */
#include "services/cloud/fire_base_data_base_manager.h"

#include "core/network/internet_connection_manager.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Tidewater {

FireBaseDataBaseManager::FireBaseDataBaseManager(IFireBaseManager& fireBase, ICloudDatabase& database)
    : _database(database) {
    fireBase.CallOnInit(Bind(&FireBaseDataBaseManager::Init));
}

FireBaseDataBaseManager::~FireBaseDataBaseManager() {
    // Without a root there can be no listeners, since AddValueChangeAction refuses to add any
    // before Init.
    if (!_root) return;
    for (const auto& [path, entry] : _listeners)
        if (entry.listener) _root->StopListening(*entry.listener);
}

void FireBaseDataBaseManager::Init() {
    // The root and the flag are set before the waiting actions run, so these can already use the
    // database. The list is emptied first, and an action that calls CallOnInit again runs directly
    // instead of changing the list during the loop.
    _root = &_database;
    _isInitialize = true;
    for (const Callback& action : std::exchange(_onInitActions, {})) Guard(action);
}

void FireBaseDataBaseManager::CallOnInit(Callback action) {
    // Once the database is ready the action runs inside this call; before that it waits for Init,
    // in order of arrival.
    if (_isInitialize) return action();
    _onInitActions.push_back(std::move(action));
}

bool FireBaseDataBaseManager::HasConnection() const {
    return InternetAccess::HasInternetAccess() && _root;
}

bool FireBaseDataBaseManager::CanCall() const {
    return HasConnection();
}

void FireBaseDataBaseManager::LogOutcome(const std::string& operation, const CloudOutcome& outcome,
                                         const std::string* value) const {
    switch (outcome.state) {
        case CloudOutcome::State::Canceled: return DebugLogUtil.LogWarning(operation + "\nState: IsCanceled");
        case CloudOutcome::State::Faulted:
            return DebugLogUtil.LogWarning(Format("{0}\nState: IsFaulted\nException: {1}", operation, outcome.error));
        case CloudOutcome::State::Completed:
            // A value is given for writes and is logged only when they complete. Reads and
            // removals pass null, so what was read does not appear here.
            return DebugLogUtil.Log(operation + "\nState: IsCompleted" + (value ? "\nValue: " + *value : ""));
    }
}

ICloudDatabase::Done FireBaseDataBaseManager::WriteAnswer(std::string operation, std::string value,
                                                          Fn<void(bool)> callback) {
    // Everything is captured by value, because the answer may come after the caller's strings are
    // gone.
    return Bind([this, operation, value, callback](const CloudOutcome& outcome) {
        LogOutcome(operation, outcome, &value);
        callback(outcome.IsCompleted());
    });
}

ICloudDatabase::Read FireBaseDataBaseManager::ReadAnswer(std::string operation, Fn<void(const Snapshot&)> callback) {
    return Bind([this, operation, callback](const CloudOutcome& outcome, const Snapshot& snapshot) {
        LogOutcome(operation, outcome, nullptr);
        // A cancelled or failed read looks to the caller just like one refused for lack of a
        // connection: no snapshot. The log tells them apart.
        callback(outcome.IsCompleted() ? snapshot : std::nullopt);
    });
}

void FireBaseDataBaseManager::SetValueAsync(const std::string& path, const std::string& value,
                                            Fn<void(bool)> callback) {
    if (!CanCall()) return callback(false);
    _root->SetText(path, value, WriteAnswer("SetValueAsync\nPath: " + path, value, callback));
}

void FireBaseDataBaseManager::SetRawJsonValueAsync(const std::string& path, const std::string& json,
                                                   Fn<void(bool)> callback) {
    if (!CanCall()) return callback(false);
    _root->SetJson(path, json, WriteAnswer("SetRawJsonValueAsync\nPath: " + path, json, callback));
}

void FireBaseDataBaseManager::GetValueAsync(const std::string& path, Fn<void(const Snapshot&)> callback) {
    if (!CanCall()) return callback(std::nullopt);
    _root->Get(path, ReadAnswer("GetValueAsync\nPath: " + path, callback));
}

void FireBaseDataBaseManager::GetValueAsyncOrderByChild(const std::string& path, const std::string& orderKey,
                                                        Fn<void(const Snapshot&)> callback) {
    if (!CanCall()) return callback(std::nullopt);
    _root->GetOrderedByChild(
        path, orderKey,
        ReadAnswer(Format("GetValueAsyncOrderByChild\nOrderKey: {0}\nPath: {1}", orderKey, path), callback));
}

void FireBaseDataBaseManager::RemoveValueAsync(const std::string& path, Fn<void(bool)> callback) {
    if (!CanCall()) return callback(false);
    // Has its own answer instead of WriteAnswer, as there is no value to log.
    _root->Remove(path, Bind([this, path, callback](const CloudOutcome& outcome) {
                      LogOutcome("RemoveValueAsync\nPath: " + path, outcome, nullptr);
                      callback(outcome.IsCompleted());
                  }));
}

void FireBaseDataBaseManager::AddValueChangeAction(const std::string& path, Callback action) {
    // Only the root is needed here, not internet access. A refused action is not kept for later,
    // so callers should wait through CallOnInit.
    if (!_root) {
        DebugLogUtil.LogWarning("AddValueChangeAction\nPath: " + path + "\nState: the database is not ready");
        return;
    }
    PathListeners& entry = _listeners[path];
    // The list starts with an empty placeholder. After adding A and B it holds [empty, A, B], and
    // the same action added twice is held twice.
    if (entry.actions.empty()) entry.actions.emplace_back();
    entry.actions.push_back(std::move(action));
    // The action is in the list before listening begins, so a change reported straight away finds
    // it. Further actions on the path share this listener.
    if (!entry.listener)
        entry.listener = _root->Listen(path, Bind([this, path](const CloudSnapshot&) { BroadCastValueChange(path); }));
}

void FireBaseDataBaseManager::RemoveValueChangeAction(const std::string& path, const Callback& action) {
    const auto found = _listeners.find(path);
    if (found == _listeners.end()) return;
    PathListeners& entry = found->second;
    // Unset callbacks are skipped, so removing an unset action cannot take out the placeholder.
    // Just the first match goes; an action added twice needs two removals.
    const auto same =
        std::ranges::find_if(entry.actions, [&action](const Callback& held) { return held.IsSet() && held == action; });
    if (same != entry.actions.end()) entry.actions.erase(same);
    // From [empty, A, B], removing A leaves B and the listener stays. Removing B leaves [empty],
    // and listening stops. The entry itself remains, and the next action added to this path starts
    // a new listener.
    const bool onlyTheEmptyOneLeft =
        std::ranges::none_of(entry.actions, [](const Callback& held) { return held.IsSet(); });
    if (onlyTheEmptyOneLeft && entry.listener && _root) {
        _root->StopListening(*entry.listener);
        entry.listener.reset();
    }
}

void FireBaseDataBaseManager::BroadCastValueChange(const std::string& path) {
    // The actions learn that something under the path changed, not what: the snapshot is dropped
    // by the listener, and they have to read the value themselves. With the copy below, an action
    // removed during the round still runs in it, and one added waits for the next change.
    const auto found = _listeners.find(path);
    if (found == _listeners.end()) return;
    // A copy, so that an action may add or remove others.
    for (const Callback& action : std::vector<Callback>(found->second.actions)) Guard(action);
}

}  // namespace Tidewater
