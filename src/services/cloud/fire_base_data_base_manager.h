// The game's side of the cloud database. It never throws at its callers: offline, before the back end is ready, and
// after a cancelled or failed call it answers false, or no snapshot, and says why in the log. A read that finds
// nothing is a snapshot too, one that does not exist. Nothing is queued or tried again.
#pragma once

#include <map>
#include <optional>

#include "platform/hosted/cloud_database.h"
#include "services/cloud/fire_base_manager.h"

namespace Tidewater {

using Snapshot = std::optional<CloudSnapshot>;

class IFireBaseDataBaseManager {
public:
    virtual ~IFireBaseDataBaseManager() = default;

    virtual bool IsInitialize() const = 0;
    virtual void CallOnInit(Callback action) = 0;
    // Reachable, and started.
    virtual bool HasConnection() const = 0;
    // From then on the action runs each time the value at the path changes, and once soon after it is first added.
    virtual void AddValueChangeAction(const std::string& path, Callback action) = 0;
    // Matches a bind of the same method to the same object.
    virtual void RemoveValueChangeAction(const std::string& path, const Callback& action) = 0;
    virtual void SetValueAsync(const std::string& path, const std::string& value, Fn<void(bool)> callback = {}) = 0;
    virtual void SetRawJsonValueAsync(const std::string& path, const std::string& json,
                                      Fn<void(bool)> callback = {}) = 0;
    virtual void GetValueAsync(const std::string& path, Fn<void(const Snapshot&)> callback) = 0;
    virtual void GetValueAsyncOrderByChild(const std::string& path, const std::string& orderKey,
                                           Fn<void(const Snapshot&)> callback) = 0;
    virtual void RemoveValueAsync(const std::string& path, Fn<void(bool)> callback = {}) = 0;
};

class FireBaseDataBaseManager final : public Object, public IFireBaseDataBaseManager {
public:
    // Starts itself when the back end is ready.
    FireBaseDataBaseManager(IFireBaseManager& fireBase, ICloudDatabase& database);
    ~FireBaseDataBaseManager() override;

    bool IsInitialize() const override { return _isInitialize; }
    void CallOnInit(Callback action) override;
    bool HasConnection() const override;
    void AddValueChangeAction(const std::string& path, Callback action) override;
    void RemoveValueChangeAction(const std::string& path, const Callback& action) override;
    void SetValueAsync(const std::string& path, const std::string& value, Fn<void(bool)> callback = {}) override;
    void SetRawJsonValueAsync(const std::string& path, const std::string& json, Fn<void(bool)> callback = {}) override;
    void GetValueAsync(const std::string& path, Fn<void(const Snapshot&)> callback) override;
    void GetValueAsyncOrderByChild(const std::string& path, const std::string& orderKey,
                                   Fn<void(const Snapshot&)> callback) override;
    void RemoveValueAsync(const std::string& path, Fn<void(bool)> callback = {}) override;

private:
    struct PathListeners {
        std::vector<Callback> actions;
        std::optional<ICloudDatabase::ListenerId> listener;
    };

    void Init();
    // Whether the call may go to the database at all.
    bool CanCall() const;
    void LogOutcome(const std::string& operation, const CloudOutcome& outcome, const std::string* value) const;
    ICloudDatabase::Done WriteAnswer(std::string operation, std::string value, Fn<void(bool)> callback);
    ICloudDatabase::Read ReadAnswer(std::string operation, Fn<void(const Snapshot&)> callback);
    void BroadCastValueChange(const std::string& path);

    ICloudDatabase& _database;
    // None until the back end is ready.
    ICloudDatabase* _root = nullptr;
    bool _isInitialize = false;
    std::vector<Callback> _onInitActions;
    std::map<std::string, PathListeners> _listeners;
    ConsoleOutDebugLogUtil DebugLogUtil{"FireBaseDataBaseManager"};
};

}  // namespace Tidewater
