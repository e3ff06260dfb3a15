// The clips that a pet on the board plays for each of its states.
#pragma once

#include <string_view>

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(UnitAnimationState, Idle, Action, FeedStart, FeedMid, FeedEnd)

namespace AnimationStatesNames {

inline constexpr std::array<std::string_view, 5> AnimationStateToName{"idle", "action", "cat_eating_start",
                                                                      "cat_eating_loop", "cat_eating_end"};
inline constexpr std::array<std::string_view, 5> AnimationWithToyStateToName{
    "idle_toy", "idle_toy_play", "cat_eating_start", "cat_eating_loop", "cat_eating_end"};

// A hungry pet ignores its toy.
inline std::string_view GetName(UnitAnimationState unitAnimationState, bool isHungry, bool isWithDecor) {
    const auto& names = isWithDecor && !isHungry ? AnimationWithToyStateToName : AnimationStateToName;
    return names.at(static_cast<size_t>(unitAnimationState));
}

}  // namespace AnimationStatesNames

}  // namespace Tidewater
