/*
 * Turns the calendar's entries into one served text per key, by comparing each entry's hour with
 * the hours elapsed since the start.
 */
#include "platform/hosted/live_calendar.h"

#include "platform/runtime/format.h"

namespace Platform {

std::map<std::string, std::string> LiveCalendarValues(const Json& calendar, DateTime start, DateTime now) {
    const double hours = (now - start).TotalHours();
    std::map<std::string, double> servedFrom;
    std::map<std::string, std::string> values;
    for (const Json& entry : calendar.At("Entries").Items()) {
        const std::string& key = entry.At("Key").AsString();
        const double from = entry.At("From").AsDouble();
        if (from > hours) continue;
        // The greatest From already reached wins, whatever the order of the list: at hour 50, an
        // entry from 24 listed after one from 48 is skipped. At equal hours the later in the list
        // replaces the earlier.
        if (const auto served = servedFrom.find(key); served != servedFrom.end() && served->second > from) continue;
        Json value = entry.Find("Value") ? entry.At("Value") : Json();
        if (const Json* starts = entry.Find("Starts")) {
            const std::string date = start.AddHours(starts->AsDouble()).ToString();
            if (value.IsObject()) {
                value.Set("StartDate", date);
            } else if (value.IsNull()) {
                value = date;
            } else {
                throw JsonError(
                    Format("The calendar's entry for {0} has both a start and a value that is no record", key));
            }
        }
        servedFrom[key] = from;
        values[key] = value.IsString() ? value.AsString() : value.Dump();
    }
    return values;
}

}  // namespace Platform
