// The saved form of a unit. Some dates are ticks in a string and others ticks in a number, and one key is misspelt:
// players' saves hold them so.
#include <algorithm>

#include "board/engine/saves/mergeable_storable_data.h"
#include "core/logger.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"

namespace Tidewater {

// These three are saved just as they are in memory, so renaming a described member here also
// renames its key in the save. Their dates are DateTime fields and do not pass through TicksText
// or DateOrNow.
BOOST_DESCRIBE_STRUCT(MergeableStackData, (), (ReserveDropCount, DropStartDate))
BOOST_DESCRIBE_STRUCT(BoosterLocalData, (), (IsBoosterActive, ActivatingDate, StackCount))
BOOST_DESCRIBE_STRUCT(PreyLocalData, (), (CurrentPreyItems, TargetPreyItems))

struct MergeableDropDataSaveFormat {
    // The order of these fields matters: Saved fills them by position.
    int DropsCount = 0;
    std::string RechargeDateTime;
    int RechargedCount = 0;
    bool IsStackBlocked = false;
    MergeableStackData StackData;
    // Starts at 0, below the lowest valid place in a series; Restored lifts it to 1.
    int RechargeIteration = 0;
    std::string RechargeIterationResetTime;
    double BoostedRechargeTime = 0;
};
// A new field has to be added to the struct, to this list, to Saved and to Restored, or it will
// not survive a save and a load.
BOOST_DESCRIBE_STRUCT(MergeableDropDataSaveFormat, (),
                      (DropsCount, RechargeDateTime, RechargedCount, IsStackBlocked, StackData, RechargeIteration,
                       RechargeIterationResetTime, BoostedRechargeTime))

struct LockLocalDataSaveFormat {
    bool IsUnlocked = false;
    bool IsInUnlockProcess = false;
    std::string UnlockStartDateTimeTicks;
    float DurationMultiplier = 0;
    double BoostedRechargeTime = 0;
    int RvBoostedCount = 0;
};
BOOST_DESCRIBE_STRUCT(LockLocalDataSaveFormat, (),
                      (IsUnlocked, IsInUnlockProcess, UnlockStartDateTimeTicks, DurationMultiplier, BoostedRechargeTime,
                       RvBoostedCount))

struct BubbleLocalDataSaveFormat {
    // This is the misspelt key. With the spelling corrected, it would no longer match the key in
    // players' saves.
    bool IsinBubbleState = false;
    // A date held directly, where the other formats here hold text, so Restored copies it without
    // DateOrNow.
    DateTime BubbleStartDateTimeTicks;
    int BoostedCostCount = 0;
};
BOOST_DESCRIBE_STRUCT(BubbleLocalDataSaveFormat, (), (IsinBubbleState, BubbleStartDateTimeTicks, BoostedCostCount))

struct MergeableStorableDataSaveFormat {
    int Level = 0;
    std::string UnitType;
    bool HasLayer = false;
    bool IsInBox = false;
    int FrameId = 0;
    std::string FreezeDateTime;
    // The optional parts may be absent from a record; Restored then gives that part its defaults
    // and the rest of the unit still loads.
    std::optional<MergeableDropDataSaveFormat> DoubleClickMergeableDropData;
    std::optional<MergeableDropDataSaveFormat> EmptyCellMergeableDropData;
    std::optional<LockLocalDataSaveFormat> LockLocalData;
    Tidewater::BoosterLocalData BoosterLocalData;
    std::optional<BubbleLocalDataSaveFormat> BubbleLocalData;
    Tidewater::PreyLocalData PreyLocalData;
    std::string UniqueId;
};
BOOST_DESCRIBE_STRUCT(MergeableStorableDataSaveFormat, (),
                      (Level, UnitType, HasLayer, IsInBox, FrameId, FreezeDateTime, DoubleClickMergeableDropData,
                       EmptyCellMergeableDropData, LockLocalData, BoosterLocalData, BubbleLocalData, PreyLocalData,
                       UniqueId))

namespace {

std::string TicksText(DateTime date) {
    return std::to_string(date.Ticks());
}

DateTime DateOrNow(const std::string& ticksText) {
    const auto ticks = ParseInt64(ticksText);
    // The checks run in this order so that a DateTime is made only from a number that is present
    // and not negative. Text that is no number, "-5" and a value past the last date all give the
    // current time; "0" is a valid date and is kept.
    return ticks && *ticks >= 0 && DateTime(*ticks) <= DateTime::MaxValue() ? DateTime(*ticks) : Clock::Now();
}

MergeableDropDataSaveFormat Saved(const MergeableDropData& drops) {
    // Filled by position, so the values must follow the order of the fields in
    // MergeableDropDataSaveFormat. Two neighbours of the same type could be swapped without an
    // error from the compiler.
    return {drops.DropsCount,
            TicksText(drops.RechargeDateTime),
            drops.RechargedCount,
            drops.IsStackBlocked,
            drops.StackData,
            drops.RechargeIteration,
            TicksText(drops.RechargeIterationResetTime),
            drops.BoostedRechargeTime};
}

MergeableDropData Restored(const std::optional<MergeableDropDataSaveFormat>& saved) {
    if (!saved) return {};
    // Passing false for isBlank keeps the saved count as it is; true would set it to 0.
    MergeableDropData drops(saved->DropsCount, false, DateOrNow(saved->RechargeDateTime));
    drops.RechargedCount = saved->RechargedCount;
    drops.IsStackBlocked = saved->IsStackBlocked;
    drops.StackData = saved->StackData;
    // A saved 0 becomes 1 and a saved 4 stays 4, which keeps the rule that the place in the series
    // is at least 1.
    drops.RechargeIteration = std::max(1, saved->RechargeIteration);
    drops.RechargeIterationResetTime = DateOrNow(saved->RechargeIterationResetTime);
    drops.BoostedRechargeTime = saved->BoostedRechargeTime;
    return drops;
}

LockLocalDataSaveFormat Saved(const LockLocalData& lock) {
    // By position too, in the order of LockLocalDataSaveFormat.
    return {lock.IsUnlocked,         lock.IsInUnlockProcess,   TicksText(lock.UnlockStartDateTime),
            lock.DurationMultiplier, lock.BoostedRechargeTime, lock.RvBoostedCount};
}

LockLocalData Restored(const std::optional<LockLocalDataSaveFormat>& saved) {
    // A record with no lock part gives an unlocked unit, since that is the default of
    // LockLocalData.
    if (!saved) return {};
    LockLocalData lock(saved->IsUnlocked);
    lock.IsInUnlockProcess = saved->IsInUnlockProcess;
    lock.UnlockStartDateTime = DateOrNow(saved->UnlockStartDateTimeTicks);
    lock.DurationMultiplier = saved->DurationMultiplier;
    lock.BoostedRechargeTime = saved->BoostedRechargeTime;
    lock.RvBoostedCount = saved->RvBoostedCount;
    return lock;
}

BubbleLocalDataSaveFormat Saved(const BubbleLocalData& bubble) {
    return {bubble.IsInBubbleState.Value(), bubble.BubbleStartDateTime, bubble.BoostedCostCount};
}

BubbleLocalData Restored(const std::optional<BubbleLocalDataSaveFormat>& saved) {
    if (!saved) return {};
    BubbleLocalData bubble(saved->IsinBubbleState);
    // Replaces the date that the constructor has just set, which for a unit without a bubble lies
    // a day back.
    bubble.BubbleStartDateTime = saved->BubbleStartDateTimeTicks;
    bubble.BoostedCostCount = saved->BoostedCostCount;
    return bubble;
}

MergeableStorableDataSaveFormat SaveFormatOf(const MergeableStorableData& unit) {
    // Designated initializers must follow the order of declaration, so a new field goes in the
    // same place here as in the struct. One left out would compile and be saved with its default.
    // The optional parts are all filled, so a unit written here has each of them.
    return {
        .Level = unit.Level,
        .UnitType = EnumName(unit.UnitType),
        .HasLayer = unit.HasLayer.Value(),
        .IsInBox = unit.IsInBox.Value(),
        .FrameId = unit.FrameId.Value(),
        .FreezeDateTime = TicksText(unit.FreezeDateTime),
        .DoubleClickMergeableDropData = Saved(unit.DoubleClickMergeableDropData),
        .EmptyCellMergeableDropData = Saved(unit.EmptyCellMergeableDropData),
        .LockLocalData = Saved(unit.LockLocalData),
        .BoosterLocalData = unit.BoosterLocalData,
        .BubbleLocalData = Saved(unit.BubbleLocalData),
        .PreyLocalData = unit.PreyLocalData,
        .UniqueId = unit.UniqueId,
    };
}

}  // namespace
}  // namespace Tidewater

