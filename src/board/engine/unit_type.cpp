/*
 * Sorts unit types into groups and turns them into names and back. The group tests share one list
 * search, while the name functions read the enum's own member table, so a new enum member reaches
 * them without an edit here. The group lists are filled during static initialisation, so another
 * file's static initialiser must not count on them being ready.
 */
#include "board/engine/unit_type.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Tidewater {
namespace {

using enum UnitType;

bool IsListed(const std::vector<UnitType>& types, UnitType type) {
    return std::ranges::count(types, type) > 0;
}

}  // namespace

namespace UnitTypeUtil {

const std::vector<UnitType> CollectableTypes{BronzeCoins,   Diamonds,     Energy,        Star,
                                             EventStar_106, BattlePassXP, BattlePass2XP, ShortEvent1};
const std::vector<UnitType> Chests{BrownChest, BlueChest};
const std::vector<UnitType> RareTypes{Vase,      PeonyFlower, Bottle,   GardeningGloves, OrangeFlower,
                                      Butterfly, Detergent,   PaintCan, Screws,          CleaningTools,
                                      Wood,      Bench,       Moth};
const std::vector<UnitType> DailyTaskBoxTypes{DTBTool,  DTBPeonyFlower,   DTBDetergent, DTBLamp,
                                              DTBBench, DTBCleaningTools, DTBPaintCan,  DTBOrangeFlower};

std::vector<UnitType> All() {
    std::vector<UnitType> all = EnumValues<UnitType>();
    // Removing these two from the full table, rather than listing the rest, lets a new member join
    // by itself.
    std::erase_if(all, [](UnitType type) { return type == None || type == Booster; });
    return all;
}

// Unlike All(), this keeps the names of None and Booster.
std::vector<std::string> ElementStrings() {
    std::vector<std::string> names;
    for (UnitType type : EnumValues<UnitType>()) names.push_back(EnumName(type));
    return names;
}

bool IsCollectable(UnitType unitType) {
    return IsListed(CollectableTypes, unitType);
}
bool IsChest(UnitType unitType) {
    return IsListed(Chests, unitType);
}
bool IsRare(UnitType unitType) {
    return IsListed(RareTypes, unitType);
}
bool IsDailyTaskBox(UnitType unitType) {
    return IsListed(DailyTaskBoxTypes, unitType);
}

std::optional<UnitType> TryParse(std::string_view name) {
    // The comparison is exact: "Star" gives Star, while "star" and "30" give nullopt.
    for (const auto& member : EnumTableOf<UnitType>().Members()) {
        if (member.name == name) return static_cast<UnitType>(member.value);
    }
    return std::nullopt;
}

UnitType Parse(std::string_view name) {
    if (const auto type = TryParse(name)) return *type;
    throw std::invalid_argument(Format("{0} is not declared!", name));
}

void DebugUnitTypesNames() {
    std::string text;
    // Builds one message with a line per type, such as "30 -> Star".
    for (UnitType type : All()) text += Format("\n{0} -> {1}", static_cast<int>(type), type);
    Log::Info(text);
}

}  // namespace UnitTypeUtil

namespace BoardElementAdditionalDataUtil {

const std::vector<UnitType> MarketBoxTypes{BlueBox, GreenBox, PlainBox, RedBox};
// Holds the same eight types as the list in UnitTypeUtil, in another order. IsDailyTaskBox reads
// that other list, so a type added to one belongs in both.
const std::vector<UnitType> DailyTaskBoxTypes{DTBBench,         DTBDetergent,    DTBLamp,     DTBTool,
                                              DTBCleaningTools, DTBOrangeFlower, DTBPaintCan, DTBPeonyFlower};

bool IsMarketBox(UnitType unitType) {
    return IsListed(MarketBoxTypes, unitType);
}

}  // namespace BoardElementAdditionalDataUtil
}  // namespace Tidewater
