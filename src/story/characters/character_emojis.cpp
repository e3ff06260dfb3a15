/*
 * Finds the row of an emoji type in a table loaded from settings and returns one of its two asset
 * names. The table is a shared runtime object, and the returned references point into its rows, so
 * they must not outlive it.
 */
#include "story/characters/character_emojis.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

struct CharacterEmoji {
    CharacterEmojiType EmojiType = CharacterEmojiType::None;
    std::string EmojiObject;
    std::string EmojiImage;
};
BOOST_DESCRIBE_STRUCT(CharacterEmoji, (), (EmojiType, EmojiObject, EmojiImage))

struct EmojiTable final : Object {
    const std::vector<CharacterEmoji> rows = LoadSettings<std::vector<CharacterEmoji>>("CharacterEmojisContainer");
};

const CharacterEmoji& GetRow(CharacterEmojiType type) {
    const std::vector<CharacterEmoji>& rows = Runtime::Get<EmojiTable>().rows;
    // The search is linear and the first match wins, so a second row for the same type is never
    // used.
    const auto found = std::ranges::find(rows, type, &CharacterEmoji::EmojiType);
    if (found == rows.end()) throw std::out_of_range("There is no emoji " + EnumName(type));
    return *found;
}

}  // namespace

const std::string& CharacterEmojisContainer::GetAnimatedEmoji(CharacterEmojiType type) {
    return GetRow(type).EmojiObject;
}

const std::string& CharacterEmojisContainer::GetEmojiSprite(CharacterEmojiType type) {
    return GetRow(type).EmojiImage;
}

}  // namespace Tidewater