namespace Platform {

using Tidewater::MergeableStorableData;
using Tidewater::MergeableStorableDataList;

void JsonCodec<MergeableStorableData>::Read(const Json& json, MergeableStorableData& unit) {
    using namespace Tidewater;
    // The whole record is converted before the unit is touched, so a failure in this step leaves
    // the unit as it was.
    const auto saved = FromJson<MergeableStorableDataSaveFormat>(json);
    unit.UnitType = UnitTypeUtil::Parse(saved.UnitType);
    unit.Level = saved.Level;
    unit.HasLayer = saved.HasLayer;
    unit.IsInBox = saved.IsInBox;
    unit.FrameId = saved.FrameId;
    unit.FreezeDateTime = DateOrNow(saved.FreezeDateTime);
    unit.DoubleClickMergeableDropData = Restored(saved.DoubleClickMergeableDropData);
    unit.EmptyCellMergeableDropData = Restored(saved.EmptyCellMergeableDropData);
    unit.LockLocalData = Restored(saved.LockLocalData);
    unit.BoosterLocalData = saved.BoosterLocalData;
    unit.BubbleLocalData = Restored(saved.BubbleLocalData);
    unit.PreyLocalData = saved.PreyLocalData;
    // A record without an id gets a new one, which lasts only once the unit is saved again; until
    // then each load gives another.
    unit.UniqueId = saved.UniqueId.empty() ? NewGuid() : saved.UniqueId;
}

Json JsonCodec<MergeableStorableData>::Write(const MergeableStorableData& unit) {
    // Both Write overloads go through SaveFormatOf, so the tree and the streamed text hold the
    // same fields.
    return ToJson(Tidewater::SaveFormatOf(unit));
}

void JsonCodec<MergeableStorableData>::Write(JsonWriter& out, const MergeableStorableData& unit) {
    WriteJson(out, Tidewater::SaveFormatOf(unit));
}

void JsonCodec<MergeableStorableDataList>::Read(const Json& json, MergeableStorableDataList& units) {
    // The list is replaced, not added to. Items() runs outside the try, so an exception from it
    // reaches the caller, with the list already empty.
    units.clear();
    for (const Json& item : json.Items()) {
        // The try sits inside the loop so that one unreadable unit costs only itself: of five with
        // a bad third, four are loaded, in their saved order. A null result is dropped without a
        // log entry.
        try {
            if (auto unit = FromJson<Tidewater::MergeableStorableDataPtr>(item)) units.push_back(std::move(unit));
        } catch (const std::exception& error) {
            Tidewater::ConsoleOutDebugLogUtil("MergeableStorableData")
                .LogError(Format("Skipped a saved unit: {0}", error.what()));
        }
    }
}

Json JsonCodec<MergeableStorableDataList>::Write(const MergeableStorableDataList& units) {
    Json json = Json::Array();
    // Keeps the order of the list. Null pointers are not filtered here, as they are on reading.
    for (const auto& unit : units) json.Append(ToJson(unit));
    return json;
}

void JsonCodec<MergeableStorableDataList>::Write(JsonWriter& out, const MergeableStorableDataList& units) {
    // An empty list still writes both brackets, and so an empty array.
    out.BeginArray();
    for (const auto& unit : units) WriteJson(out, unit);
    out.EndArray();
}

}  // namespace Platform
