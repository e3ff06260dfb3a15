/*
 * Keeps the zone lists and turns enum members into text and back. Orders that matter are written
 * out by hand, while complete lists come from the enum tables. Look-ups by text go through
 * Matched, which throws, except for sub-zones, which fall back to a member. The hand-written
 * arrays are static because the returned spans only point at them.
 */
#include "locations/meta_enums.h"

#include <algorithm>
#include <stdexcept>

#include "core/util/text_parsing.h"
#include "platform/text/translations.h"

namespace Tidewater {
namespace {

// Turns an empty result into an exception that names the enum and the text, so that bad data can
// be traced.
template <class E>
E Matched(std::optional<E> member, std::string_view text) {
    if (!member) throw std::out_of_range("No " + EnumTableOf<E>().TypeName() + " has the text " + std::string(text));
    return *member;
}

}  // namespace

namespace MetaSceneZoneNameUtil {

using enum MetaSceneZoneName;

// A zone's place here is not its enum value: Room1 has the value 0 but stands at index 7.
std::span<const MetaSceneZoneName> ActiveZones() {
    static constexpr MetaSceneZoneName zones[] = {
        Garden1, Garden2, Garden3,  Garden4,  Garden5,  Garden6, Building1,   Room1,    Reception, Garden7,
        Garden8, Garden9, Garden10, Garden11, Garden12, Room2,   TennisCourt, DogHouse, Cafe};
    return zones;
}

std::span<const MetaSceneZoneName> RoomZoneNames() {
    static constexpr MetaSceneZoneName zones[] = {Room1, Reception, Room2};
    return zones;
}

// Holds the same 19 zones as ActiveZones, with Room1, Building1 and Reception moved to the front.
// A new zone has to be added to each list by hand.
std::span<const MetaSceneZoneName> GetNotificationOrderedList() {
    static constexpr MetaSceneZoneName zones[] = {
        Room1,   Building1, Reception, Garden1,  Garden2,  Garden3, Garden4,     Garden5,  Garden6, Garden7,
        Garden8, Garden9,   Garden10,  Garden11, Garden12, Room2,   TennisCourt, DogHouse, Cafe};
    return zones;
}

// Follows RoomZoneNames, so Building1 does not count as a room.
bool IsRoom(MetaSceneZoneName zone) {
    return std::ranges::count(RoomZoneNames(), zone) > 0;
}

MetaSceneZoneName GetType(std::string_view text) {
    return Matched(EnumParserUtil::TryParseEnumFromString<MetaSceneZoneName>(text), text);
}

// The cases match RoomZoneNames; a room added there needs a case here too, or its day stays empty.
std::string GetUnlockDay(MetaSceneZoneName zone) {
    switch (zone) {
        case Room1: return "2";
        case Reception: return "5";
        case Room2: return "13";
        default: return {};
    }
}

std::string GetZoneNameLocalization(MetaSceneZoneName zone) {
    return Translate("ZoneNames/" + EnumName(zone));
}

}  // namespace MetaSceneZoneNameUtil

namespace MetaSceneSubZoneNameUtil {

// Eight of the ten sub-zones: Room1_2 and Building1 are found only in All().
std::span<const MetaSceneSubZoneName> ActiveZones() {
    using enum MetaSceneSubZoneName;
    static constexpr MetaSceneSubZoneName zones[] = {Garden1, Room1_1,   Garden2, Garden3,
                                                     Garden4, Reception, Garden5, Garden6};
    return zones;
}

std::span<const MetaSceneSubZoneName> All() {
    return EnumValues<MetaSceneSubZoneName>();
}

// The caller cannot tell an unknown text from a real "Room1.1", since both give the same member.
MetaSceneSubZoneName ParseFromString(std::string_view text) {
    return EnumFromText<MetaSceneSubZoneName>(text).value_or(MetaSceneSubZoneName::Room1_1);
}

// Uses the text and not the name, so the key for Room1_1 is "ZoneNames/Room1.1", with a dot.
std::string GetZoneNameLocalization(MetaSceneSubZoneName zone) {
    return Translate("ZoneNames/" + EnumText(zone));
}

}  // namespace MetaSceneSubZoneNameUtil

namespace MetaSceneServerDataItemTypeUtil {

std::span<const MetaSceneServerDataItemType> MetaSceneServerDataItemTypes() {
    return EnumValues<MetaSceneServerDataItemType>();
}

MetaSceneServerDataItemType GetType(std::string_view text) {
    return Matched(EnumParserUtil::TryParseEnumFromString<MetaSceneServerDataItemType>(text), text);
}

}  // namespace MetaSceneServerDataItemTypeUtil

namespace MetaSceneZoneItemVariationUtil {

std::span<const MetaSceneZoneItemVariation> Variations() {
    return EnumValues<MetaSceneZoneItemVariation>();
}

// Skips the first entry, which relies on Default staying first in the enum; First, Second and
// Third remain.
std::span<const MetaSceneZoneItemVariation> ValidVariations() {
    return Variations().subspan(1);
}

// The text is the digit given in the enum, so "2" gives Second.
MetaSceneZoneItemVariation GetZoneName(std::string_view text) {
    return Matched(EnumFromText<MetaSceneZoneItemVariation>(text), text);
}

}  // namespace MetaSceneZoneItemVariationUtil
}  // namespace Tidewater
