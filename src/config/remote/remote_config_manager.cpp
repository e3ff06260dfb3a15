/*
 * Fetches remote configuration through the platform service and hands it to the value store.
 * TryFetchDataAsync guards the request, and FetchDataAsync sends it with the user id and
 * attributes. The answer comes back on two paths: the request's callback settles the task, while
 * the service's OnFetchCompleted signal leads to ApplyRemoteSettings and UpdateData. Fetched
 * values are then only pending; the command from CheckUpdate makes them live.
 */
#include "config/remote/remote_config_manager.h"

#include <limits>

#include "core/commands/flow.h"
#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/scheduler.h"

namespace Tidewater {
namespace {

constexpr double kMinSecondsBetweenFetches = 60;
constexpr double kInitializeSeconds = 0.001;
constexpr double kSettleSeconds = 0.1;

struct AppAttributes {
    int level = 0;
    int score = 0;
    std::string appVersion;
};
// A field missing from this list is not described, so code that walks the described members does
// not see it.
BOOST_DESCRIBE_STRUCT(AppAttributes, (), (level, score, appVersion))

struct FilterAttributes {
    std::vector<std::string> key, type, schemaId;
};
BOOST_DESCRIBE_STRUCT(FilterAttributes, (), (key, type, schemaId))

struct AppCustomAttributes {
    std::string AppVersion;
};
BOOST_DESCRIBE_STRUCT(AppCustomAttributes, (), (AppVersion))

struct FilterCustomAttributes {
    std::vector<std::string> Key, Type, SchemaId;
};
BOOST_DESCRIBE_STRUCT(FilterCustomAttributes, (), (Key, Type, SchemaId))

}  // namespace

RemoteConfigBaseManager::RemoteConfigBaseManager(std::string_view className,
                                                 std::unique_ptr<RemoteConfigDataManager> dataManager)
    : CommonManager(className), _dataManager(std::move(dataManager)) {}

// A refused call returns a finished task, which by itself does not tell the caller that nothing
// was fetched. Force lifts only the time limit: 45 seconds after the last start a plain call is
// refused and a forced one goes ahead, but neither runs before initialization or beside another
// fetch.
AsyncTask RemoteConfigBaseManager::TryFetchDataAsync(bool isForce) {
    // Infinity lets the first fetch pass the time limit.
    const double passed =
        _lastFetchStart ? Clock::Monotonic() - *_lastFetchStart : std::numeric_limits<double>::infinity();
    if (!IsInitialize() || !(isForce || passed >= kMinSecondsBetweenFetches) || _isFetchDataOnProcess) {
        DebugLogUtil.Log(
            Format("IsValidForFetchData\nIsInitialize: {0}\nisForce: {1}\nPassed seconds since last update: {2}\n"
                   "IsFetchDataOnProcess: {3}",
                   IsInitialize(), isForce, passed, _isFetchDataOnProcess));
        return AsyncTask::Finished();
    }
    // Time counts from the start of an accepted fetch, so a failed one also holds back the next
    // plain call.
    _lastFetchStart = Clock::Monotonic();
    _isFetchDataOnProcess = true;
    AsyncTask fetch;
    // Attached before the fetch begins, so the flag is cleared on success, on failure and when
    // FetchDataAsync throws. Left set, it would block every later fetch, forced ones too.
    fetch.Then(Bind([this] { _isFetchDataOnProcess = false; }));
    try {
        fetch.Follow(FetchDataAsync());
    } catch (const std::exception& error) {
        // An exception thrown while starting becomes a failed task, so callers have one place to
        // look for errors.
        fetch.Fail(error.what());
    }
    return fetch;
}

void RemoteConfigBaseManager::UpdateData(const FetchedConfig& fetched) {
    ValueStore().UpdateData(fetched);
    _onDataUpdate.Invoke();
}

void RemoteConfigBaseManager::AddUpdateIgnoreItem(RemoteConfigDataKey key) {
    ValueStore().AddUpdateIgnoreItem(EnumText(key));
}

void RemoteConfigBaseManager::AddUpdateIgnoreItem(RemoteConfigDataCustomKey key) {
    ValueStore().AddUpdateIgnoreItem(EnumText(key));
}

// Nothing is applied until the returned command runs. It then updates and saves the store before
// raising its own signal, so listeners read the new values.
CommandPtr RemoteConfigBaseManager::CheckUpdate() {
    return Action(Bind([this] {
        ValueStore().CheckUpdate();
        _onDataCheck.Invoke();
    }));
}

PlatformRemoteConfigManager::PlatformRemoteConfigManager(IRemoteConfigService& service,
                                                         std::unique_ptr<RemoteConfigDataManager> dataManager,
                                                         std::string_view className)
    : RemoteConfigBaseManager(className, std::move(dataManager)), _service(service) {
    _service.OnFetchCompleted().Subscribe(Bind(&PlatformRemoteConfigManager::ApplyRemoteSettings));
}

void PlatformRemoteConfigManager::Dispose() {
    _service.OnFetchCompleted().UnsubscribeAll(*this);
}

AsyncResult<bool> PlatformRemoteConfigManager::Initialize() {
    // A call after initialization gives false at once; the call that brings it about gives true a
    // moment later.
    if (IsInitialize()) return FinishedWith(false);
    const AsyncResult<bool> task;
    Schedule::AfterRealtime(kInitializeSeconds, Bind([this, task] {
                                CompleteInitialize();
                                task.Finish(true);
                            }));
    return task;
}

AsyncTask PlatformRemoteConfigManager::FetchDataAsync() {
    // The id is set before the request goes out, so that the request is made for this user.
    _service.SetCustomUserId(Device::UniqueIdentifier());
    return FetchConfigs();
}

AsyncTask PlatformRemoteConfigManager::FetchConfigs() {
    DebugLogUtil.Log("FetchConfigs");
    const AsyncTask settled;
    // These attributes are sent with their initial values: level and score 0, an empty version and
    // empty filter lists.
    const AsyncTask fetch = Fetch(ToJson(AppAttributes()), ToJson(FilterAttributes()));
    fetch.Then(Bind([settled, fetch] {
        if (fetch.IsFaulted()) return settled.Fail(fetch.Error());
        // Success is passed on 0.1 seconds late, so values that the signal delivers within that
        // time are pending before the caller continues. A failure is passed on at once.
        Schedule::AfterRealtime(kSettleSeconds, settled.Finisher());
    }));
    return settled;
}

AsyncTask PlatformRemoteConfigManager::Fetch(Json appAttributes, Json filterAttributes) {
    const AsyncTask task;
    // An empty error text means success.
    _service.FetchConfigs({Sources().userProperties(), std::move(appAttributes), std::move(filterAttributes)},
                          Bind([task](const std::string& error) { error.empty() ? task.Finish() : task.Fail(error); }));
    return task;
}

// Only the Remote origin changes the pending values; Default and Cached are just logged.
void PlatformRemoteConfigManager::ApplyRemoteSettings(ConfigOrigin origin) {
    DebugLogUtil.Log("ApplyRemoteSettings: " + EnumName(origin));
    switch (origin) {
        case ConfigOrigin::Default: return DebugLogUtil.Log("No settings loaded this session; using default values.");
        case ConfigOrigin::Cached:
            return DebugLogUtil.Log("No settings loaded this session; using cached values from a previous session.");
        case ConfigOrigin::Remote:
            DebugLogUtil.Log("New settings loaded this session; update values accordingly.");
            return UpdateData({
                .hasKey = Bind([this](const std::string& key) { return _service.HasKey(key); }),
                .getValue = Bind([this](DataType type, const std::string& key) {
                    // A missing key gives "{}" or an empty text. UpdateData relies on this, as it
                    // reads every item for its log without asking hasKey first.
                    return type == DataType::JsonDataType ? _service.GetJson(key, "{}") : _service.GetString(key, "");
                }),
            });
    }
    // Reached only by a value outside the three named origins.
    throw std::out_of_range("origin");
}

CustomRemoteConfigManager::CustomRemoteConfigManager(IRemoteConfigService& service)
    : PlatformRemoteConfigManager(service, std::make_unique<RemoteConfigDataManager>(), "CustomRemoteConfigManager") {}

// Sends the real app version, and finishes with the service's callback, without the 0.1-second
// pause.
AsyncTask CustomRemoteConfigManager::FetchConfigs() {
    const AppCustomAttributes app{Device::AppVersion()};
    DebugLogUtil.Log("AppCustomAttributes->" + ToJsonText(app));
    FilterCustomAttributes filter;
    // Without a payment the Key filter stays an empty list.
    if (Sources().hasAnyPayment()) filter.Key = {"HasAnyPayment"};
    DebugLogUtil.Log("FilterCustomAttributes->" + ToJsonText(filter));
    return Fetch(ToJson(app), ToJson(filter));
}

}  // namespace Tidewater
