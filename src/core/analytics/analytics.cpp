/*
 * Holds the values and parameters of analytics events. An AnalyticsValue keeps its kind until
 * ToString turns it into text, and AnalyticsParameters is a plain list searched by key text from
 * the front. Set and Merge overwrite in place, so a key keeps its first position.
 */
#include "core/analytics/analytics.h"

#include "platform/runtime/format.h"

namespace Tidewater {

// Out of line, so that the variant is compiled once and not in every file that reports an event.
AnalyticsValue::AnalyticsValue() = default;
AnalyticsValue::AnalyticsValue(bool flag) : value(flag) {}
AnalyticsValue::AnalyticsValue(int number) : value(number) {}
AnalyticsValue::AnalyticsValue(int64_t number) : value(number) {}
// The variant has no unsigned kind; a count above the int64_t maximum would turn negative.
AnalyticsValue::AnalyticsValue(size_t number) : value(static_cast<int64_t>(number)) {}
AnalyticsValue::AnalyticsValue(float number) : value(number) {}
AnalyticsValue::AnalyticsValue(double number) : value(number) {}
AnalyticsValue::AnalyticsValue(DateTime time) : value(time) {}
AnalyticsValue::AnalyticsValue(Decimal amount) : value(amount) {}
// Without this overload a literal would pick the bool constructor, as a pointer converts to bool
// before it converts to a class. The pointer must not be null.
AnalyticsValue::AnalyticsValue(const char* text) : value(std::string(text)) {}
AnalyticsValue::AnalyticsValue(std::string_view text) : value(std::string(text)) {}
AnalyticsValue::AnalyticsValue(std::string text) : value(std::move(text)) {}
AnalyticsValue::AnalyticsValue(const AnalyticsValue&) = default;
AnalyticsValue& AnalyticsValue::operator=(const AnalyticsValue&) = default;
AnalyticsValue::~AnalyticsValue() = default;

std::string AnalyticsValue::ToString() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return held.ToInvariantText();
            } else {
                return Platform::ToString(held);
            }
        },
        value);
}

AnalyticsParameters::AnalyticsParameters() = default;
// Takes the list as given, without Set: a key listed twice keeps both entries, and Find sees the
// first.
AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) : _entries(entries) {}
AnalyticsParameters::AnalyticsParameters(const AnalyticsParameters&) = default;
AnalyticsParameters& AnalyticsParameters::operator=(const AnalyticsParameters&) = default;
AnalyticsParameters::~AnalyticsParameters() = default;

void AnalyticsParameters::Set(AnalyticsName key, AnalyticsValue value) {
    for (Entry& entry : _entries) {
        if (entry.key.text != key.text) continue;
        entry.value = value;
        return;
    }
    _entries.push_back({std::move(key), value});
}

void AnalyticsParameters::Merge(const AnalyticsParameters& other) {
    // Merging b=3, c=4 into a=1, b=2 gives a=1, b=3, c=4.
    for (const Entry& entry : other._entries) Set(entry.key, entry.value);
}

const AnalyticsValue* AnalyticsParameters::Find(const AnalyticsName& key) const {
    for (const Entry& entry : _entries) {
        // The pointer lasts only until a new key is set, since the list may then move.
        if (entry.key.text == key.text) return &entry.value;
    }
    return nullptr;
}

}  // namespace Tidewater
