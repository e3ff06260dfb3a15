// The store of remote values. They move in three stages: the defaults or the saved copy; pending, after a fetch; and
// live, once CheckUpdate has applied them.
#pragma once

#include "config/remote/remote_config_defaults.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

BOOST_DESCRIBE_STRUCT(RemoteConfigDataItem, (), (Value, Key, DataType))

struct RemoteConfigDataSaveFormat {
    std::vector<RemoteConfigDataItem> RemoteConfigDataItems;
    std::vector<std::string> UpdateIgnoreKeys;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigDataSaveFormat, (), (RemoteConfigDataItems, UpdateIgnoreKeys))

// Lookups into a configuration that has just been fetched.
struct FetchedConfig {
    Fn<bool(const std::string& key)> hasKey;
    Fn<std::string(DataType type, const std::string& key)> getValue;
};

class RemoteConfigData final : public IRemoteConfigData {
public:
    RemoteConfigData() = default;
    explicit RemoteConfigData(const RemoteConfigDataSaveFormat& saved);
    RemoteConfigDataSaveFormat ToSaveFormat() const { return {_items, _updateIgnoreKeys}; }

    bool IsQaModeActive() const override { return _isQaModeActive; }
    const std::vector<RemoteConfigDataItem>& RemoteConfigDataItems() const override { return _items; }
    const ISignal<>& OnDataChanged() const override { return _onDataChanged; }
    const std::vector<std::string>& UpdateIgnoreKeys() const { return _updateIgnoreKeys; }

    // The defaults decide which keys exist; a saved value beats its default.
    void Init(std::vector<RemoteConfigDataItem> defaults);
    void UpdateData(const FetchedConfig& fetched);
    void CheckUpdate();
    void AddUpdateIgnoreKey(const std::string& key);

private:
    bool IsIgnored(const std::string& key) const;

    std::vector<RemoteConfigDataItem> _items;
    std::vector<RemoteConfigDataItem> _pending;
    std::vector<std::string> _updateIgnoreKeys;
    bool _isQaModeActive = false;
    Signal<> _onDataChanged;
};

class IRemoteConfigDataBaseManager {
public:
    virtual ~IRemoteConfigDataBaseManager() = default;
    virtual const IRemoteConfigData& Data() const = 0;
    // Raised after every apply.
    virtual const ISignal<>& OnProcessData() const = 0;
};

// The same store as the sources of remote values feed it: what a fetch brought waits until it is applied.
class IRemoteConfigDataManager {
public:
    virtual ~IRemoteConfigDataManager() = default;
    virtual void UpdateData(const FetchedConfig& fetched) = 0;
    virtual void CheckUpdate() = 0;
    virtual void AddUpdateIgnoreItem(const std::string& key) = 0;
};

class RemoteConfigDataManager final : public MainDataManager<RemoteConfigData, RemoteConfigDataSaveFormat>,
                                      public IRemoteConfigDataBaseManager,
                                      public IRemoteConfigDataManager {
public:
    explicit RemoteConfigDataManager(const RemoteConfigDataItems& defaults = RemoteConfigCustomDataItems());

    const RemoteConfigData& Data() const override { return LocalData(); }
    const ISignal<>& OnProcessData() const override { return _onProcessData; }

    void UpdateData(const FetchedConfig& fetched) override { LocalData().UpdateData(fetched); }
    void CheckUpdate() override;
    // From now on no fetch changes the parameter of this name, in this run or a later one.
    void AddUpdateIgnoreItem(const std::string& key) override;

private:
    Signal<> _onProcessData;
};

}  // namespace Tidewater
