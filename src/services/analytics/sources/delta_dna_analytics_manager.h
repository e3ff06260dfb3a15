// The DeltaDNA back end. Events wait in a queue that a timer drains one a round, so that a burst of them spreads over
// frames; purchases are recorded at once.
#pragma once

#include <deque>

#include "core/commands/timed.h"
#include "services/analytics/analytics_source.h"
#include "services/analytics/sources/delta_dna_manager.h"

namespace Tidewater {

class DeltaDNAAnalyticsManager final : public AnalyticSourceBaseManager {
public:
    DeltaDNAAnalyticsManager(IDeltaDNAManager& manager, IDeltaDNA& service, AnalyticsFilter filter);

    AnalyticsSource Kind() const override { return AnalyticsSource::DeltaDNA; }
    // Stops the timer; what is queued is dropped.
    void Dispose() override;

    size_t QueuedCount() const { return _eventsQueue.size(); }

protected:
    bool IsStandardNamingNeeded() const override { return true; }
    void FireTrackPurchase(const CustomTransactionData& transaction, const TransactionRewardData* reward) override;
    void FireLogEventWithParameter(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    void FireLogFromQueue();

    IDeltaDNA& _service;
    std::deque<std::pair<std::string, AnalyticsParameters>> _eventsQueue;
    std::shared_ptr<TimerCommand> _timerCommand;
};

}  // namespace Tidewater
