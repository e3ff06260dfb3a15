// Which unit types are boosters.
#pragma once

#include "board/engine/unit_type.h"

namespace Tidewater::BoosterDataUtil {

// Sorts unit types into boosters, booster shards and cards by comparing them with fixed lists, so
// a new type belongs to no group until it is added here; the groups do not overlap, and a card is
// not a booster unit.
inline bool IsBoosterUnit(UnitType type) {
    return type == UnitType::SplitBooster || type == UnitType::TimeSkipBooster || type == UnitType::TimeChargeBooster;
}

inline bool IsBoosterUnitShard(UnitType type) {
    return type == UnitType::SplitBoosterShard || type == UnitType::TimeSkipBoosterShard ||
           type == UnitType::TimeChargeBoosterShard;
}

inline bool IsCard(UnitType type) {
    return type == UnitType::GreenCardBooster || type == UnitType::PurpleCardBooster;
}

// Used by dropping it on another unit.
inline bool IsMergeableUnit(UnitType type) {
    return type == UnitType::SplitBooster || IsCard(type);
}

}  // namespace Tidewater::BoosterDataUtil
