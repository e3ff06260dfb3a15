// An event's parameters as the analytics services take them: typed values in the event's order, or texts.
#pragma once

#include "core/analytics/analytics.h"
#include "platform/hosted/analytics_service.h"

namespace Tidewater {

// Each value keeps its kind; a time becomes its text.
ServiceValue ToServiceValue(const AnalyticsValue& value);
ServiceParameters ToServiceParameters(const AnalyticsParameters& parameters);
// Every value as its text, a null value as the empty text.
std::vector<std::pair<std::string, std::string>> ToServiceTexts(const AnalyticsParameters& parameters);
// A JSON object of the values as they are; a time as its text.
Json ToPlainJson(const AnalyticsParameters& parameters);

}  // namespace Tidewater
