/*
 * Keeps game time, time since launch and calendar time in one shared record. BeginFrame advances
 * game time once per frame, and Now and the deltas return what it stored until the next one. The
 * Clock functions ask the system at each call, except in a headless run, where they read tick
 * counters that move only when told to.
 */
#include "platform/runtime/clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/runtime/runtime.h"
#include "platform/runtime/time_zone.h"

namespace Platform {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// 719,162 days lie between 0001-01-01 and 1970-01-01, at 864,000,000,000 ticks each.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
// After a stall the game slows down rather than jumps.
constexpr double kLongestFrameSeconds = 1.0 / 3;

struct Clocks {
    const bool isVirtual = Runtime::Options().headless;
    const std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    int64_t virtualElapsed = 0;
    int64_t virtualStart = Runtime::Options().startTicks;
    double gameTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool isHalted = false;
    int64_t frame = 0;
};

Clocks& State() {
    return Runtime::Get<Clocks>();
}

int64_t ToTicks(double seconds) {
    return std::llround(seconds * Ticks::period::den);
}

}  // namespace

double Time::Now() {
    return State().gameTime;
}
float Time::Delta() {
    return State().delta;
}
float Time::UnscaledDelta() {
    return State().unscaledDelta;
}
int64_t Time::Frame() {
    return State().frame;
}
float Time::Scale() {
    return State().scale;
}
void Time::SetScale(float scale) {
    Clocks& clocks = State();
    // A negative scale becomes 0, so that game time cannot run backwards.
    clocks.scale = clocks.isHalted ? 0 : std::max(scale, 0.f);
}
void Time::Halt() {
    Clocks& clocks = State();
    clocks.isHalted = true;
    clocks.scale = 0;
}
bool Time::IsHalted() {
    return State().isHalted;
}

void Time::BeginFrame(double seconds) {
    Clocks& clocks = State();
    // Counted before the cap: at scale 1, a frame of 2 seconds moves the virtual clock by 2 but
    // game time by a third.
    clocks.virtualElapsed += ToTicks(seconds);
    seconds = std::min(seconds, kLongestFrameSeconds);
    clocks.unscaledDelta = seconds;
    clocks.delta = seconds * clocks.scale;
    clocks.gameTime += seconds * clocks.scale;
    ++clocks.frame;
}

double Clock::Monotonic() {
    const Clocks& clocks = State();
    using Seconds = std::chrono::duration<double>;
    if (clocks.isVirtual) return Seconds(Ticks(clocks.virtualElapsed)).count();
    return Seconds(std::chrono::steady_clock::now() - clocks.launch).count();
}

DateTime Clock::UtcNow() {
    const Clocks& clocks = State();
    if (clocks.isVirtual) return DateTime::FromTicks(clocks.virtualStart + clocks.virtualElapsed);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromTicks(kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime Clock::Now() {
    // Virtual time has no zone, so a headless run does not depend on the device's setting.
    return State().isVirtual ? UtcNow() : LocalTimeAt(UtcNow());
}

DateTime Clock::LocalTimeAt(DateTime universalTime) {
    // The quotient is truncated towards zero: half a second before 1970 gives 0 with a negative
    // remainder, which becomes second -1.
    const auto ticks = std::lldiv(universalTime.Ticks() - kUnixEpochTicks, Ticks::period::den);
    // Floored, so that a moment before 1970 takes the offset of its own second.
    const std::time_t seconds = ticks.quot - (ticks.rem < 0);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return universalTime;
    return universalTime.AddSeconds(local.tm_gmtoff);
}

void Clock::PassVirtualTime(double seconds) {
    State().virtualElapsed += ToTicks(seconds);
}
void Clock::ShiftLocalTime(double seconds) {
    // Monotonic does not read virtualStart, so this shifts the date without making time pass.
    State().virtualStart += ToTicks(seconds);
}

}  // namespace Platform
