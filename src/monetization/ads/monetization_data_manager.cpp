/*
 * Keeps a show count and a last show time for each placement type and converts them to and from
 * the saved form. Both constructors end by filling in absent types, so later code can look up an
 * entry without testing for null. Entries are shared pointers: the ad formats and this record work
 * on the same object.
 */
#include "monetization/ads/monetization_data_manager.h"

#include "platform/runtime/clock.h"

namespace Tidewater {

MonetizationData::MonetizationData() {
    AddMissingTypes();
}

MonetizationData::MonetizationData(const MonetizationDataSaveFormat& saved)
    : RemoveAdsDataLocal(saved.RemoveAdsDataLocal) {
    for (const auto& entry : saved.MonetizationServicesData) {
        auto data = std::make_shared<MonetizationServiceData>();
        data->PlacementType = entry.PlacementType;
        data->ShowCount.Set(entry.ShowCount);
        data->LastShowDateTime = entry.LastShowDateTime;
        MonetizationServicesDataLocal.push_back(std::move(data));
    }
    // Every format reads its own entry, so a record written before a format existed gets one.
    AddMissingTypes();
}

void MonetizationData::AddMissingTypes() {
    for (const PlacementType type : PlacementTypeUtil::All()) {
        // Existing entries keep their values. A new one takes the present as its last show time,
        // though nothing was shown.
        if (GetMonetizationServiceData(type)) continue;
        auto data = std::make_shared<MonetizationServiceData>();
        data->PlacementType = type;
        data->LastShowDateTime = Clock::Now();
        MonetizationServicesDataLocal.push_back(std::move(data));
    }
}

MonetizationDataSaveFormat MonetizationData::ToSaveFormat() const {
    MonetizationDataSaveFormat saved{.RemoveAdsDataLocal = RemoveAdsDataLocal};
    for (const auto& entry : MonetizationServicesDataLocal) {
        saved.MonetizationServicesData.push_back(
            {entry->PlacementType, entry->ShowCount.Value(), entry->LastShowDateTime});
    }
    return saved;
}

// Returns the stored entry, not a copy, so changes through it reach the next save. With duplicates
// in a saved record, the first wins.
std::shared_ptr<MonetizationServiceData> MonetizationData::GetMonetizationServiceData(PlacementType type) const {
    const auto found =
        std::ranges::find(MonetizationServicesDataLocal, type, [](const auto& entry) { return entry->PlacementType; });
    return found == MonetizationServicesDataLocal.end() ? nullptr : *found;
}

MonetizationDataManager::MonetizationDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "MonetizationDataManager", .oldNames = {"MonetizationData"}}) {
    LoadData();
}

void MonetizationDataManager::IncrementShowCount(PlacementType type) {
    const auto entry = LocalData().GetMonetizationServiceData(type);
    // Not tested for null, because AddMissingTypes has made an entry for each known type.
    entry->ShowCount.Set(entry->ShowCount.Value() + 1);
    entry->LastShowDateTime = Clock::Now();
    // Saved at once, after both fields have changed, so count and time are stored together.
    SaveData();
}

}  // namespace Tidewater
