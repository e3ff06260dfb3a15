// The board's own analytics event.
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class IAnalyticsManager;
struct MergeCoreGameSettingsData;

namespace MergeCoreAnalyticsUtil {

inline constexpr const char* Key = "MergeCore";
NAMED_ENUM(EventAnalyticsText, MergeCoreAction ENUM_TEXT("MergeCoreAction"))
NAMED_ENUM(ParameterAnalyticsText, MergeCoreGameName ENUM_TEXT("MergeCoreGameName"),
           MergeCoreActionName ENUM_TEXT("MergeCoreActionName"))

inline const auto& AllEvents() {
    // The list comes from the enum itself, so a new enumerator needs no change here.
    return EnumValues<EventAnalyticsText>();
}

}  // namespace MergeCoreAnalyticsUtil

// Holds only references, so the analytics manager and the settings must outlive it.
class MergeCoreAnalyticsManager final {
public:
    MergeCoreAnalyticsManager(IAnalyticsManager& analyticsManager, const MergeCoreGameSettingsData& settings)
        : _analyticsManager(analyticsManager), _settings(settings) {}

    // The reason is sent as the action name just as it is passed, so changing a caller's text
    // changes what is reported. The game name is read from the settings at each call.
    void SedAnalytics(const std::string& reason) const;

private:
    IAnalyticsManager& _analyticsManager;
    const MergeCoreGameSettingsData& _settings;
};

}  // namespace Tidewater
