// The rules that script the drops of the first tasks: assets/settings/FTUEDropDataContainer.json.
#pragma once

#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

NAMED_ENUM(FTUEGeneratingConditionType, Repetitive = 0, FillInMerge = 1, ControlsDropCount = 2, BlockedStack = 3,
           DropPerRecharge = 4, RechargeInTaskComplete = 5, SetForAllGenerators = 6)

// A rule: which units to queue into which generator. Its conditions say when:
//
//   Repetitive              at a drop from an empty queue; with DropPerRecharge, only at the start of a full recharge
//   FillInMerge             when a merge makes the generator; needs an exact level
//   RechargeInTaskComplete  after a task, into the highest generator; with SetForAllGenerators, into each
//
// and what else: ControlsDropCount makes the charges follow the queue, and BlockedStack stops them recharging.
struct FTUEGeneratorData {
    bool Has(FTUEGeneratingConditionType condition) const;
    // For a zero-based level.
    bool IsDataLevelValid(int level) const {
        return GeneratorOneBasedLevel == 0 || GeneratorOneBasedLevel - 1 == level;
    }

    UnitType GeneratorType{};
    Tidewater::DropType DropType{};
    // 0 is any level.
    int GeneratorOneBasedLevel = 0;
    std::vector<FTUEGeneratingConditionType> ConditionTypes;
    // Each gives one unit, whatever its count.
    ElementItemCountingDataArray Elements;
};

// Rules that hold from the start of one task until the completion of another.
struct FTUEDropData {
    std::string StartedTaskId;
    std::string CompletedTaskId;
    std::vector<FTUEGeneratorData> GeneratorsData;
};

struct FTUEDropDataContainer {
    static constexpr const char* FileName = "FTUEDropDataContainer";
    static FTUEDropDataContainer Load();

    std::vector<const FTUEDropData*> GetCurrentTaskDropsData(const std::vector<std::string>& startedIds,
                                                             const std::vector<std::string>& completedIds) const;

    std::vector<FTUEDropData> _dropsData;
};

}  // namespace Tidewater
