// What a label must show of a text that is being typed. The part still to come is there but transparent, so that the
// lines never break anew. <delay=0.5>...</delay> sets the pause per character, and never reaches the label.
#pragma once

#include <vector>

#include "ui/text/rich_text_tag.h"

namespace Tidewater::TypedTextGenerator {

struct TypedText {
    std::string TextToPrint;
    float Delay = 0;
    // One UTF-8 character; empty before the first.
    std::string LastPrintedChar;
    bool IsComplete = false;
};

// A tag, or else one character.
struct TypedTextSymbol {
    std::string Character;
    std::optional<RichTextTag> Tag;

    const std::string& Text() const { return Tag ? Tag->TagText : Character; }
};

// With the characters up to and including that one shown.
TypedText GetTypedTextAt(std::string_view text, int visibleCharacterIndex);
TypedText GetCompletedText(std::string_view text);

std::string RemoveCustomTags(std::string_view text);
std::vector<TypedTextSymbol> CreateSymbolListFromText(std::string_view text);
// Outermost first.
std::vector<RichTextTag> GetActiveTagsInSymbolList(const std::vector<TypedTextSymbol>& symbols,
                                                   int visibleCharacterIndex);
std::string RemoveFirstOccurance(std::string source, std::string_view search);

}  // namespace Tidewater::TypedTextGenerator
