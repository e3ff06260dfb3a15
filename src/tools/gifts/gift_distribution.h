// Three ways to plan gifts for the player, which no flow of the game uses yet: gift sizes for each target level that
// rise by powers of two to a peak and fall back, handed out as the player's unit count grows; gift types spread over a
// row of slots as evenly as their chances allow; and a fixed table of gifts by level.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logger.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(VelvikGiftTypeName, Gift = 0, Coins, Booster, X2, FlyingThing)

class IGiftType {
public:
    virtual ~IGiftType() = default;

    virtual std::string GiftType() const = 0;
};

class VelvikGiftType final : public IGiftType {
public:
    explicit VelvikGiftType(VelvikGiftTypeName name) : _name(name) {}

    std::string GiftType() const override { return EnumName(_name); }
    VelvikGiftTypeName Name() const { return _name; }

private:
    VelvikGiftTypeName _name;
};

struct GiftRewardData {
    GiftRewardData(std::shared_ptr<const IGiftType> giftType, int giftLevel)
        : GiftType(std::move(giftType)), GiftLevel(giftLevel) {}

    std::shared_ptr<const IGiftType> GiftType;
    int GiftLevel;
};

struct HomogeneousGiftDistributionData {
    HomogeneousGiftDistributionData(int level, int currentIndex, int maxIndex)
        : Level(level), CurrentIndex(currentIndex), MaxIndex(maxIndex) {}

    // Back to 0 after the highest index.
    void IncrementIndex() { CurrentIndex = CurrentIndex + 1 > MaxIndex ? 0 : CurrentIndex + 1; }

    int Level;
    int CurrentIndex;
    int MaxIndex;
};

struct GiftDistributionData {
    int Percents = 0;
    int GiftCount = 0;
};

class IGiftDistributionDataContainer {
public:
    virtual ~IGiftDistributionDataContainer() = default;

    virtual const std::map<int, GiftDistributionData>& GetLevelToDistributionData() const = 0;
};

// Target levels 11 to 39.
class GiftDistributionDataContainer final : public IGiftDistributionDataContainer {
public:
    const std::map<int, GiftDistributionData>& GetLevelToDistributionData() const override;
};

struct GiftStatusData {
    int64_t LastUnitCount = 0;
    int CurrentGiftIndex = 0;
    int LastTargetLevel = 0;
};

// Where the caller keeps the status.
class IGiftStatusDataContainer {
public:
    virtual ~IGiftStatusDataContainer() = default;

    virtual GiftStatusData ReadGiftStatusData() = 0;
    virtual void WriteGiftStatusData(const GiftStatusData& giftStatusData) = 0;
};

class GiftDistributionGenerator {
public:
    explicit GiftDistributionGenerator(const IGiftDistributionDataContainer& dataContainer);

    void CreateDistributionData(double rewardMultiplier);
    // Null when the level has none.
    const std::vector<int64_t>* GetDistributionForTargetLevel(int targetLevel) const;

    // The sizes for one level: rising by powers of two to a peak, and mirrored.
    static std::vector<int64_t> GetGiftSizes(int level, const GiftDistributionData& data, double rewardMultiplier);

private:
    std::map<int, GiftDistributionData> _levels;
    std::map<int, std::vector<int64_t>> _distributions;
};

class GiftDistributionManager {
public:
    GiftDistributionManager(IGiftStatusDataContainer& dataContainer,
                            const IGiftDistributionDataContainer& distributionDataContainer, double rewardMultiplier);

    void SetRewardMultiplier(double rewardMultiplier);
    // The size of the gift due now, or 0. The caller records it with GiftGiven and SelectNextGift.
    int64_t GetNextGiftUnitCount(int64_t currentUnitCount, int targetLevel);
    void GiftGiven(int64_t currentUnitCount, int64_t giftUnitCount);
    void SelectNextGift();
    void LevelUp(int targetLevel, int64_t countToBeforeFirstGift);
    bool IsDistributionForTargetLevelDefined(int targetLevel) const;
    const GiftStatusData& Status() const { return _status; }

private:
    void Write() { _dataContainer.WriteGiftStatusData(_status); }

    IGiftStatusDataContainer& _dataContainer;
    GiftDistributionGenerator _generator;
    GiftStatusData _status;
};

class HomogeneousGiftGenerator {
public:
    using Probabilities = std::vector<std::pair<std::shared_ptr<const IGiftType>, int>>;
    using Slots = std::vector<std::shared_ptr<const IGiftType>>;

    // `size` slots, each holding a type or none. Each type takes its share of the slots, in percent, as evenly
    // spread as it can; a probability below 1 or fewer than 100 slots is refused.
    static Slots GetDistribution(const Probabilities& probabilities, int size);
};

struct PredefinedGiftData {
    int64_t BoardUnitCount;
    int GiftedLevel;
    std::shared_ptr<const IGiftType> GiftType;
};

class IPredefinedGiftDistribution {
public:
    virtual ~IPredefinedGiftDistribution() = default;

    virtual std::vector<std::pair<int, std::vector<PredefinedGiftData>>> GetDataForLevel(int level) const = 0;
};

// Levels 6 to 9.
class PredefinedGiftDistribution final : public IPredefinedGiftDistribution {
public:
    std::vector<std::pair<int, std::vector<PredefinedGiftData>>> GetDataForLevel(int level) const override;
};

}  // namespace Tidewater
