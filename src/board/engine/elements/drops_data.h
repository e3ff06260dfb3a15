// What a generator drops in one of its two ways, and how it recharges. Times are minutes.
#pragma once

#include "board/engine/unit_type.h"

namespace Tidewater {

// A unit that something turns into.
struct NextUnitData {
    int UnitLevel() const { return OneBasedUnitLevel - 1; }
    bool IsValid() const { return UnitType != Tidewater::UnitType::None; }
    std::string ToString() const;

    Tidewater::UnitType UnitType = Tidewater::UnitType::None;
    int OneBasedUnitLevel = 1;
    // The recharges after which a generator is used up; 0 or less is no limit.
    int RechargeCount = 0;
};

struct ElementLevelData {
    int Level = 0;  // One-based.
    int Possibility = 0;
};

struct DropElementData {
    // Zero-based. Throws when there are no levels.
    int GetRandomLevel() const;

    UnitType CurrentType = UnitType::None;
    int Significance = 0;
    std::vector<ElementLevelData> DropElementLevelsData;
};

struct StackData {
    bool HasStack() const { return StackCount > 1; }
    std::string ToString() const;

    // How many recharges the generator can hold.
    float StackCount = 0;
    // The reserve refills in steps: the time of one, and how many make a recharge.
    float StackInterval = 0;
    float StackDropIterationCount = 0;
};

using DifficultyMultiplier = Fn<float(UnitType)>;

struct DropsData {
    bool IsGenerator() const { return !DropElementsData.empty(); }
    bool IsRechargeable() const { return DropsPerRecharge >= 1 && (RechargeTime > 0 || FastRechargeTime > 0); }
    int MaxDropCount() const;

    // Whether the type drops at that ONE-based level.
    bool HasGenerator(UnitType targetUnitType, int targetLevel, bool isIgnoreLevel) const;
    // The share of all drops that are of the type; 0 unless its entry reaches `targetLevel` as the sheet counts.
    float GetSignificanceValue(UnitType unitType, int targetLevel) const;
    // A weighted draw; with no multiplier every type keeps its weight. Throws when the table is empty.
    const DropElementData& GetRandomDropElementData(const DifficultyMultiplier& getDifficultyMultiplier = {}) const;
    std::string ToString() const;

    std::vector<DropElementData> DropElementsData;
    // What the generator turns into when it runs out.
    Tidewater::NextUnitData NextUnitData;
    Tidewater::DropType DropType = Tidewater::DropType::DoubleClick;
    int DropsPerRecharge = 0;
    float RechargeTime = 0;
    float FastRechargeTime = 0;
    int SpeedUpCost = 0;
    // A new unit starts with no charges.
    bool IsBlank = false;
    Tidewater::StackData StackData;
};

}  // namespace Tidewater
