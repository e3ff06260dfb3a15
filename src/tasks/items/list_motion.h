// The moves that the lists of tasks share.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/node.h"

namespace Tidewater {

// For an item that appears or vanishes.
inline constexpr float kItemPopSeconds = 0.35f;

// Springs the view up to its full size, or down to nothing.
CommandPtr GetPopCommand(Node& view, bool isVisible, float seconds);
// It stays where it is on the screen, and keeps its own scale.
void ReparentInPlace(Node& view, Node& parent);

}  // namespace Tidewater
