/*
 * Sends events to the cloud analytics service with each value typed by what its text reads as.
 * Both event methods pass every parameter through ToCloudParameter, which tries a whole number,
 * then a real one, and otherwise keeps the text. The source becomes ready in the manager's init
 * callback.
 */
#include "services/analytics/sources/fire_base_analytics_manager.h"

#include <charconv>

namespace Tidewater {
namespace {

// The whole text must be a number: "12abc" stops at "a" and gives nothing. Empty text and numbers
// out of T's range give nothing too.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

// A name matches as it stands or after "bf_", so "ClientVersion" and "bf_ClientVersion" both stay
// text.
bool StaysText(std::string_view key) {
    const auto& names = FireBaseAnalyticsManager::NoNeedToParseToNumericalEventNames;
    return std::ranges::any_of(names, [key](const std::string& name) {
        return key == name || (key.starts_with("bf_") && key.substr(3) == name);
    });
}

}  // namespace

FireBaseAnalyticsManager::FireBaseAnalyticsManager(IFireBaseManager& fireBaseManager, ICloudAnalytics& service,
                                                   AnalyticsFilter filter)
    : AnalyticSourceBaseManager(std::move(filter)), _service(service) {
    fireBaseManager.CallOnInit(Bind([this] {
        SetInitialized(true);
        _service.LogEvent(std::string(ICloudAnalytics::EventAppOpen));
    }));
}

CloudAnalyticsParameter FireBaseAnalyticsManager::ToCloudParameter(const std::string& key, const std::string& text) {
    if (!StaysText(key)) {
        // Whole numbers go first because "5" would also read as a real. "5.5" fails here at the
        // point and becomes 5.5 below, as does a whole number too large for 64 bits.
        if (const auto whole = ParseWhole<int64_t>(text)) return {key, *whole};
        if (const auto real = ParseWhole<double>(text)) return {key, *real};
    }
    return {key, text};
}

void FireBaseAnalyticsManager::FireLogEventWithParameter(const std::string& name,
                                                         const AnalyticsParameters& parameters) {
    std::vector<CloudAnalyticsParameter> converted;
    converted.reserve(parameters.Entries().size());
    // Even typed values go through their text, so the number 7 and the text "7" arrive alike.
    for (const auto& [key, value] : parameters.Entries())
        converted.push_back(ToCloudParameter(key.text, value.ToString()));
    _service.LogEvent(name, converted);
}

void FireBaseAnalyticsManager::FireLogEventWithParameter(
    const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<CloudAnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [key, text] : parameters) converted.push_back(ToCloudParameter(key, text));
    _service.LogEvent(name, converted);
}

}  // namespace Tidewater
