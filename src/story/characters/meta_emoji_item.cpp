/*
 * Chooses the sprite before activating the node, so a hidden bubble does not come up with its
 * previous picture.
 */
#include "story/characters/meta_emoji_item.h"

#include "platform/render/image.h"
#include "story/characters/character_emojis.h"

namespace Tidewater {

void MetaEmojiItem::Init(CharacterEmojiType emojiType) {
    Require<Image>("EmojiImage").SetSprite(Sprite::Named(CharacterEmojisContainer::GetEmojiSprite(emojiType)));
    SetActive(true);
}

REGISTER_COMPONENT(MetaEmojiItem);

}  // namespace Tidewater
