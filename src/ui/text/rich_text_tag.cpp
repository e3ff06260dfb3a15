/*
 * Takes the name and value out of a single tag, and finds or strips tags in a text. All of it is
 * plain text search: a tag runs from a '<' to the first '>' after it, whatever the name between
 * them.
 */
#include "ui/text/rich_text_tag.h"

namespace Tidewater {

std::string RichTextTag::TagType() const {
    std::string type = TagText.substr(1, TagText.size() - 2);
    type.erase(0, type.find_first_not_of('/'));
    const size_t equals = type.find('=');
    // Without an equals sign the count is npos and the whole name stays.
    return equals == 0 ? type : type.substr(0, equals);
}

std::string RichTextTag::Parameter() const {
    const size_t equals = TagText.find('=');
    // In <delay=0.5> the sign is at 6 of 11 characters, so 11 - 6 - 2 = 3 are taken: "0.5".
    return equals == TagText.npos ? "" : TagText.substr(equals + 1, TagText.size() - equals - 2);
}

std::optional<RichTextTag> RichTextTag::ParseNext(std::string_view text) {
    const size_t open = text.find('<');
    const size_t close = text.find('>', open);
    if (close == text.npos) return std::nullopt;
    return RichTextTag{std::string(text.substr(open, close - open + 1))};
}

std::string RichTextTag::RemoveTagsFromString(std::string_view text, std::string_view tagType) {
    std::string result;
    while (!text.empty()) {
        // ParseNext would skip ahead to a later '<', so it is asked only when the text starts with
        // one.
        const auto tag = StringStartsWithTag(text) ? ParseNext(text) : std::nullopt;
        const bool isRemoved = tag && tag->TagType() == tagType;
        if (!isRemoved) result += text.front();
        text.remove_prefix(isRemoved ? tag->Length() : 1);
    }
    return result;
}

}  // namespace Tidewater
