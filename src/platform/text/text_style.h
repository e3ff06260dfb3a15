// How a text looks. The named styles are the theme's "textStyles".
#pragma once

#include <string_view>

#include "platform/runtime/math.h"

namespace Platform {

class Json;

enum class FontWeight { Regular, Bold, Black };

struct TextStyle {
    FontWeight font = FontWeight::Regular;
    float size = 40;
    // A text that overflows its box shrinks, but not below this.
    float minSize = 28;
    Color color;
    float outline = 0;
    Color outlineColor = Color::Black();
    // Where in the box the text sits: (0, 0) is the bottom left.
    Vec2 align{0.5f};
    float lineSpacing = 1;
    bool wrap = true;

    // Throws when the theme has no such style.
    static TextStyle Named(std::string_view name);
    // Lays the properties that are there over this style.
    void Read(const Json& properties);
};

}  // namespace Platform
