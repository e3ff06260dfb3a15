/*
 * Connects the live configuration to two experiment duties: holding the sheet scenario steady and
 * reporting values to analytics.
 */
#include "config/remote/remote_config_experiments.h"

#include "config/remote/remote_config_manager.h"
#include "core/analytics/analytics.h"

namespace Tidewater {

RemoteConfigCustomIgnoreKeysManager::RemoteConfigCustomIgnoreKeysManager(IRemoteConfigManager& remoteConfigManager,
                                                                         const IUpdatingValue<int>& completedDays)
    : _remoteConfigManager(remoteConfigManager), _completedDays(completedDays) {
    _completedDays.Subscribe(Bind(&RemoteConfigCustomIgnoreKeysManager::Check));
    // Covers a player who already has a finished day at start-up, with no need to wait for the
    // count to change.
    Check();
}

void RemoteConfigCustomIgnoreKeysManager::Check() {
    // With 0 days a fetch may still change the scenario; from 1 on it may not. Repeated calls add
    // nothing, as the store skips a key it already ignores.
    if (_completedDays.Value() >= 1)
        _remoteConfigManager.AddUpdateIgnoreItem(RemoteConfigDataKey::GoogleSheetAbScenario);
}

RemoteConfigDataAnalyticsManager::RemoteConfigDataAnalyticsManager(IAnalyticsManager& analytics,
                                                                   const IRemoteConfigData& remoteConfigData) {
    using enum RemoteConfigDataAnalyticsUtil::EventAnalyticsText;
    using enum RemoteConfigDataAnalyticsUtil::ParameterAnalyticsText;
    for (const RemoteConfigDataItem& item : remoteConfigData.RemoteConfigDataItems()) {
        // One event goes out per item, with the raw text; values applied later in the run are not
        // reported here.
        analytics.LogAppEvent(Experiment, {{ExpKey, item.Key}, {ExpValue, item.Value}});
    }
}

}  // namespace Tidewater
