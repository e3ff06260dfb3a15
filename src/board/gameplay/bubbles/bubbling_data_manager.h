// The saved side of bubbles: why each was made, and the cycle in which every third one starts a pause. One record
// serves all boards.
#pragma once

#include "board/engine/unit_type.h"
#include "core/saves/record_manager.h"
#include "platform/runtime/clock.h"

namespace Tidewater {

struct MergeableStorableData;

NAMED_ENUM(BubblingReason, UnitNextLevelsNeedsForTask = 0, TaskRequiredItemMaxLevelGenerator = 1, CanBeGenerator = 2,
           ValidCoin = 3, Random = 4, Constant = 5, Tutorial = 6)

struct BubblingUnitData {
    std::string UnitId;
    UnitType BubbledUnitType{};
    BubblingReason Reason{};
};
BOOST_DESCRIBE_STRUCT(BubblingUnitData, (), (UnitId, BubbledUnitType, Reason))

struct BubblingData {
    std::vector<BubblingUnitData> BubblingUnitsData;
    // In this cycle. A bubble that is popped or bursts still counts.
    int GeneratedBubblesCount = 0;
    // When the last pause began.
    DateTime BubblingCooldownDateTimeTicks = Clock::Now().AddHours(-100);
};
BOOST_DESCRIBE_STRUCT(BubblingData, (), (BubblingUnitsData, GeneratedBubblesCount, BubblingCooldownDateTimeTicks))

class BubblingDataManager final : public BaseDataManager<BubblingData> {
public:
    static constexpr int MaxBubblesOnBoard = 3;
    static constexpr int BubblingCooldownSeconds = 240;

    explicit BubblingDataManager(IDataManager& store);

    bool IsMaxBubblesOnBoard() const { return Data().GeneratedBubblesCount >= MaxBubblesOnBoard; }
    double CurrentBubblingCooldownSeconds() const;
    bool IsOnBubbleCooldown() const { return CurrentBubblingCooldownSeconds() < BubblingCooldownSeconds; }
    bool HasRoomInCycle() const { return !IsMaxBubblesOnBoard() && !IsOnBubbleCooldown(); }

    void AddBubbleData(const MergeableStorableData& unitData, BubblingReason reason);
    void UpdateBubblingCooldown();
    void RemoveBubbleData(const MergeableStorableData& unitData);

    // A saved bubble is rebuilt as a new unit. Once the board stands, the entries of all others are dropped.
    void OnBubbleRegenerate(const MergeableStorableData& oldData, const MergeableStorableData& newData);
    void CheckToRemoveWrongData();

private:
    std::vector<std::string> _currentBubbleUnitsList;
};

}  // namespace Tidewater
