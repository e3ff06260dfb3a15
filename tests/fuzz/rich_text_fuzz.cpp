// A text with markup, damaged: the tag reader of labels, the layout of what it gives, and the typing of the text by a
// typewriter, one character at a time. The first byte picks the font and the box.
//
// The typed text at any step holds the same characters as the whole text, the rest only transparent, so that the
// lines never break anew; and typing always ends. The first holds only where every "<" is closed by a ">" before the
// next "<": one that is not would take the bracket of a tag that the typewriter adds or removes for its own, and the
// markup has no escape.
#include "core/prelude.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/runtime/format.h"
#include "platform/text/text_layout.h"
#include "ui/text/typed_text_generator.h"

namespace Tidewater {
namespace {

constexpr Vec2 kBoxes[] = {{600, 200}, {160, 900}, {1080, 80}};
constexpr FontWeight kFonts[] = {FontWeight::Regular, FontWeight::Bold, FontWeight::Black};
// Past this, typing the rest adds time and no new case.
constexpr int kMostSteps = 40;

std::u32string Codes(std::string_view text, const TextStyle& style) {
    std::u32string codes;
    for (const TextCharacter& character : ParseRichText(text, style.size, {})) codes += character.code;
    return codes;
}

void CheckTyping(std::string_view text, const TextStyle& style) {
    using namespace TypedTextGenerator;
    const std::string whole = GetCompletedText(text).TextToPrint;
    const std::u32string codes = Codes(whole, style);
    const auto symbols = CreateSymbolListFromText(text);
    const int count = static_cast<int>(std::ranges::count_if(symbols, [](const auto& symbol) { return !symbol.Tag; }));
    bool isBalanced = true;
    for (size_t at = text.find('<'); at != text.npos && isBalanced; at = text.find('<', at + 1)) {
        const size_t next = text.find_first_of("<>", at + 1);
        isBalanced = next != text.npos && text[next] == '>';
    }
    for (int index = 0; index <= std::min(count, kMostSteps); ++index) {
        const TypedText typed = GetTypedTextAt(text, index);
        if (isBalanced && Codes(typed.TextToPrint, style) != codes)
            Fuzz::Fail(Format("At step {0} the typed text holds other characters", index), whole, typed.TextToPrint);
        if (index >= count && !typed.IsComplete) Fuzz::Fail("Typing does not end", whole, typed.TextToPrint);
    }
}

}  // namespace
}  // namespace Tidewater

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tidewater;
    static const bool started = (Fuzz::StartRuntime(), true);
    (void)started;
    const auto [choice, text] = Fuzz::Split(data, size, std::size(kBoxes) * std::size(kFonts));
    TextStyle style{.font = kFonts[choice % std::size(kFonts)], .size = 48};
    const Vec2 box = kBoxes[choice / std::size(kFonts)];

    const auto characters = ParseRichText(text, style.size, {});
    (void)FitText(characters, style, box);
    (void)LayOutText(characters, style, style.size, 0);
    (void)LayOutText(ParsePlainText(text), style, style.size, box.x);
    CheckTyping(text, style);
    return 0;
}
