// Day and night by the device's clock, which choose the music and the light of an arrival.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/clock.h"

namespace Tidewater::DayAndNightManager {

inline bool IsDay() {
    const double hour = Clock::Now().TimeOfDay().TotalHours();
    return hour >= 9 && hour <= 19;
}

}  // namespace Tidewater::DayAndNightManager
