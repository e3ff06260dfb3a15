// Calendar times and durations as whole ticks of 100 ns. A DateTime counts from
// 0001-01-01 00:00 and has no time zone. These are plain values: the current
// time comes from the runtime's clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These round to the millisecond, so that 0.1f seconds is exactly 100 ms.
    static constexpr TimeSpan FromMilliseconds(double value) {
        constexpr double kLimit = 4e14;
        const double bounded = value > kLimit ? kLimit : value < -kLimit ? -kLimit : value == value ? value : 0;
        return TimeSpan(static_cast<int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)) * kTicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double value) { return FromMilliseconds(value * 1e3); }
    static constexpr TimeSpan FromMinutes(double value) { return FromMilliseconds(value * 60e3); }
    static constexpr TimeSpan FromHours(double value) { return FromMilliseconds(value * 3600e3); }
    static constexpr TimeSpan FromDays(double value) { return FromMilliseconds(value * 86400e3); }
    // "[-][d.]hh:mm[:ss[.fffffff]]", or a whole number of days.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
    constexpr TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    // Patterns use d, h, m, s and f, with \ or quotes for literals, and drop the
    // sign. No pattern gives Parse's form.
    std::string ToString(std::string_view pattern = {}) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator*(double factor) const { return FromMilliseconds(TotalMilliseconds() * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    int64_t _ticks = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
    // "MM/dd/yyyy" or "yyyy-MM-dd", then optionally a space or "T" and
    // "HH:mm[:ss[.fffffff]]", " AM", " PM" or "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    // Sunday is 0.
    constexpr int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    constexpr DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    constexpr DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    constexpr DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    constexpr DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }

    // Patterns use y, M, d, H, h, m, s, f and tt, with \ or quotes for literals.
    // No pattern is "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    int64_t _ticks = 0;
};

}  // namespace Platform
