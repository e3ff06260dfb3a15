// The JSON of one level, as a sheet cell and the cache hold it.
#include "board/engine/elements/board_element_data.h"
#include "platform/runtime/format.h"

namespace Tidewater {

// Stands between the JSON and NextUnitData, so that the keys stay fixed here: the key is
// UnitLevel, while the member it fills in play is OneBasedUnitLevel. The level is one-based on
// both sides, and no shift takes place.
struct NextUnitDataSaveFormat {
    Tidewater::UnitType UnitType{};
    int UnitLevel = 0;  // One-based.
    int RechargeCount = 0;
};

// The names in these lists serve as the JSON keys, and CheckLevel spells some of them again as
// strings, so a rename has to be made in both places. FlashSaleCurrencyData leaves out
// CurrencyType: the JSON does not carry it, and it comes from the initializers in FlashSaleData.
BOOST_DESCRIBE_STRUCT(NextUnitDataSaveFormat, (), (UnitType, UnitLevel, RechargeCount))
BOOST_DESCRIBE_STRUCT(ElementLevelData, (), (Level, Possibility))
BOOST_DESCRIBE_STRUCT(DropElementData, (), (CurrentType, Significance, DropElementLevelsData))
BOOST_DESCRIBE_STRUCT(StackData, (), (StackCount, StackInterval, StackDropIterationCount))
BOOST_DESCRIBE_STRUCT(DropsData, (),
                      (DropElementsData, NextUnitData, DropType, DropsPerRecharge, RechargeTime, FastRechargeTime,
                       SpeedUpCost, IsBlank, StackData))
BOOST_DESCRIBE_STRUCT(FlashSaleCurrencyData, (), (Cost, Significance))
BOOST_DESCRIBE_STRUCT(FlashSaleData, (), (SoftCurrencyData, HardCurrencyData))
BOOST_DESCRIBE_STRUCT(LockData, (), (Cost, Duration))
BOOST_DESCRIBE_STRUCT(MergeElementData, (), (NextUnitData))
BOOST_DESCRIBE_STRUCT(BoosterData, (), (Impact))
BOOST_DESCRIBE_STRUCT(MergeElementItemsArrayServerData, (), (ElementItems))
BOOST_DESCRIBE_STRUCT(MergeElementItemsArrayContainerServerData, (), (ElementItems))
BOOST_DESCRIBE_STRUCT(PreyData, (), (PreyItems, NextUnitData))

// The plain mapping, around which the codec of BoardElementData puts its checks.
struct BoardElementDataSaveFormat : BoardElementData {};
// The base list is empty because the inherited members are named directly. A field added to
// BoardElementData is neither read nor written until it is listed here too.
BOOST_DESCRIBE_STRUCT(BoardElementDataSaveFormat, (),
                      (DoubleClickDropsData, EmptyCellDropsData, FlashSaleData, LockData, MergeElementData, BoosterData,
                       PreyData, Coins, XpDrop, BubbleCost, LayerUnlockCost))

namespace {

// A missing member and an explicit null count as the same thing, and the case of the key does not
// matter. The pointer leads into `object`, so it is good only as long as that lives.
const Json* Optional(const Json& object, std::string_view key) {
    const Json* member = object.FindIgnoreCase(key);
    return member && !member->IsNull() ? member : nullptr;
}

const Json& Required(const Json& object, std::string_view key) {
    if (const Json* member = Optional(object, key)) return *member;
    throw JsonError(Format("\"{0}\" is missing", key));
}

void RequireItems(const Json& object, std::string_view key) {
    if (Required(object, key).Items().empty()) throw JsonError(Format("\"{0}\" is empty", key));
}

// Walks the raw JSON, where a missing object can still be told from one left at its defaults. An
// empty DropElementsData passes, since such a level simply drops nothing, but an entry in it
// without levels is refused.
void CheckLevel(const Json& level) {
    for (const char* kind : {"DoubleClickDropsData", "EmptyCellDropsData"}) {
        const Json& drops = Required(level, kind);
        Required(drops, "StackData");
        for (const Json& entry : Required(drops, "DropElementsData").Items())
            RequireItems(entry, "DropElementLevelsData");
    }
    for (const char* currency : {"SoftCurrencyData", "HardCurrencyData"})
        Required(Required(level, "FlashSaleData"), currency);
    Required(level, "LockData");
    if (const Json* merge = Optional(level, "MergeElementData")) Required(*merge, "NextUnitData");
    // A level without prey passes, and so does one with an empty list of slots, for which IsActive
    // is false. Each slot that is listed needs at least one choice.
    if (const Json* prey = Optional(level, "PreyData")) {
        Required(*prey, "NextUnitData");
        for (const Json& slot : Required(Required(*prey, "PreyItems"), "ElementItems").Items())
            RequireItems(slot, "ElementItems");
    }
}

}  // namespace
}  // namespace Tidewater

namespace Platform {

template <>
struct JsonCodec<Tidewater::NextUnitData> {
    static void Read(const Json& json, Tidewater::NextUnitData& next) {
        // Null leaves `next` as the caller had it.
        if (json.IsNull()) return;
        const auto saved = FromJson<Tidewater::NextUnitDataSaveFormat>(json);
        next = {saved.UnitType, saved.UnitLevel, saved.RechargeCount};
    }
    static Json Write(const Tidewater::NextUnitData& next) {
        return ToJson(Tidewater::NextUnitDataSaveFormat{next.UnitType, next.OneBasedUnitLevel, next.RechargeCount});
    }
};

template <>
struct JsonCodec<Tidewater::MergeElementItemServerData> {
    // The base part and Possibility lie side by side in one JSON object, so both reads take the
    // same `json`.
    static void Read(const Json& json, Tidewater::MergeElementItemServerData& item) {
        ReadJson<Tidewater::ElementItemCountingServerData>(json, item);
        ReadJsonField(json, "Possibility", item.Possibility);
    }
    static Json Write(const Tidewater::MergeElementItemServerData& item) {
        Json json = ToJson(item.ToSaveFormat());
        json.Set("Possibility", item.Possibility);
        return json;
    }
};

// The check comes first and the result is assigned only once it is fully read, so a level that is
// refused leaves `element` untouched.
void JsonCodec<Tidewater::BoardElementData>::Read(const Json& json, Tidewater::BoardElementData& element) {
    Tidewater::CheckLevel(json);
    // Reading through the derived type picks the plain mapping; asking for BoardElementData itself
    // would lead back into this codec.
    element = FromJson<Tidewater::BoardElementDataSaveFormat>(json);
    // A table's kind follows from its place, whatever the JSON says.
    element.DoubleClickDropsData.DropType = Tidewater::DropType::DoubleClick;
    element.EmptyCellDropsData.DropType = Tidewater::DropType::EmptyCell;
}

Json JsonCodec<Tidewater::BoardElementData>::Write(const Tidewater::BoardElementData& element) {
    return ToJson(Tidewater::BoardElementDataSaveFormat{element});
}

}  // namespace Platform
