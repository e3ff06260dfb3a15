// Which unit types are boosters, and which are the shards that merge into them.
#pragma once

#include "board/engine/unit_type.h"

namespace Tidewater::BoosterDataUtil {

inline bool IsBoosterUnit(UnitType type) {
    return type == UnitType::SplitBooster || type == UnitType::TimeSkipBooster || type == UnitType::TimeChargeBooster;
}

inline bool IsBoosterUnitShard(UnitType type) {
    return type == UnitType::SplitBoosterShard || type == UnitType::TimeSkipBoosterShard ||
           type == UnitType::TimeChargeBoosterShard;
}

}  // namespace Tidewater::BoosterDataUtil
