// A moment, together with the time zone it was given in.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

// A fixed offset: it knows no summer time.
struct TimeZoneInfo {
    std::string Id;
    TimeSpan UtcOffset;
};

class DateTimeWithZone {
public:
    // `dateTime` is what the zone's wall clock shows.
    DateTimeWithZone(DateTime dateTime, TimeZoneInfo timeZone)
        : _universalTime(dateTime - timeZone.UtcOffset), _timeZone(std::move(timeZone)) {}

    DateTime UniversalTime() const { return _universalTime; }
    const TimeZoneInfo& TimeZone() const { return _timeZone; }
    DateTime LocalTime() const { return _universalTime + _timeZone.UtcOffset; }

private:
    DateTime _universalTime;
    TimeZoneInfo _timeZone;
};

}  // namespace Tidewater
