// One tag of a rich text, brackets included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tidewater {

struct RichTextTag {
    // Transparent through its last two digits, the alpha. GetTypedTextAt puts it before the text
    // still to come.
    static constexpr std::string_view ClearColorTag = "<color=#00000000>";

    std::string TagText;

    // The size is tested first, so the index is never read on an empty text.
    bool IsClosingTag() const { return TagText.size() > 2 && TagText[1] == '/'; }
    bool IsOpeningTag() const { return !IsClosingTag(); }
    // "color" for both <color=red> and </color>.
    std::string TagType() const;
    std::string Parameter() const;
    // <color=red> gives </color>, since TagType stops at the equals sign.
    std::string ClosingTagText() const { return IsClosingTag() ? TagText : "</" + TagType() + ">"; }
    // In bytes, brackets included, as needed to step past the tag in a string_view.
    size_t Length() const { return TagText.size(); }
    const std::string& ToString() const { return TagText; }

    static bool StringStartsWithTag(std::string_view text) { return text.starts_with('<'); }
    static std::optional<RichTextTag> ParseNext(std::string_view text);
    static std::string RemoveTagsFromString(std::string_view text, std::string_view tagType);
};

}  // namespace Tidewater
