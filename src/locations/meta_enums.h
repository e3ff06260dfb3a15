// The estate's vocabulary: its zones, the kinds of decor row, and the looks that a decor can have.
#pragma once

#include <span>

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// A zone's name is also its text in the sheet, in resource names and in text keys.
NAMED_ENUM(MetaSceneZoneName, Room1 = 0, Garden1, Garden2, Garden3, Garden4, Garden5, Garden6, Building1, Reception,
           Garden7, Garden8, Garden9, Garden10, Garden11, Garden12, Room2, TennisCourt, DogHouse, Cafe)

NAMED_ENUM(MetaSceneSubZoneName, Room1_1 = 0 ENUM_TEXT("Room1.1"), Room1_2 ENUM_TEXT("Room1.2"),
           Garden1 ENUM_TEXT("Garden1"), Garden2 ENUM_TEXT("Garden2"), Garden3 ENUM_TEXT("Garden3"),
           Garden4 ENUM_TEXT("Garden4"), Garden5 ENUM_TEXT("Garden5"), Garden6 ENUM_TEXT("Garden6"),
           Building1 ENUM_TEXT("Building1"), Reception ENUM_TEXT("Reception"))

NAMED_ENUM(MetaSceneServerDataItemType, Decor = 0, Lock, DoIt, Disabled, AlternativeDecor)

// Default is the look before the restoration.
NAMED_ENUM(MetaSceneZoneItemVariation, Default = 0 ENUM_TEXT("0"), First ENUM_TEXT("1"), Second ENUM_TEXT("2"),
           Third ENUM_TEXT("3"))

// In all four, a look-up by text throws when nothing matches, unless it says otherwise.

namespace MetaSceneZoneNameUtil {

// In the order of the save.
std::span<const MetaSceneZoneName> ActiveZones();
inline std::span<const MetaSceneZoneName> Names() {
    return ActiveZones();
}
std::span<const MetaSceneZoneName> RoomZoneNames();
std::span<const MetaSceneZoneName> GetNotificationOrderedList();
bool IsRoom(MetaSceneZoneName zone);
MetaSceneZoneName GetType(std::string_view text);
// Only for display, and empty for a zone that is no room.
std::string GetUnlockDay(MetaSceneZoneName zone);
std::string GetZoneNameLocalization(MetaSceneZoneName zone);

}  // namespace MetaSceneZoneNameUtil

namespace MetaSceneSubZoneNameUtil {

std::span<const MetaSceneSubZoneName> ActiveZones();
inline std::span<const MetaSceneSubZoneName> Names() {
    return ActiveZones();
}
std::span<const MetaSceneSubZoneName> All();
// Room1_1 for an unknown text.
MetaSceneSubZoneName ParseFromString(std::string_view text);
std::string GetZoneNameLocalization(MetaSceneSubZoneName zone);

}  // namespace MetaSceneSubZoneNameUtil

namespace MetaSceneServerDataItemTypeUtil {

std::span<const MetaSceneServerDataItemType> MetaSceneServerDataItemTypes();
MetaSceneServerDataItemType GetType(std::string_view text);

}  // namespace MetaSceneServerDataItemTypeUtil

namespace MetaSceneZoneItemVariationUtil {

std::span<const MetaSceneZoneItemVariation> Variations();
// Those that the player can choose.
std::span<const MetaSceneZoneItemVariation> ValidVariations();
MetaSceneZoneItemVariation GetZoneName(std::string_view text);

}  // namespace MetaSceneZoneItemVariationUtil
}  // namespace Tidewater
