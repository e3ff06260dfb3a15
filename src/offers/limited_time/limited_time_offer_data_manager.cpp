/*
 * Turns the save format into live state and back, and moves that state on one bundle at a time.
 * The ids of a new bundle are stored first; RefreshOffersData then restarts the period, counts the
 * bundle, clears the purchases and saves, so one save covers the whole change. Purchases are added
 * and saved singly until the next bundle.
 */
#include "offers/limited_time/limited_time_offer_data_manager.h"

#include "platform/runtime/clock.h"

namespace Tidewater {
namespace {

// Negative, so the start lies in the past: a period of 48 hours counted from it ended about 498
// days ago.
constexpr double kFreshStartDays = -500;

}  // namespace

LimitedTimeOfferData::LimitedTimeOfferData() : StartDateTimeLocal(Clock::Now().AddDays(kFreshStartDays)) {}

LimitedTimeOfferData::LimitedTimeOfferData(const LimitedTimeOfferDataSaveFormat& saved)
    : StartDateTimeLocal(DateTime::FromTicks(saved.StartDateTimeTicks)),
      LastSeenOffersLocal(saved.LastSeenOffers),
      OffersTotalCountLocal(saved.OffersTotalCount),
      MixedPackIdsLocal(saved.MixedPackIds) {
    for (int type : saved.BoughtOffers) BoughtOffersLocal.push_back(static_cast<OfferPackType>(type));
}

LimitedTimeOfferDataSaveFormat LimitedTimeOfferData::ToSaveFormat() const {
    LimitedTimeOfferDataSaveFormat saved{
        StartDateTimeLocal.Ticks(), LastSeenOffersLocal, OffersTotalCountLocal, {}, MixedPackIdsLocal};
    for (OfferPackType type : BoughtOffersLocal) saved.BoughtOffers.push_back(static_cast<int>(type));
    return saved;
}

LimitedTimeOfferDataManager::LimitedTimeOfferDataManager(IDataManager& store, const std::string& dataPrefName)
    : BaseDataManager(store, {"LimitedTimeOfferDataManager", dataPrefName, {"LimitedTimeOfferData"}}) {
    LoadData();
}

void LimitedTimeOfferDataManager::UpdateLimitedTimeOffer(int offerIndex) {
    LocalData().LastSeenOffersLocal.push_back(offerIndex);
    RefreshOffersData();
}

// After {4, 7, 2} GetCurrentOfferId returns 2, the id of the last position, while the bundle as a
// whole is described by MixedPackIdsLocal.
void LimitedTimeOfferDataManager::UpdateLimitedTimeOffer(const std::vector<int>& mixedPacks) {
    LocalData().MixedPackIdsLocal = mixedPacks;
    for (int id : mixedPacks) LocalData().LastSeenOffersLocal.push_back(id);
    RefreshOffersData();
}

void LimitedTimeOfferDataManager::RefreshOffersData() {
    LimitedTimeOfferData& data = LocalData();
    data.StartDateTimeLocal = Clock::Now();
    ++data.OffersTotalCountLocal;
    data.BoughtOffersLocal.clear();
    SaveData();
}

int LimitedTimeOfferDataManager::GetCurrentOfferId() const {
    const auto& seen = Data().LastSeenOffersLocal;
    return seen.empty() ? 0 : seen.back();
}

void LimitedTimeOfferDataManager::OnProductBought(OfferPackType offerPackType) {
    LocalData().BoughtOffersLocal.push_back(offerPackType);
    SaveData();
}

// Changes memory only; the removal is stored by the next SaveData, such as that of the update
// which follows a choice.
void LimitedTimeOfferDataManager::RemoveOldestSeenOffer() {
    auto& seen = LocalData().LastSeenOffersLocal;
    if (!seen.empty()) seen.erase(seen.begin());
}

}  // namespace Tidewater
