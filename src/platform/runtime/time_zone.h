// The device's time zone, summer time included: what its wall clock shows at a moment. Clock::Now is this of
// Clock::UtcNow outside headless runs, so a change to or from summer time moves the local clock an hour.
#pragma once

#include "platform/runtime/date_time.h"

namespace Platform::Clock {

DateTime LocalTimeAt(DateTime universalTime);

}  // namespace Platform::Clock
