// The three clocks. Nothing else in the game may ask the system for the time.
#pragma once

#include <cstdint>

#include "platform/runtime/date_time.h"

namespace Platform {

// Game time: it follows the time scale, and stands still between frames and in the background.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

double Now();
float Delta();
float UnscaledDelta();
int64_t Frame();
float Scale();
void SetScale(float scale);
// Stops game time for the rest of the run: the scale stays 0 whatever sets it later, as the delays of flows do. For a
// run that is ending, such as one that met an uncaught exception, and must not move on meanwhile.
void Halt();
bool IsHalted();

// Called by the runtime.
void BeginFrame(double seconds);

}  // namespace Time

namespace Clock {

// Seconds since launch. It never goes back, and goes on in the background.
double Monotonic();
// The device's date and time, which the player can set to anything.
DateTime Now();
DateTime UtcNow();

// Headless only: time passes without a frame; the local clock alone is moved.
void PassVirtualTime(double seconds);
void ShiftLocalTime(double seconds);

}  // namespace Clock
}  // namespace Platform
