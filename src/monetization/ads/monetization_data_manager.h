// How many ads of each format were shown, and when last; and the remove-ads flags, which only a stored record sets.
// Entry "MonetizationDataManager" of the common store.
#pragma once

#include <memory>

#include "core/analytics/monetization_analytics_data.h"
#include "core/events/updating_value.h"
#include "core/saves/record_manager.h"

namespace Tidewater {

struct MonetizationServiceDataSaveFormat {
    Tidewater::PlacementType PlacementType = PlacementType::Interstitial;
    int ShowCount = 0;
    DateTime LastShowDateTime;
};
BOOST_DESCRIBE_STRUCT(MonetizationServiceDataSaveFormat, (), (PlacementType, ShowCount, LastShowDateTime))

struct RemoveAdsData {
    // True: interstitials are removed, and never offered.
    bool HasInterstitialAds = false;
    // True: rewarded videos are granted without an ad.
    bool IsProPackBought = false;
};
BOOST_DESCRIBE_STRUCT(RemoveAdsData, (), (HasInterstitialAds, IsProPackBought))
using IRemoveAdsData = RemoveAdsData;

struct MonetizationDataSaveFormat {
    std::vector<MonetizationServiceDataSaveFormat> MonetizationServicesData;
    // The key keeps its suffix.
    Tidewater::RemoveAdsData RemoveAdsDataLocal;
};
BOOST_DESCRIBE_STRUCT(MonetizationDataSaveFormat, (), (MonetizationServicesData, RemoveAdsDataLocal))

struct MonetizationServiceData {
    Tidewater::PlacementType PlacementType = PlacementType::Interstitial;
    // Completed shows.
    UpdatingValue<int> ShowCount;
    DateTime LastShowDateTime;
};
using IMonetizationServiceData = MonetizationServiceData;

class MonetizationData {
public:
    // One entry per placement type, shown never and last now.
    MonetizationData();
    // A placement type that the record lacks gets a fresh entry.
    explicit MonetizationData(const MonetizationDataSaveFormat& saved);
    MonetizationDataSaveFormat ToSaveFormat() const;

    const std::vector<std::shared_ptr<MonetizationServiceData>>& MonetizationServicesData() const {
        return MonetizationServicesDataLocal;
    }
    const IRemoveAdsData& RemoveAdsData() const { return RemoveAdsDataLocal; }
    // The first entry of that type; each has one.
    std::shared_ptr<MonetizationServiceData> GetMonetizationServiceData(PlacementType type) const;

    std::vector<std::shared_ptr<MonetizationServiceData>> MonetizationServicesDataLocal;
    Tidewater::RemoveAdsData RemoveAdsDataLocal;

private:
    void AddMissingTypes();
};
using IMonetizationData = MonetizationData;

class IMonetizationDataManager {
public:
    virtual ~IMonetizationDataManager() = default;
    virtual const IMonetizationData& Data() const = 0;
    virtual void IncrementShowCount(PlacementType type) = 0;
};

class MonetizationDataManager final : public BaseDataManager<MonetizationData, MonetizationDataSaveFormat>,
                                      public IMonetizationDataManager {
public:
    explicit MonetizationDataManager(IDataManager& store);

    const IMonetizationData& Data() const override { return LocalData(); }
    void IncrementShowCount(PlacementType type) override;
};

}  // namespace Tidewater
