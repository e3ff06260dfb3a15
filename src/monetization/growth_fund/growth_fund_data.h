// The growth fund's saved record, the entry "GrowthFundDataManager" of the common store: when it started, whether it
// was bought, and which level rewards have been claimed. And its reward rows and its store product, both settings.
#pragma once

#include "core/saves/record_manager.h"
#include "economy/levels/progress_data.h"
#include "economy/purchases/purchase_manager.h"

namespace Tidewater {

NAMED_ENUM(GrowthRewardType, HardCurrency ENUM_TEXT("HardCurrency"), SoftCurrency ENUM_TEXT("SoftCurrency"),
           Energy ENUM_TEXT("Energy"))

struct GrowthFundProgressItemDataSaveFormat {
    int Level = 0;
    bool IsClaimed = false;
};
BOOST_DESCRIBE_STRUCT(GrowthFundProgressItemDataSaveFormat, (), (Level, IsClaimed))

class GrowthFundProgressItemData {
public:
    explicit GrowthFundProgressItemData(int level) : Level(level) {}
    explicit GrowthFundProgressItemData(const GrowthFundProgressItemDataSaveFormat& saved)
        : Level(saved.Level), IsClaimedLocal(saved.IsClaimed) {}
    GrowthFundProgressItemDataSaveFormat ToSaveFormat() const { return {Level, IsClaimedLocal.Value()}; }
    bool IsClaimed() const { return IsClaimedLocal.Value(); }
    std::string ToString() const;

    // The one-based player level of its reward row.
    int Level;
    UpdatingValue<bool> IsClaimedLocal;
};

struct GrowthFundProgressDataSaveFormat : CommonProgressLevelItemDataSaveFormat {
    std::vector<GrowthFundProgressItemDataSaveFormat> LevelsData;
};
BOOST_DESCRIBE_STRUCT(GrowthFundProgressDataSaveFormat, (CommonProgressLevelItemDataSaveFormat), (LevelsData))

class GrowthFundProgressData final : public CommonProgressLevelItemData {
public:
    explicit GrowthFundProgressData(const GrowthFundProgressDataSaveFormat& saved = {});
    GrowthFundProgressDataSaveFormat ToSaveFormat() const;
    const std::vector<std::shared_ptr<GrowthFundProgressItemData>>& LevelsData() const { return LevelsDataLocal; }
    std::string ToString() const;

    std::vector<std::shared_ptr<GrowthFundProgressItemData>> LevelsDataLocal;
};

struct GrowthFundDataSaveFormat {
    DateTime StartDate;
    float DurationInDays = 5;
    bool IsPurchased = false;
    bool IsCompletedLocal = false;
    GrowthFundProgressDataSaveFormat ProgressDataLocal;
};
BOOST_DESCRIBE_STRUCT(GrowthFundDataSaveFormat, (),
                      (StartDate, DurationInDays, IsPurchased, IsCompletedLocal, ProgressDataLocal))

class GrowthFundData {
public:
    // Not started: it began 500 days ago, and so is over.
    GrowthFundData();
    explicit GrowthFundData(const GrowthFundDataSaveFormat& saved);
    GrowthFundDataSaveFormat ToSaveFormat() const;

    DateTime FinishDate() const { return StartDate.AddDays(DurationInDays); }
    bool IsActive() const;
    const IUpdatingValue<bool>& IsPurchased() const { return IsPurchasedLocal; }
    // It has been started, which happens once a player.
    bool IsOfferCompleted() const { return IsOfferCompletedLocal.Value(); }
    const GrowthFundProgressData& ProgressData() const { return *ProgressDataLocal; }
    std::string ToString() const;

    DateTime StartDate;
    float DurationInDays = 5;
    UpdatingValue<bool> IsPurchasedLocal;
    UpdatingValue<bool> IsOfferCompletedLocal;
    std::shared_ptr<GrowthFundProgressData> ProgressDataLocal = std::make_shared<GrowthFundProgressData>();
};

// One reward row: claimable from a one-based player level on.
struct GrowthFundRewardData {
    int Level = 0;
    GrowthRewardType RewardType = GrowthRewardType::HardCurrency;
    int RewardAmount = 0;
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(GrowthFundRewardData, (), (Level, RewardType, RewardAmount, Icon))

// assets/settings/GrowthFundDataContainer.json.
class GrowthFundDataContainer final {
public:
    static GrowthFundDataContainer Load();
    explicit GrowthFundDataContainer(std::vector<GrowthFundRewardData> rows = {}) : _rewardDatArray(std::move(rows)) {}

    const std::vector<GrowthFundRewardData>& RewardsData() const { return _rewardDatArray; }
    // The first row of that level, or null.
    const GrowthFundRewardData* GetData(int level) const;

private:
    std::vector<GrowthFundRewardData> _rewardDatArray;
};

struct GrowthFundProductData : IPurchaseSupportable {
    std::string ProductID;

    static GrowthFundProductData Load();
    std::vector<CommonProductData> GetProducts() const override { return {{ProductID, CustomProductType::Consumable}}; }
};
BOOST_DESCRIBE_STRUCT(GrowthFundProductData, (), (ProductID))

class IGrowthFundDataManager {
public:
    virtual ~IGrowthFundDataManager() = default;
    virtual const GrowthFundData& Data() const = 0;
};

class GrowthFundDataManager final : public BaseDataManager<GrowthFundData, GrowthFundDataSaveFormat>,
                                    public IGrowthFundDataManager {
public:
    explicit GrowthFundDataManager(IDataManager& store);

    const GrowthFundData& Data() const override { return BaseDataManager::Data(); }
    // For the rows of `rewards`, from now.
    void StartGrowthFund(const GrowthFundDataContainer& rewards);
    // Returns false, changing nothing, when no item has that level or it is claimed already.
    bool ClaimReward(int level);
    void SetPurchasedState();
};

}  // namespace Tidewater
