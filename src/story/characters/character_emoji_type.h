// The small reactions shown over a character's head and on a chat line.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(CharacterEmojiType, None = 0, Like, Heart, Think)

}  // namespace Tidewater
