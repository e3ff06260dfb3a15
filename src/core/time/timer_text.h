// Time spans as the short texts that views show: "1d 03h", "2h 05m", "45s", "01:02:03".
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(TimerTypes, Full, All, Single)
NAMED_ENUM(TimerStepTypes, Seconds, Minutes, Hours, Days)
// Auto pads every unit but the first.
NAMED_ENUM(TimerFormatTypes, One ENUM_TEXT("{0:0}"), Two ENUM_TEXT("{0:00}"), Auto ENUM_TEXT("{0:00}"))

namespace TimerUtil {

const std::vector<TimerStepTypes>& All();

// The two highest units. Empty under one second.
std::string GetTimerText(TimeSpan span);
// Without `showAll`, leading units at zero are left out.
std::string GetTimerText(TimeSpan span, std::vector<TimerStepTypes> units,
                         TimerFormatTypes format = TimerFormatTypes::Two, std::string_view separator = ":",
                         bool showAll = true, bool symbols = false);
std::string GetTimerText(TimeSpan span, TimerTypes timerType, TimerFormatTypes format = TimerFormatTypes::Two,
                         std::string_view separator = ":", bool symbols = false);

std::vector<TimerStepTypes> GetHigherTimerSteps(TimeSpan span);
int GetDuration(TimeSpan span, TimerStepTypes unit);
std::string GetSymbol(TimerStepTypes unit, bool symbols);
std::string GetStringText(TimeSpan span, TimerStepTypes unit, TimerFormatTypes format, bool symbols);
std::string GetCombinedTimeText(const std::vector<std::string>& texts, std::string_view separator);

}  // namespace TimerUtil
}  // namespace Tidewater
