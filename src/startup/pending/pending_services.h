// Until the online services are built: each starts at once and does nothing, and analytics has no back end.
#pragma once

#include "core/commands/flow.h"
#include "services/analytics/analytics_manager.h"
#include "services/online_services.h"

namespace Tidewater {

class PendingOnlineService final : public AppsFlyerBaseManager {
public:
    PendingOnlineService() : AppsFlyerBaseManager("PendingOnlineService") {}
    AsyncResult<bool> Initialize() override { return FinishedWith(false); }
    const IUpdatingValue<Json>& ConversionData() const override { return _never; }

private:
    UpdatingValue<Json> _never;
};

class PendingCurrencyConverterManager final : public ICurrencyConverterManager {
public:
    AsyncTask TryUpdateServerData() override { return AsyncTask::Finished(); }
};

// No back end is built yet, so events reach only those who listen in the game.
inline std::unique_ptr<AnalyticSourceBaseManager> MakeAnalyticsSource(const AnalyticsFilter&) {
    return nullptr;
}

}  // namespace Tidewater
