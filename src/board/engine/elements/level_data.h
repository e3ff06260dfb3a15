// Levels with goals to collect. No board plays them at present.
#pragma once

#include <algorithm>

#include "board/engine/unit_type.h"
#include "core/events/updating_value.h"
#include "core/saves/record_conversion.h"

namespace Tidewater {

// The saved form of a goal, where the collected count is a plain int instead of an UpdatingValue.
struct KeystoneGoalDataSaveFormat {
    Tidewater::UnitType UnitType{};
    int Level = 0;
    int GoalCount = 0;
    int CollectedCount = 0;
    int DropLevel = 0;
    float DropProbability = 0;
};
BOOST_DESCRIBE_STRUCT(KeystoneGoalDataSaveFormat, (),
                      (UnitType, Level, GoalCount, CollectedCount, DropLevel, DropProbability))

struct KeystoneGoalData {
    using SaveFormat = KeystoneGoalDataSaveFormat;

    KeystoneGoalData() = default;
    // Starts a goal with nothing collected. The drop level and probability come before the level
    // and count here, but after them in the record. Both levels are ints, so swapping them
    // compiles without complaint.
    KeystoneGoalData(Tidewater::UnitType unitType, int dropLevel, float dropProbability, int level, int goalCount)
        : KeystoneGoalData(SaveFormat{unitType, level, goalCount, 0, dropLevel, dropProbability}) {}
    explicit KeystoneGoalData(const SaveFormat& saved)
        : UnitType(saved.UnitType),
          Level(saved.Level),
          GoalCount(saved.GoalCount),
          CollectedCount(saved.CollectedCount),
          DropLevel(saved.DropLevel),
          DropProbability(saved.DropProbability) {}
    SaveFormat ToSaveFormat() const {
        // Values are matched to the record by position, so a change in the order of its fields has
        // to be repeated here and in the constructor above.
        return {UnitType, Level, GoalCount, CollectedCount.Value(), DropLevel, DropProbability};
    }

    // Collecting more than asked still completes the goal, and a GoalCount of 0 is complete from
    // the start.
    bool IsGoalCompleted() const { return CollectedCount.Value() >= GoalCount; }

    Tidewater::UnitType UnitType{};
    int Level = 0;
    int GoalCount = 0;
    UpdatingValue<int> CollectedCount;
    int DropLevel = 0;
    float DropProbability = 0;
};

struct LevelData {
    // True for a level without goals, as all_of is for an empty list.
    bool IsAllGoalsCompleted() const { return std::ranges::all_of(GoalsData, &KeystoneGoalData::IsGoalCompleted); }

    std::string LevelId;
    std::vector<KeystoneGoalData> GoalsData;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (LevelId, GoalsData))

struct LevelCompletedData {
    std::string Id;
    int StarsCount = 0;
};
BOOST_DESCRIBE_STRUCT(LevelCompletedData, (), (Id, StarsCount))

struct LevelTargetItemData {
    // Both levels are text here but numbers in KeystoneGoalData, so they need parsing on the way
    // there.
    std::string DropLevel;
    float DropProbability = 0;
    std::string GoalLevel;
    int GoalCount = 0;
    Tidewater::UnitType UnitType{};
};
// Code that goes through the description sees just the fields named in it, so a new field has to
// be added here too.
BOOST_DESCRIBE_STRUCT(LevelTargetItemData, (), (DropLevel, DropProbability, GoalLevel, GoalCount, UnitType))

struct KeystoneLevelItemData {
    std::string Id;
    std::vector<LevelTargetItemData> TargetItemsData;
};
BOOST_DESCRIBE_STRUCT(KeystoneLevelItemData, (), (Id, TargetItemsData))

}  // namespace Tidewater
