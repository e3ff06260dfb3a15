/*
 * Turns a parsed decor row into the form the game uses, with the two required cells unwrapped into
 * plain lists, and prints it as text.
 */
#include "locations/estate/decor_row.h"

#include "platform/runtime/format.h"

namespace Tidewater {

MetaSceneDecorServerData::MetaSceneDecorServerData(const MetaSceneDecorServerDataSaveFormat& row)
    : ID(row.ID),
      ZoneName(row.ZoneName),
      Type(row.Type),
      HasVariation(row.HasVariation),
      OnActiveVariation(row.OnActiveVariation),
      DecorSuggestionsData(row.DecorSuggestionsData) {
    // The check comes before the cells are unwrapped below. Only a missing object is refused: one
    // with an empty list passes and gives an empty list. Suggestions may be missing and stay
    // optional.
    if (!row.RelatedDecorIDs || !row.CharactersData) {
        throw std::invalid_argument("Decor " + ID + " lacks its \"Related Decor IDs\" or \"Characters Data\"");
    }
    RelatedDecorIDs = row.RelatedDecorIDs->ElementItems;
    CharactersData = row.CharactersData->DecorCharactersData;
}

std::string MetaSceneDecorServerData::ToString() const {
    return Format(
        "ID: {0}\nZoneName: {1}\nRelatedDecorIDs: {2}\nHasVariation: {3}\nType: {4}\nOnActiveVariation: {5}"
        "\nCharactersData: {6}\nDecorSuggestionsData: {7}",
        ID, ZoneName, ToJsonText(RelatedDecorIDs), HasVariation, Type, OnActiveVariation, ToJsonText(CharactersData),
        ToJsonText(DecorSuggestionsData));
}

}  // namespace Tidewater
