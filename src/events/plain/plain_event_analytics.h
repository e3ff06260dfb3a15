// The names under which the plain event is reported: each event goes once to Standard and once to Amplitude.
#pragma once

#include <string>
#include <vector>

#include "core/analytics/analytics.h"
#include "platform/runtime/enum.h"
#include "services/attribution/apps_flyer_manager.h"

namespace Tidewater {

// clang-format off
namespace PlainEventAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText,
    State ENUM_TEXT("plain event state"),
    Progress ENUM_TEXT("plain event progress"),
    Task ENUM_TEXT("plain event task"))

NAMED_ENUM(EventStatusAnalyticsText,
    Start ENUM_TEXT("started"),
    Complete ENUM_TEXT("completed"))

NAMED_ENUM(ParameterAnalyticsText,
    Title ENUM_TEXT("pe title"),
    Status ENUM_TEXT("pe status"),
    TaskId ENUM_TEXT("pe completed task id"),
    Loop ENUM_TEXT("pe task loop"),
    Level ENUM_TEXT("pe progress level"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }

// The event's own parameters, and then the attribution service's.
inline std::vector<std::string> AllParams() {
    std::vector<std::string> names;
    for (const ParameterAnalyticsText name : EnumValues<ParameterAnalyticsText>()) names.push_back(EnumText(name));
    for (const AppsFlyerParamsName name : AppsFlyerManager::AllAppsFlyerParamsName()) names.push_back(EnumName(name));
    return names;
}

inline void Send(IAnalyticsManager& analytics, EventAnalyticsText name, const AnalyticsParameters& parameters) {
    for (const AnalyticsSource source : {AnalyticsSource::Standard, AnalyticsSource::Amplitude}) {
        analytics.LogAppEvent(name, parameters, {.source = source});
    }
}

}  // namespace PlainEventAnalyticsUtil
// clang-format on

}  // namespace Tidewater
