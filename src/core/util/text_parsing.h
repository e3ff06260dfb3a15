// The texts attached to enumeration members, and members and flags read back from sheets and saves.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

namespace StringValueEnum {

// EnumText is the same, with the empty text for none.
template <NamedEnum E>
std::optional<std::string> GetStringValue(E member) {
    std::string text = EnumText(member);
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace StringValueEnum

namespace EnumParserUtil {

// Only a member's exact name will do: no other letter case, and no number.
template <NamedEnum E>
std::optional<E> TryParseEnumFromString(std::string_view text) {
    for (const auto& member : EnumTableOf<E>().Members()) {
        if (member.name == text) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace EnumParserUtil

namespace StringToBoolParserUtil {

inline bool ParseFromYesOrNo(std::string_view text) {
    return text.find_first_of("Yy") != std::string_view::npos;
}

}  // namespace StringToBoolParserUtil
}  // namespace Tidewater
