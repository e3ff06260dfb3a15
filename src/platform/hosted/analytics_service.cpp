/*
 * Turns parameter values into typed JSON or plain text, and delivers records to the journal or
 * keeps them until that is possible. The waiting records live twice, in _queue and in the
 * profile's queue file, and the two must change together. Send and Retry both go through Flush,
 * which empties the queue oldest first. A timer keeps trying while records remain.
 */
#include "platform/hosted/analytics_service.h"

#include "platform/runtime/format.h"
#include "platform/storage/profile.h"

namespace Platform {
namespace {

// As a device's service would, it keeps the newest records when it has waited long.
constexpr size_t kMostQueued = 600;
// Dropping many at once means that a full queue has its file rewritten once in 100 records, not at
// each one.
constexpr size_t kDroppedWhenFull = 100;
constexpr double kRetrySeconds = 10;

}  // namespace

Json TypedJson(const ServiceValue& value) {
    Json typed = Json::Object();
    std::visit(
        [&typed]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                typed = Json();
            } else if constexpr (std::is_same_v<T, bool>) {
                typed.Set("bool", held);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                typed.Set("int32", held);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                typed.Set("int64", held);
            } else if constexpr (std::is_same_v<T, float>) {
                typed.Set("float", held);
            } else if constexpr (std::is_same_v<T, double>) {
                typed.Set("double", held);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                // Kept as text, so that 4.99 does not pass through a binary double.
                typed.Set("decimal", held.ToInvariantText());
            } else {
                // Only std::string is left for this branch; a new alternative in ServiceValue
                // would land here too unless it gets its own.
                typed.Set("text", held);
            }
        },
        value);
    return typed;
}

Json TypedJson(const ServiceParameters& parameters) {
    Json object = Json::Object();
    for (const auto& [key, value] : parameters) object.Set(key, TypedJson(value));
    return object;
}

// Drops the type, unlike TypedJson: the number 3 and the text "3" both come out as "3".
std::string ServiceText(const ServiceValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return held.ToInvariantText();
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                return ToString(held);
            }
        },
        value);
}

bool LocalAnalyticsService::CanDeliver() const {
    return GetMode() != Mode::Stalled && GetMode() != Mode::Failing && !IsOffline();
}

std::string LocalAnalyticsService::QueueFile() const {
    return Format("hosted/{0}-queued.jsonl", Name());
}

// Loads the file once; a missing file gives an empty queue. Empty lines are skipped because each
// record ends in a newline, which leaves an empty piece after the last.
std::vector<Json>& LocalAnalyticsService::Queue() const {
    if (!_queue) {
        _queue.emplace();
        for (const std::string& line : Split(ProfileFiles::Read(QueueFile()).value_or(""), '\n')) {
            try {
                if (!line.empty()) _queue->push_back(Json::Parse(line));
            } catch (const JsonError&) {
                // A line cut short when the game died is lost; the rest stay.
            }
        }
    }
    return *_queue;
}

size_t LocalAnalyticsService::QueuedCount() const {
    return Queue().size();
}

void LocalAnalyticsService::Flush() {
    if (!CanDeliver() || Queue().empty()) return;
    for (const Json& record : std::exchange(Queue(), {})) Journal(record.At("what").AsString(), record.At("given"));
    // Deleted only after the records are journalled: if the game dies midway, they are still in
    // the file for the next run.
    ProfileFiles::Delete(QueueFile());
}

void LocalAnalyticsService::Send(std::string_view what, Json given) {
    if (CanDeliver()) {
        // What waited goes first, so the new record does not overtake older ones.
        Flush();
        return Journal(what, std::move(given));
    }
    // A real service keeps what it could not send on the device and sends it later, in order.
    Json record = Json::Object();
    record.Set("what", what);
    record.Set("given", std::move(given));
    // Must come before the append below: a first read after it would find the new record in the
    // file, and push_back would then add it a second time.
    std::vector<Json>& queue = Queue();
    // At 600 records the oldest 100 go, 500 are written back, and the new one makes 501. The
    // rewrite is needed because appending cannot remove lines.
    if (queue.size() >= kMostQueued) {
        queue.erase(queue.begin(), queue.begin() + kDroppedWhenFull);
        std::string kept;
        for (const Json& old : queue) kept += old.Dump() + "\n";
        ProfileFiles::Write(QueueFile(), kept);
    }
    ProfileFiles::Append(QueueFile(), record.Dump() + "\n");
    queue.push_back(std::move(record));
    // One timer serves the whole queue, so further records do not start their own.
    if (!_retry.IsPending()) _retry = Schedule::AfterRealtime(kRetrySeconds, Bind(&LocalAnalyticsService::Retry));
}

// Flush does nothing while the service is out of reach, so a queue that is still filled means
// another try; once it is empty the timer stops.
void LocalAnalyticsService::Retry() {
    Flush();
    if (!Queue().empty()) _retry = Schedule::AfterRealtime(kRetrySeconds, Bind(&LocalAnalyticsService::Retry));
}

}  // namespace Platform
