// Small text helpers. Letter case is that of ASCII.
#pragma once

#include <string>
#include <string_view>

namespace Tidewater::CustomStringExtension {

std::string ToLowerFirstChar(std::string_view text);
// Counts characters, not bytes.
std::string GetLast(std::string_view text, int tailLength);
// "PlayerLevelUp" gives "Player Level Up".
std::string InsertSpaceBeforeUpperCase(std::string_view text);

}  // namespace Tidewater::CustomStringExtension
