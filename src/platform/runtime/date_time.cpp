/*
 * Converts between tick counts, calendar fields and text. Calendar and MakeDate do the date
 * arithmetic in either direction by counting days from 0001-01-01. Both ToString methods hand
 * Expand a pattern and a function that renders one run of a letter, and both Parse methods share
 * ParseTimeOfDay. Parsing answers bad input with an empty optional, while the DateTime constructor
 * throws.
 */
#include "platform/runtime/date_time.h"

#include <chrono>
#include <stdexcept>

#include "platform/runtime/format.h"

namespace Platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr size_t kFractionDigits = 7;

chrono::year_month_day Calendar(int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

std::optional<DateTime> MakeDate(int year, int month, int day) {
    // Checked as plain integers first, since chrono's day and month are only sure to hold values
    // up to 255. What depends on the month and year, such as February 29 in 2023, is left to ok().
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime((chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay);
}

bool IsTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::string Digits(int64_t value, size_t width) {
    return PadLeft(std::to_string(value), width, '0');
}

// Pads before it cuts, so leading zeros survive and nothing is rounded: 50,000 ticks become
// "0050000", and three digits of that are "005". More than seven digits cannot be had.
std::string Fraction(int64_t ticks, size_t digits) {
    return Digits(ticks % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, digits);
}

// Replaces each run of one letter by what `field` makes of it; a run it does
// not know is copied.
template <class Field>
std::string Expand(std::string_view pattern, Field field) {
    std::string result;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\\') {
            // A backslash at the very end adds nothing, as substr may start at the end of the
            // text.
            result += pattern.substr(i + 1, 1);
            i += 2;
        } else if (c == '\'' || c == '"') {
            // Without a closing quote, the rest of the pattern is literal.
            const size_t end = std::min(pattern.find(c, i + 1), pattern.size());
            result += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            const size_t count = std::min(pattern.find_first_not_of(c, i), pattern.size()) - i;
            // A % prints nothing but ends a run, so it can part equal letters: at 7 hours "hh"
            // gives "07" and "h%h" gives "77".
            if (c != '%') result += field(c, count).value_or(std::string(count, c));
            i += count;
        }
    }
    return result;
}

// "H:m[:s[.f]]"
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    const size_t dot = text.find('.');
    const auto parts = Split(text.substr(0, dot), ':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    // A part that is no number becomes -1, which the range check below refuses.
    const int hour = ParseInt(parts[0]).value_or(-1);
    const int minute = ParseInt(parts[1]).value_or(-1);
    const int second = parts.size() == 3 ? ParseInt(parts[2]).value_or(-1) : 0;
    std::string digits(dot == std::string_view::npos ? "" : text.substr(dot + 1));
    // Pads or cuts to whole ticks: ".5" becomes "5000000", half a second, and an eighth digit is
    // dropped. Seven digits always fit an int.
    digits.resize(kFractionDigits, '0');
    const int fraction = ParseInt(digits).value_or(-1);
    if (!IsTimeOfDay(hour, minute, second) || fraction < 0) return std::nullopt;
    return TimeSpan(hour, minute, second) + TimeSpan(fraction);
}

}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    constexpr int kMaxDays = 10'000'000;
    std::string rest = Trim(text);
    const bool negative = rest.starts_with('-');
    // The sign is taken off first and applied to the whole at the end, so "-1.12:00" is minus 36
    // hours.
    if (negative) rest.erase(0, 1);
    // Turns a bare number of days into the full form: "3" is read as "3.0:0".
    if (rest.find(':') == std::string::npos) rest += ".0:0";
    int days = 0;
    // Only a dot before the first colon ends the days; in "10:20:30.5" it starts the fraction.
    if (const size_t dot = rest.find('.'); dot < rest.find(':')) {
        days = ParseInt(rest.substr(0, dot)).value_or(-1);
        rest.erase(0, dot + 1);
    }
    const auto time = ParseTimeOfDay(rest);
    // The limit keeps the sum within 64 bits: ten million days are 8.64e18 ticks, and the type
    // ends near 9.22e18.
    if (!time || days < 0 || days > kMaxDays) return std::nullopt;
    const TimeSpan span = TimeSpan(days, 0, 0, 0) + *time;
    return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    const TimeSpan span = Abs();
    if (pattern.empty()) {
        // Days and fraction appear only when there are any: 90 minutes give "01:30:00", and 26
        // hours and half a second give "1.02:00:00.5000000".
        return (_ticks < 0 ? "-" : "") + span.ToString(span.Days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
               (_ticks % kTicksPerSecond != 0 ? span.ToString(".fffffff") : "");
    }
    return Expand(pattern, [span](char letter, size_t count) -> std::optional<std::string> {
        switch (letter) {
            case 'd': return Digits(span.Days(), count);
            case 'h': return Digits(span.Hours(), count);
            case 'm': return Digits(span.Minutes(), count);
            case 's': return Digits(span.Seconds(), count);
            case 'f': return Fraction(span.Ticks(), count);
            default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = MakeDate(year, month, day);
    if (!date || !IsTimeOfDay(hour, minute, second)) {
        throw std::out_of_range(
            Format("No such time: {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    }
    *this = *date + TimeSpan(hour, minute, second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::string rest = Trim(text);
    const bool morning = rest.ends_with("AM");
    const bool afternoon = rest.ends_with("PM");
    // A "Z" is dropped without shifting the time. A space left before "AM" or "PM" is trimmed with
    // the time below.
    rest.resize(rest.size() - (morning || afternoon ? 2 : rest.ends_with('Z') ? 1 : 0));

    const size_t gap = rest.find_first_of(" T");
    const auto parts = Split(Replace(rest.substr(0, gap), "-", "/"), '/');
    if (parts.size() != 3) return std::nullopt;
    const auto part = [&parts](size_t index) { return ParseInt(parts[index]).value_or(0); };
    // Four characters in the first part mean that the year leads; otherwise the order is month,
    // day, year. An unreadable part counts as 0, which MakeDate refuses.
    const auto date = parts[0].size() == 4 ? MakeDate(part(0), part(1), part(2)) : MakeDate(part(2), part(0), part(1));
    if (!date || gap == std::string::npos) return date;

    auto time = ParseTimeOfDay(Trim(rest.substr(gap + 1)));
    if (!time) return std::nullopt;
    // Twelve is the exception on both sides: 12:30 PM stays 12:30, while 12:30 AM becomes 00:30.
    if (afternoon && time->Hours() < 12) *time += TimeSpan(12, 0, 0);
    if (morning && time->Hours() == 12) *time -= TimeSpan(12, 0, 0);
    return *date + *time;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(_ticks).day()));
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    return Expand(pattern, [this](char letter, size_t count) -> std::optional<std::string> {
        switch (letter) {
            case 'y': return Digits(count <= 2 ? Year() % 100 : Year(), count);
            case 'M': return Digits(Month(), count);
            case 'd': return Digits(Day(), count);
            case 'H': return Digits(Hour(), count);
            // Maps 0 to 12, 12 to 12 and 13 to 1.
            case 'h': return Digits((Hour() + 11) % 12 + 1, count);
            case 'm': return Digits(Minute(), count);
            case 's': return Digits(Second(), count);
            case 'f': return Fraction(_ticks, count);
            // The length of the run does not matter: "t" and "tt" both give two letters.
            case 't': return Hour() < 12 ? "AM" : "PM";
            default: return std::nullopt;
        }
    });
}

}  // namespace Platform
