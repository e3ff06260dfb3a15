/*
 * Converts an event's parameters into the forms the analytics services take: typed values, plain
 * texts or one JSON object. Each conversion visits the entries in order and drops none, nulls
 * included. The sources call these just before they hand an event over.
 */
#include "services/analytics/sources/service_parameters.h"

namespace Tidewater {

ServiceValue ToServiceValue(const AnalyticsValue& value) {
    return std::visit(
        [&value]<class T>(const T& held) -> ServiceValue {
            // The choice is made at compile time for each kind the value can hold. A new kind that
            // does not convert to ServiceValue fails to compile here until it gets a branch of its
            // own.
            if constexpr (std::is_same_v<T, DateTime>) {
                return value.ToString();
            } else {
                return held;
            }
        },
        value.value);
}

ServiceParameters ToServiceParameters(const AnalyticsParameters& parameters) {
    ServiceParameters converted;
    converted.reserve(parameters.Entries().size());
    for (const auto& [key, value] : parameters.Entries()) converted.emplace_back(key.text, ToServiceValue(value));
    return converted;
}

std::vector<std::pair<std::string, std::string>> ToServiceTexts(const AnalyticsParameters& parameters) {
    std::vector<std::pair<std::string, std::string>> converted;
    converted.reserve(parameters.Entries().size());
    for (const auto& [key, value] : parameters.Entries()) converted.emplace_back(key.text, value.ToString());
    return converted;
}

Json ToPlainJson(const AnalyticsParameters& parameters) {
    // Starting from an object means that empty parameters give {} and not null.
    Json object = Json::Object();
    for (const auto& [key, value] : parameters.Entries()) {
        object.Set(key.text, std::visit(
                                 [&value]<class T>(const T& held) -> Json {
                                     if constexpr (std::is_same_v<T, std::monostate>) {
                                         // A null value keeps its key, with JSON null as the
                                         // value.
                                         return Json();
                                     } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, Decimal>) {
                                         // A Decimal becomes text here, while ToServiceValue
                                         // passes it on as it is held.
                                         return value.ToString();
                                     } else {
                                         return held;
                                     }
                                 },
                                 value.value));
    }
    return object;
}

}  // namespace Tidewater
