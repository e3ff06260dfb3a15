/*
 * Links the cast's enum members to text: to a translated name for display, and back from a string,
 * where a failed match throws.
 */
#include "story/characters/characters_name_util.h"

#include <stdexcept>

#include "platform/text/translations.h"

namespace Tidewater::CharactersNameUtil {

const std::vector<CharactersName>& AllTypes() {
    return EnumValues<CharactersName>();
}

std::string GetLocalizedName(CharactersName charactersName) {
    // Dog, for example, is looked up as "Characters/Name_Dog".
    return Translate("Characters/Name_" + EnumName(charactersName));
}

CharactersName GetNameFromString(std::string_view charactersName) {
    const auto name = ParseEnum<CharactersName>(charactersName);
    if (!name) throw std::invalid_argument("No character is called " + std::string(charactersName));
    return *name;
}

}  // namespace Tidewater::CharactersNameUtil
