// Fetches remote values and applies them. It decides when a fetch may start; start-up and every change of location
// decide when to fetch and when to apply.
#pragma once

#include "config/remote/remote_config_data_manager.h"
#include "core/commands/command.h"
#include "core/common_manager.h"
#include "platform/hosted/remote_config_service.h"

namespace Tidewater {

// Where a fetch learns about the player. One that is unset, or whose owner is gone, counts as knowing nothing.
struct RemoteConfigAttributeSources {
    Fn<bool()> hasAnyPayment;
    Fn<Json()> userProperties;
};

class IRemoteConfigManager {
public:
    virtual ~IRemoteConfigManager() = default;

    virtual AsyncResult<bool> Initialize() = 0;
    // Ends at once unless the manager is ready, no fetch is running, and the last began a minute ago or this is forced.
    virtual AsyncTask TryFetchDataAsync(bool isForce = false) = 0;
    // Raised when a fetch has made values pending, and when they have been applied.
    virtual const ISignal<>& OnDataUpdate() const = 0;
    virtual const ISignal<>& OnDataCheck() const = 0;
    virtual const IRemoteConfigData& Data() const = 0;
    virtual const IRemoteConfigDataBaseManager& DataManager() const = 0;
    virtual void Setup(RemoteConfigAttributeSources sources) = 0;
    virtual void AddUpdateIgnoreItem(RemoteConfigDataKey key) = 0;
    virtual void AddUpdateIgnoreItem(RemoteConfigDataCustomKey key) = 0;
    // The command that applies the pending values.
    virtual CommandPtr CheckUpdate() = 0;
};

// The rules that hold for any service.
class RemoteConfigBaseManager : public CommonManager, public IRemoteConfigManager {
public:
    AsyncResult<bool> Initialize() override = 0;
    AsyncTask TryFetchDataAsync(bool isForce = false) override;
    const ISignal<>& OnDataUpdate() const override { return _onDataUpdate; }
    const ISignal<>& OnDataCheck() const override { return _onDataCheck; }
    const IRemoteConfigData& Data() const override { return _dataManager->Data(); }
    const IRemoteConfigDataBaseManager& DataManager() const override { return *_dataManager; }
    void Setup(RemoteConfigAttributeSources sources) override { _sources = std::move(sources); }
    void AddUpdateIgnoreItem(RemoteConfigDataKey key) override;
    void AddUpdateIgnoreItem(RemoteConfigDataCustomKey key) override;
    CommandPtr CheckUpdate() override;
    void Dispose() override {}

    bool IsFetchDataOnProcess() const { return _isFetchDataOnProcess; }

protected:
    RemoteConfigBaseManager(std::string_view className, std::unique_ptr<RemoteConfigDataManager> dataManager);

    virtual AsyncTask FetchDataAsync() = 0;
    void UpdateData(const FetchedConfig& fetched);
    const RemoteConfigAttributeSources& Sources() const { return _sources; }

private:
    // What the fetches feed.
    IRemoteConfigDataManager& ValueStore() const { return *_dataManager; }

    std::unique_ptr<RemoteConfigDataManager> _dataManager;
    RemoteConfigAttributeSources _sources;
    Signal<> _onDataUpdate;
    Signal<> _onDataCheck;
    // On the monotonic clock.
    std::optional<double> _lastFetchStart;
    bool _isFetchDataOnProcess = false;
};

class PlatformRemoteConfigManager : public RemoteConfigBaseManager {
public:
    PlatformRemoteConfigManager(IRemoteConfigService& service, std::unique_ptr<RemoteConfigDataManager> dataManager,
                                std::string_view className = "PlatformRemoteConfigManager");

    AsyncResult<bool> Initialize() override;
    void Dispose() override;

protected:
    virtual AsyncTask FetchConfigs();
    AsyncTask Fetch(Json appAttributes, Json filterAttributes);

private:
    AsyncTask FetchDataAsync() override;
    void ApplyRemoteSettings(ConfigOrigin origin);

    IRemoteConfigService& _service;
};

// The game's manager: it has the game's defaults, and tells the service the app version and whether the player has
// paid.
class CustomRemoteConfigManager final : public PlatformRemoteConfigManager {
public:
    explicit CustomRemoteConfigManager(IRemoteConfigService& service);

private:
    AsyncTask FetchConfigs() override;
};

}  // namespace Tidewater
