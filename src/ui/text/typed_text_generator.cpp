/*
 * Works out what the label shows at each step of the typing. CreateSymbolListFromText cuts the
 * text into tags and characters, GetActiveTagsInSymbolList finds the tags open at the visible
 * character, and GetTypedTextAt builds a shown and a transparent part from both. Every call starts
 * again from the whole text, and no state is kept in between. The index counts characters from
 * zero; tags do not count.
 */
#include "ui/text/typed_text_generator.h"

#include <charconv>

#include "core/prelude.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/text/rich_text.h"

namespace Tidewater::TypedTextGenerator {
namespace {

// Matched in lower case only, both here and in RemoveCustomTags, unlike the label's own tags.
constexpr std::string_view kDelayTag = "delay";

// A label shows anything else between angle brackets as it is written, and so the typewriter types it.
bool IsTag(const RichTextTag& tag) {
    return tag.TagType() == kDelayTag || IsRichTextTag(tag.TagText);
}

// The label reads the names of its tags in any letter case.
bool IsOfType(const RichTextTag& tag, std::string_view type) {
    // Only the tag's side is lowered, so the type must be passed in lower case.
    return ToLower(tag.TagType()) == type;
}

// A picture or a line break encloses nothing.
bool IsEmptyTag(const RichTextTag& tag) {
    // A prefix is compared because TagType cuts at the equals sign: <sprite name=x> has the type
    // "sprite name".
    return ToLower(tag.TagType()).starts_with("sprite") || IsOfType(tag, "br");
}

// Counts the lead byte and the UTF-8 continuation bytes after it, whose top bits are 10: é gives
// 2. It is at least 1, so the loops that advance by it come to an end.
size_t FirstCharacterLength(std::string_view text) {
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return length;
}

float ParseDelay(const RichTextTag& tag) {
    const std::string parameter = tag.Parameter();
    const char* end = parameter.data() + parameter.size();
    float delay = 0;
    const auto parsed = std::from_chars(parameter.data(), end, delay);
    // The whole parameter must be a number: "0.5s" parses up to the s and is refused.
    if (parsed.ec == std::errc() && parsed.ptr == end) return delay;
    Log::Info(
        Format("TypedTextGenerator found Invalid paramter format in tag [{0}]. Parameter [{1}] does not parse to a "
               "float. Exception: {2}",
               tag.TagText, parameter, "not a number"));
    // Zero makes the typer use its own delay.
    return 0;
}

}  // namespace

TypedText GetTypedTextAt(std::string_view text, int visibleCharacterIndex) {
    const auto symbols = CreateSymbolListFromText(text);
    const auto activeTags = GetActiveTagsInSymbolList(symbols, visibleCharacterIndex);
    // The closing tag of each open one moves to before the rest. Only a tag closes one: the same text inside another
    // tag is part of that.
    std::vector<std::string> moved;
    // One entry for each open tag, so nested tags of one name are matched by number.
    for (const RichTextTag& tag : activeTags) moved.push_back(ToLower(tag.TagType()));
    TypedText typed;
    std::string shown, hidden;
    int count = 0;
    for (const TypedTextSymbol& symbol : symbols) {
        // The count is that of the characters before this symbol. At index 0 the first character
        // and the tags before it are shown, while a tag right after it is already hidden.
        const bool isShown = count <= visibleCharacterIndex;
        if (!isShown && symbol.Tag) {
            // The rest is all in the clear colour.
            if (IsOfType(*symbol.Tag, "color")) continue;
            // Its closing tag is inserted below, so the original is dropped, once per entry. A tag
            // that opens and closes within the hidden part leaves its pair balanced.
            const auto closed = std::ranges::find(moved, ToLower(symbol.Tag->TagType()));
            if (symbol.Tag->IsClosingTag() && closed != moved.end()) {
                moved.erase(closed);
                continue;
            }
        }
        (isShown ? shown : hidden) += symbol.Text();
        if (symbol.Tag) continue;
        if (isShown) typed.LastPrintedChar = symbol.Character;
        ++count;
    }

    if (!hidden.empty()) hidden = std::string(RichTextTag::ClearColorTag) + hidden + "</color>";
    for (const RichTextTag& tag : activeTags) {
        // Each goes to the front, so the innermost closes first: <b><i> gives </i></b>. They stand
        // before the clear colour. With <b>ab</b> at index 0 the result is
        // <b>a</b><color=#00000000>b</color>.
        hidden.insert(0, tag.ClosingTagText());
        // The innermost delay comes last and wins.
        if (tag.TagType() == kDelayTag) typed.Delay = ParseDelay(tag);
    }

    typed.TextToPrint = RemoveCustomTags(shown + hidden);
    // Past the last character there is nothing left to type, even when a tag is never closed.
    typed.IsComplete = hidden.empty() || visibleCharacterIndex >= count;
    return typed;
}

TypedText GetCompletedText(std::string_view text) {
    TypedText typed{.TextToPrint = RemoveCustomTags(text), .IsComplete = true};
    // Steps through the characters and keeps the last one; an empty text leaves it empty.
    for (std::string_view rest = typed.TextToPrint; !rest.empty(); rest.remove_prefix(typed.LastPrintedChar.size())) {
        typed.LastPrintedChar = rest.substr(0, FirstCharacterLength(rest));
    }
    return typed;
}

std::string RemoveCustomTags(std::string_view text) {
    // Takes opening and closing tags alike, because TagType drops the slash. The text between them
    // stays.
    return RichTextTag::RemoveTagsFromString(text, kDelayTag);
}

std::vector<TypedTextSymbol> CreateSymbolListFromText(std::string_view text) {
    std::vector<TypedTextSymbol> symbols;
    while (!text.empty()) {
        TypedTextSymbol& symbol = symbols.emplace_back();
        if (RichTextTag::StringStartsWithTag(text)) symbol.Tag = RichTextTag::ParseNext(text);
        if (symbol.Tag && !IsTag(*symbol.Tag)) symbol.Tag.reset();
        // For an unknown tag, or a '<' that is never closed, this takes the '<' alone, and the
        // rest follows as ordinary characters.
        if (!symbol.Tag) symbol.Character = text.substr(0, FirstCharacterLength(text));
        text.remove_prefix(symbol.Text().size());
    }
    return symbols;
}

std::vector<RichTextTag> GetActiveTagsInSymbolList(const std::vector<TypedTextSymbol>& symbols,
                                                   int visibleCharacterIndex) {
    std::vector<RichTextTag> stack;
    int count = 0;
    for (const auto& [character, tag] : symbols) {
        if (!tag) {
            // Stops at the visible character itself, so that tags after it neither open nor close
            // anything.
            if (++count > visibleCharacterIndex) break;
        } else if (tag->IsOpeningTag()) {
            if (!IsEmptyTag(*tag)) stack.push_back(*tag);
        } else if (!stack.empty()) {
            // A mismatch is only logged, and the top is popped all the same: <b><i></b> leaves <b>
            // open.
            if (stack.back().TagType() != tag->TagType()) {
                Log::Error(
                    Format("TypedTextGenerator Popped TagType [{0}] that did not match last outstanding tagType [{1}]. "
                           "Platform only respects tags that are added and closed as a stack.",
                           stack.back().TagType(), tag->TagType()));
            }
            stack.pop_back();
        }
    }
    return stack;
}

std::string RemoveFirstOccurance(std::string source, std::string_view search) {
    if (const size_t at = source.find(search); at != source.npos) source.erase(at, search.size());
    return source;
}

}  // namespace Tidewater::TypedTextGenerator
