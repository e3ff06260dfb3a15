// The kinds of unit. A unit is a type and a zero-based level. Saves and sheets hold both the names and the numbers, so
// neither may change: new types go at the end.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// clang-format off
NAMED_ENUM(UnitType,
    None = 0, Bench = 1, BlueBox = 2, BlueChest = 3, Booster = 4, Bottle = 5, BronzeCoins = 6, BroomCabinet = 7,
    BrownChest = 8, CleaningTools = 9, Diamonds = 10, Drawer = 11, EmptySeedBag = 12, Energy = 13, EnergyChest = 14,
    Flowerpot = 15, GardeningGloves = 16, GardeningToolbox = 17, GardeningTools = 18, GreenBox = 19, Lamp = 20,
    OrangeFlower = 21, PaintCan = 22, PeonyFlower = 23, PiggyBank = 24, PlainBox = 25, PlantedBush = 26,
    RedBox = 27, Screws = 28, SeedBag = 29, Star = 30, TheBeginning = 31, Toolbox = 32, Tools = 33, ToyCar = 34,
    Tree = 35, Vase = 36, Wood = 37, Detergent = 38, Moth = 39, DTBTool = 40, DTBPeonyFlower = 41,
    DTBDetergent = 42, DTBLamp = 43, DTBBench = 44, DTBCleaningTools = 45, DTBPaintCan = 46, DTBOrangeFlower = 47,
    Butterfly = 48, SplitBoosterShard = 49, SplitBooster = 50, TimeSkipBoosterShard = 51, TimeSkipBooster = 52,
    TimeChargeBoosterShard = 53, TimeChargeBooster = 54, WoodChipper_101 = 55, GardenBush_102 = 56,
    Numbers_103 = 57, GardenFurniture_104 = 58, Portrait_105 = 59, EventStar_106 = 60, GardenStatue_107 = 61,
    TheNewBeginning_108 = 62, CashRegister_109 = 63, RotaryPhone_110 = 64, BoxPallet_111 = 65,
    GrandfathersClock_112 = 66, WoodChipperG_113 = 67, DTBGardeningTool = 68, GreenCardBooster = 69,
    PurpleCardBooster = 70, BattlePassXP = 71, Shrapnel = 72, Locket = 73, Mosaic = 74, BattlePass2XP = 75,
    ShortEvent1 = 76)
// clang-format on

// How a generator drops: when it is tapped, or by itself into the empty cells around it.
NAMED_ENUM(DropType, DoubleClick = 0, EmptyCell = 1)

namespace UnitTypeUtil {

// Collected by a tap.
extern const std::vector<UnitType> CollectableTypes;
extern const std::vector<UnitType> Chests;
extern const std::vector<UnitType> RareTypes;
extern const std::vector<UnitType> DailyTaskBoxTypes;

// Every type but None and Booster.
std::vector<UnitType> All();
std::vector<std::string> ElementStrings();
bool IsCollectable(UnitType unitType);
bool IsChest(UnitType unitType);
bool IsRare(UnitType unitType);
bool IsDailyTaskBox(UnitType unitType);

// Both take a member's exact name, and no number. Parse throws for anything else.
std::optional<UnitType> TryParse(std::string_view name);
UnitType Parse(std::string_view name);

void DebugUnitTypesNames();

}  // namespace UnitTypeUtil

// The boxes, in the order that the information screens list them.
namespace BoardElementAdditionalDataUtil {

extern const std::vector<UnitType> MarketBoxTypes;
extern const std::vector<UnitType> DailyTaskBoxTypes;

bool IsMarketBox(UnitType unitType);

}  // namespace BoardElementAdditionalDataUtil

// The main board. Each event has a board of its own, under its own game name.
inline constexpr const char* kDefaultGameName = "DefaultGame";

namespace MergeGameNameUtil {
inline constexpr const char* DefaultGame = kDefaultGameName;
inline constexpr const char* Event1 = "Event1";
inline constexpr const char* ShortEvent = "ShortEvent";
}  // namespace MergeGameNameUtil

}  // namespace Tidewater

// A unit type's text is its name.
template <>
inline std::string Platform::EnumText(Tidewater::UnitType value) {
    return EnumName(value);
}
