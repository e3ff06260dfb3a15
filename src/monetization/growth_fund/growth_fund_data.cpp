/*
 * Turns the fund's record between its saved and its live form, answers whether the fund runs, and
 * makes the three changes to it: start, claim and purchase. The record is loaded when the data
 * manager is built, and each change is made in memory and then saved. Starting creates the level
 * items that claims later look up, so a claim before the first start finds nothing. Whether the
 * fund is active is not stored but worked out from the clock at each call.
 */
#include "monetization/growth_fund/growth_fund_data.h"

#include "core/saves/record_conversion.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/storage/settings.h"

namespace Tidewater {
namespace {

// It has to exceed the duration of an unstarted record: with the default of 5 days, 500 < 5 is
// false and IsActive says no.
constexpr double kUnstartedDaysAgo = 500;

}  // namespace

std::string GrowthFundProgressItemData::ToString() const {
    return Format("\n{0}: {1}\n{2}: {3}", "Level", Level, "IsClaimedLocal", IsClaimed());
}

GrowthFundProgressData::GrowthFundProgressData(const GrowthFundProgressDataSaveFormat& saved)
    : CommonProgressLevelItemData(saved),
      LevelsDataLocal(ConvertRecords<std::shared_ptr<GrowthFundProgressItemData>>(saved.LevelsData)) {}

GrowthFundProgressDataSaveFormat GrowthFundProgressData::ToSaveFormat() const {
    GrowthFundProgressDataSaveFormat saved;
    // The cast fills only the inherited fields; without this line they would be saved with their
    // defaults.
    static_cast<CommonProgressLevelItemDataSaveFormat&>(saved) = CommonProgressLevelItemData::ToSaveFormat();
    saved.LevelsData = ConvertRecords<GrowthFundProgressItemDataSaveFormat>(LevelsDataLocal);
    return saved;
}

std::string GrowthFundProgressData::ToString() const {
    std::string text = "LevelsDataLocal: ";
    for (const auto& item : LevelsDataLocal) text += item->ToString() + "\n--- --- ---";
    return text;
}

GrowthFundData::GrowthFundData() : StartDate(Clock::Now().AddDays(-kUnstartedDaysAgo)) {}

GrowthFundData::GrowthFundData(const GrowthFundDataSaveFormat& saved)
    : StartDate(saved.StartDate),
      DurationInDays(saved.DurationInDays),
      IsPurchasedLocal(saved.IsPurchased),
      IsOfferCompletedLocal(saved.IsCompletedLocal),
      ProgressDataLocal(std::make_shared<GrowthFundProgressData>(saved.ProgressDataLocal)) {}

// The values go in by position, so their order must be that of the fields in
// GrowthFundDataSaveFormat. The two flags stand side by side, and swapping them would still
// compile.
GrowthFundDataSaveFormat GrowthFundData::ToSaveFormat() const {
    return {StartDate, DurationInDays, IsPurchasedLocal.Value(), IsOfferCompletedLocal.Value(),
            ProgressDataLocal->ToSaveFormat()};
}

// Fractions of a day count and the end is exclusive: with 5 days, 4.99 is active and exactly 5 is
// over.
bool GrowthFundData::IsActive() const {
    return (Clock::Now() - StartDate).TotalDays() < DurationInDays;
}

std::string GrowthFundData::ToString() const {
    return Format("\n{0}: {1}\n{2}: {3}\n{4}: {5}\n{6}: {7}\n{8}: {9}\n", "StartDate", StartDate.ToString(),
                  "FinishDate", FinishDate().ToString(), "DurationInDays", DurationInDays, "IsActive", IsActive(),
                  "IsPurchasedLocal", IsPurchasedLocal.Value()) +
           ProgressDataLocal->ToString();
}

GrowthFundDataContainer GrowthFundDataContainer::Load() {
    return GrowthFundDataContainer(LoadSettings<std::vector<GrowthFundRewardData>>("GrowthFundDataContainer"));
}

// The pointer leads into the container's own rows, so it is good only as long as the container
// lives.
const GrowthFundRewardData* GrowthFundDataContainer::GetData(int level) const {
    for (const auto& row : _rewardDatArray) {
        if (row.Level == level) return &row;
    }
    return nullptr;
}

GrowthFundProductData GrowthFundProductData::Load() {
    return LoadSettings<GrowthFundProductData>("GrowthFundProductData");
}

GrowthFundDataManager::GrowthFundDataManager(IDataManager& store) : BaseDataManager(store, {"GrowthFundDataManager"}) {
    LoadData();
}

void GrowthFundDataManager::StartGrowthFund(const GrowthFundDataContainer& rewards) {
    auto& data = LocalData();
    data.IsOfferCompletedLocal = true;
    data.StartDate = Clock::Now();
    // In place, so that views holding the progress keep it.
    data.ProgressDataLocal->LevelsDataLocal.clear();
    // Each level should stand in one row only, as GetData and ClaimReward both stop at the first
    // match.
    for (const auto& row : rewards.RewardsData())
        data.ProgressDataLocal->LevelsDataLocal.push_back(std::make_shared<GrowthFundProgressItemData>(row.Level));
    DebugLogUtil.Log(Format("{0}\n{1}", "StartGrowthFund", data.ToString()));
    SaveData(true);
}

// Gives true once for an item, at the change from unclaimed to claimed. Neither the purchase nor
// the player's level is looked at here; the row's button shows and enables itself by them.
bool GrowthFundDataManager::ClaimReward(int level) {
    for (const auto& item : LocalData().ProgressDataLocal->LevelsDataLocal) {
        if (item->Level != level) continue;
        if (item->IsClaimed()) return false;
        item->IsClaimedLocal = true;
        SaveData();
        return true;
    }
    return false;
}

// The popup's rows subscribe to this flag, so setting it also refreshes their claim buttons.
void GrowthFundDataManager::SetPurchasedState() {
    LocalData().IsPurchasedLocal = true;
    SaveData(true);
}

}  // namespace Tidewater
