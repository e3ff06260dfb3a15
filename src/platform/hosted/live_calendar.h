// The calendar of live features that the local remote configuration serves: the seasons of the pass, the events and
// the remote offer, each at a number of hours after the player's first start, so that a new player meets them in turn
// whatever the date. It is content, kept in settings/LiveCalendar.json.
#pragma once

#include <map>
#include <string>

#include "platform/json/json.h"
#include "platform/runtime/date_time.h"

namespace Platform {

// The values of the calendar's keys at `now`, for a player who first started at `start`. An entry
//     {"Key": K, "From": H, "Starts": S, "Value": V}
// is served from H hours after the start on, until a later entry of the same key takes over. With "Starts", an object
// value gets the member "StartDate", and an entry with no value becomes, the date S hours after the start. An object
// value is served as its JSON text, as the remote configuration serves records.
std::map<std::string, std::string> LiveCalendarValues(const Json& calendar, DateTime start, DateTime now);

}  // namespace Platform
