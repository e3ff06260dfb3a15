// Splits marked-up UTF-8 into characters and their looks. The tags:
//
//     <b>  <color=#rrggbb[aa]>  <color=themeName>  <size=48>  <size=80%>  <size=+6>     each with its closing tag
//     <sprite=0>  <sprite name="Coin">  <br>
//
// A tag left open lasts to the end, and a closing tag with nothing to close is dropped. Anything else between angle
// brackets is shown as it is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace Platform {

struct TextCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    float scale = 1;  // Of the style's size.
    bool bold = false;
    Sprite sprite;
};

// The code of an inline sprite.
inline constexpr char32_t kSpriteCharacter = 0xFFFC;

// A sprite is named by the last part of its name among `sprites`, or else among the icons.
std::vector<TextCharacter> ParseRichText(std::string_view text, float fontSize, const std::vector<Sprite>& sprites);
std::vector<TextCharacter> ParsePlainText(std::string_view text);
// Whether this text, from "<" to the first ">", is one of the tags above rather than something shown as written.
bool IsRichTextTag(std::string_view text);

// Takes one character off the front. Bad bytes give the replacement character.
char32_t TakeUtf8(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);

}  // namespace Platform
