#include "platform/hosted/analytics_service.h"

#include "platform/runtime/format.h"

namespace Platform {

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
                typed.Set("decimal", held.ToInvariantText());
            } else {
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

Json& LocalAnalyticsService::Queue() const {
    if (!_queue) {
        const Json state = LoadState();
        const Json* queue = state.Find("queued");
        _queue = queue && queue->IsArray() ? *queue : Json::Array();
    }
    return *_queue;
}

void LocalAnalyticsService::SaveQueue() const {
    Json state = LoadState();
    if (!state.IsObject()) state = Json::Object();
    state.Set("queued", Queue());
    SaveState(state);
}

size_t LocalAnalyticsService::QueuedCount() const {
    return Queue().Items().size();
}

void LocalAnalyticsService::Flush() {
    if (!CanDeliver() || Queue().Items().empty()) return;
    const Json queued = std::exchange(Queue(), Json::Array());
    for (const Json& record : queued.Items()) Journal(record.At("what").AsString(), record.At("given"));
    SaveQueue();
}

void LocalAnalyticsService::Send(std::string_view what, Json given) {
    if (CanDeliver()) {
        Flush();
        return Journal(what, std::move(given));
    }
    // A real service keeps what it could not send on the device and sends it later, in order.
    Json record = Json::Object();
    record.Set("what", what);
    record.Set("given", std::move(given));
    Queue().Append(std::move(record));
    SaveQueue();
}

}  // namespace Platform
