// What the analytics services have in common: typed parameter values, and a stand-in base that delivers each record
// while the service can be reached and keeps it, in the profile, until it can. Every delivered record is a line of
// the service's journal, hosted/<name>.jsonl, with its values typed so that 3, 3.0 and "3" stay apart:
//
//     {"frame":12,"what":"event","given":{"name":"bf_LoadingStarted","parameters":{"bf_Step":{"int32":2}}}}
#pragma once

#include <optional>
#include <variant>

#include "platform/hosted/money.h"
#include "platform/hosted/stand_in.h"
#include "platform/runtime/scheduler.h"

namespace Platform {

using ServiceValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, Decimal, std::string>;

// In the order given; a service sees the keys so.
using ServiceParameters = std::vector<std::pair<std::string, ServiceValue>>;

// {"int32":3}, {"float":2.5}, {"text":"abc"}, {"decimal":"4.99"}; null for none.
Json TypedJson(const ServiceValue& value);
// An object of TypedJson values, in order.
Json TypedJson(const ServiceParameters& parameters);
// Invariant text: "3", "2.5", "4.99", "True"; the empty text for none.
std::string ServiceText(const ServiceValue& value);

class LocalAnalyticsService : public StandIn {
public:
    // Delivers what waits; a service's own "upload now" and "flush" come here.
    void Flush();
    // Records waiting for the service to be reachable.
    size_t QueuedCount() const;

protected:
    explicit LocalAnalyticsService(std::string name) : StandIn(std::move(name)) {}

    // Journals the record now when the service can be reached and works, else keeps it in hosted/<name>-queued.jsonl
    // for a later Flush or Send, or the next try, every 10 seconds: at most 600, the oldest 100 going when it is full.
    void Send(std::string_view what, Json given);
    bool CanDeliver() const;

private:
    std::string QueueFile() const;
    void Retry();
    std::vector<Json>& Queue() const;

    // Read from the profile when first needed.
    mutable std::optional<std::vector<Json>> _queue;
    WaitHandle _retry;
};

}  // namespace Platform
