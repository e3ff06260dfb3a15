#include "core/util/strings.h"

#include "platform/runtime/format.h"

namespace Tidewater::CustomStringExtension {

std::string ToLowerFirstChar(std::string_view text) {
    return text.empty() ? std::string() : Platform::ToLower(text.substr(0, 1)).append(text.substr(1));
}

std::string GetLast(std::string_view text, int tailLength) {
    size_t start = text.size();
    while (start > 0 && tailLength > 0) {
        const bool continuesCharacter = (text[--start] & 0xC0) == 0x80;
        if (!continuesCharacter) --tailLength;
    }
    return std::string(text.substr(start));
}

std::string InsertSpaceBeforeUpperCase(std::string_view text) {
    std::string spaced;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z' && !spaced.empty() && spaced.back() != ' ') spaced += ' ';
        spaced += c;
    }
    return spaced;
}

}  // namespace Tidewater::CustomStringExtension
