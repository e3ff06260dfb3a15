// The look of each emoji: the settings asset "CharacterEmojisContainer". Both throw for a type that has no row.
#pragma once

#include "story/characters/character_emoji_type.h"

namespace Tidewater::CharacterEmojisContainer {

// A template, for chats.
const std::string& GetAnimatedEmoji(CharacterEmojiType type);
// A picture, for the bubble over a character's head.
const std::string& GetEmojiSprite(CharacterEmojiType type);

}  // namespace Tidewater::CharacterEmojisContainer
