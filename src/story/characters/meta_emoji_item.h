// The bubble over a character's head, shown from Init to Dispose.
#pragma once

#include "platform/scene/component.h"
#include "story/characters/character_emoji_type.h"

namespace Tidewater {

class MetaEmojiItem final : public Component {
public:
    void Init(CharacterEmojiType emojiType);
    void Dispose() { SetActive(false); }
};

}  // namespace Tidewater
