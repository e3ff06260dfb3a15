// Breaks characters into lines and places them. The block's top left is the origin, and y points up.
#pragma once

#include "platform/text/rich_text.h"
#include "platform/text/text_style.h"

namespace Platform {

struct PlacedCharacter {
    Vec2 pen{0};  // On the baseline.
    float advance = 0;
    float size = 0;
    FontWeight weight = FontWeight::Regular;
    // Of the advance of an inline picture, the blank after it that keeps it off the word it is written against.
    float gap = 0;

    Rect Cell() const;
    // Where an inline picture is drawn: its cell without the gap.
    Rect PictureCell() const;
};

struct TextLayout {
    // One for each character, and a last one for the place after them.
    std::vector<PlacedCharacter> characters;
    Vec2 size{0};
    float fontSize = 0;
    int lineCount = 0;
    bool splitsWord = false;
    int heldBreaks = 0;  // Words broken at a no-break hyphen, being longer than the line.

    // A side of zero sets no limit.
    bool FitsIn(Vec2 box) const;
};

// At one font size. A width of zero leaves the lines unbroken.
TextLayout LayOutText(const std::vector<TextCharacter>& text, const TextStyle& style, float fontSize, float width);
// At the largest size, down to the style's least, at which it fits the box with its words whole. A word held together
// by a no-break hyphen that is longer than the line is kept whole at up to a fifth less, before it breaks there.
TextLayout FitText(const std::vector<TextCharacter>& text, const TextStyle& style, Vec2 box);

}  // namespace Platform
