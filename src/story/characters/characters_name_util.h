// The names under which the player knows the cast.
#pragma once

#include "locations/estate/characters_name.h"

namespace Tidewater::CharactersNameUtil {

const std::vector<CharactersName>& AllTypes();
std::string GetLocalizedName(CharactersName charactersName);
// From a member's name or number; throws at anything else.
CharactersName GetNameFromString(std::string_view charactersName);

}  // namespace Tidewater::CharactersNameUtil
