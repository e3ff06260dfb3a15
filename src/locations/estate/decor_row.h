// One row of the decor sheet: where a decor stands, how it is placed, and who has something to say about it.
#pragma once

#include "core/saves/record_conversion.h"
#include "locations/estate/characters_name.h"
#include "locations/meta_enums.h"

namespace Tidewater {

struct DecorCharactersData {
    Tidewater::CharactersName CharactersName = Tidewater::CharactersName::None;
    CharacterDecorInteractionAnimation DecorInteractionAnimation = CharacterDecorInteractionAnimation::Idle;
};
BOOST_DESCRIBE_STRUCT(DecorCharactersData, (), (CharactersName, DecorInteractionAnimation))

struct DecorCharactersContainerData {
    std::vector<Tidewater::DecorCharactersData> DecorCharactersData;
};
BOOST_DESCRIBE_STRUCT(DecorCharactersContainerData, (), (DecorCharactersData))

// The keys are looked up under "Decors/".
struct DecorDescriptionData {
    MetaSceneZoneItemVariation Variation = MetaSceneZoneItemVariation::Default;
    std::string NameKey;
    std::string TextKey;
};
BOOST_DESCRIBE_STRUCT(DecorDescriptionData, (), (Variation, NameKey, TextKey))

struct DecorSuggestionsData {
    CharactersName CharacterName = CharactersName::None;
    std::vector<DecorDescriptionData> Data;
};
BOOST_DESCRIBE_STRUCT(DecorSuggestionsData, (), (CharacterName, Data))

// As parsed: a cell may hold no object.
struct MetaSceneDecorServerDataSaveFormat {
    std::string ID;
    MetaSceneZoneName ZoneName = MetaSceneZoneName::Room1;
    std::optional<ElementItemCountingStringDataArraySaveFormat> RelatedDecorIDs;
    MetaSceneServerDataItemType Type = MetaSceneServerDataItemType::Decor;
    bool HasVariation = false;
    MetaSceneZoneItemVariation OnActiveVariation = MetaSceneZoneItemVariation::Default;
    std::optional<DecorCharactersContainerData> CharactersData;
    std::optional<Tidewater::DecorSuggestionsData> DecorSuggestionsData;
};

struct MetaSceneDecorServerData {
    // Throws when the row lacks its related ids or its characters.
    explicit MetaSceneDecorServerData(const MetaSceneDecorServerDataSaveFormat& row);
    std::string ToString() const;

    std::string ID;
    MetaSceneZoneName ZoneName;
    // They take whichever variation this decor is given.
    std::vector<std::string> RelatedDecorIDs;
    MetaSceneServerDataItemType Type;
    // Whether the player chooses the look.
    bool HasVariation;
    MetaSceneZoneItemVariation OnActiveVariation;
    // Who walks up to the decor, and how they react to it.
    std::vector<DecorCharactersData> CharactersData;
    std::optional<Tidewater::DecorSuggestionsData> DecorSuggestionsData;
};

}  // namespace Tidewater
