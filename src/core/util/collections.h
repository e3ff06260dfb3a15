// Random picks and shuffles. A pick from nothing throws.
#pragma once

#include <iterator>
#include <stdexcept>

#include "core/prelude.h"
#include "platform/runtime/random.h"

namespace Tidewater {

namespace ListExtensions {

template <class List>
auto GetRandomItem(const List& list) {
    return Random::Pick(list);
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

}  // namespace ListExtensions

namespace EnumerableHelper {

// For sets, maps and views too.
template <class Sequence>
auto Random(Sequence&& sequence) {
    const int count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0) throw std::out_of_range("sequence");
    return *std::next(std::ranges::begin(sequence), Platform::Random::Range(0, count));
}

}  // namespace EnumerableHelper
}  // namespace Tidewater
