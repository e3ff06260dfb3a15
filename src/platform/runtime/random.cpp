/*
 * Derives three separate random streams from the one seed in the runtime's options and draws
 * numbers and ids from them. They live in a service, so a new Runtime starts them afresh.
 */
#include "platform/runtime/random.h"

#include <fmt/format.h>

#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

struct Sources {
    RandomSource play{Runtime::Options().seed};
    RandomSource cosmetic{~Runtime::Options().seed};
    // Mixed with the start time: a relaunch with the same seed must not repeat the ids that are in the save.
    RandomSource guids{RandomSource(Runtime::Options().seed).Next() ^ Runtime::Options().startTicks};
};

}  // namespace

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    // An empty range returns without a draw, so the stream does not advance.
    if (max <= min) return min;
    // The span is taken in 64 bits because it can exceed an int: from -2000000000 to 2000000000 it
    // is 4000000000.
    return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

float RandomSource::Range(float min, float max) {
    // The 24 bits left by the shift fit a float exactly, so the fraction never rounds up to 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

RandomSource& Random::Play() {
    return Runtime::Get<Sources>().play;
}
RandomSource& Random::Cosmetic() {
    return Runtime::Get<Sources>().cosmetic;
}

std::string NewGuid() {
    RandomSource& source = Runtime::Get<Sources>().guids;
    const uint64_t high = source.Next();
    const uint64_t low = source.Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

}  // namespace Platform
