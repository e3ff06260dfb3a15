// The story's cast, whom the estate's layout and its decor rows name too. A member's name is also its text in saves,
// payloads and text keys.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(CharactersName, None = 0, Zezez, Grandpa, Guest, Vincent, Ashley, Robber, Courtney, Jacqueline, Sheriff, Dog,
           Susan, Joseph, Gardener)

NAMED_ENUM(StandingDirection, Left = 0, Right)

// How a character greets a decor that has just been placed.
NAMED_ENUM(CharacterDecorInteractionAnimation, Idle = 0, Clapping, Cleaning)

}  // namespace Tidewater
