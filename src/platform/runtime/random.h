// Seeded chance: the same seed and the same touches give the same game.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Platform {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    uint64_t _state;
};

namespace Random {

// The source of everything that decides play.
RandomSource& Play();
// A separate source for looks and sounds, so that a new sparkle does not change what drops.
RandomSource& Cosmetic();

inline int Range(int min, int max) {
    return Play().Range(min, max);
}
inline float Range(float min, float max) {
    return Play().Range(min, max);
}
inline float Value() {
    return Range(0.f, 1.f);
}

template <class Container>
decltype(auto) Pick(Container& items) {
    return items.at(Range(0, static_cast<int>(items.size())));
}

template <class Container>
void Shuffle(Container& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace Random

// In the hyphenated text form. Unique across launches of one profile too.
std::string NewGuid();

}  // namespace Platform
