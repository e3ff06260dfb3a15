// The saved state of a limited-time offer: which bundle is shown (the last seen id, or the ids of a mixed bundle), when
// its period began, how many bundles were shown and which packs of the current one were bought. The main game keeps it
// under the suffix "DefaultGame", the permanent event under "Event".
#pragma once

#include <vector>

#include "core/saves/record_manager.h"
#include "offers/content/offer_pack_item.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

struct LimitedTimeOfferDataSaveFormat {
    int64_t StartDateTimeTicks = 0;
    std::vector<int> LastSeenOffers;
    int OffersTotalCount = 0;
    std::vector<int> BoughtOffers;
    std::vector<int> MixedPackIds;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferDataSaveFormat, (),
                      (StartDateTimeTicks, LastSeenOffers, OffersTotalCount, BoughtOffers, MixedPackIds))

class ILimitedTimeOfferData {
public:
    virtual ~ILimitedTimeOfferData() = default;
    virtual DateTime StartDateTime() const = 0;
    virtual const std::vector<int>& LastSeenOffers() const = 0;
    virtual int OffersTotalCount() const = 0;
    virtual const std::vector<OfferPackType>& BoughtOffers() const = 0;
    virtual const std::vector<int>& MixedPackIds() const = 0;
};

struct LimitedTimeOfferData final : ILimitedTimeOfferData {
    // Starts long ago, so that the first bundle is chosen at once.
    LimitedTimeOfferData();
    explicit LimitedTimeOfferData(const LimitedTimeOfferDataSaveFormat& saved);
    LimitedTimeOfferDataSaveFormat ToSaveFormat() const;

    DateTime StartDateTime() const override { return StartDateTimeLocal; }
    const std::vector<int>& LastSeenOffers() const override { return LastSeenOffersLocal; }
    int OffersTotalCount() const override { return OffersTotalCountLocal; }
    const std::vector<OfferPackType>& BoughtOffers() const override { return BoughtOffersLocal; }
    const std::vector<int>& MixedPackIds() const override { return MixedPackIdsLocal; }

    DateTime StartDateTimeLocal;
    // In the order they were shown; a mixed bundle adds its three.
    std::vector<int> LastSeenOffersLocal;
    int OffersTotalCountLocal = 0;
    // Of the current bundle.
    std::vector<OfferPackType> BoughtOffersLocal;
    // The sheet bundle of each position of the current mixed bundle.
    std::vector<int> MixedPackIdsLocal;
};

class LimitedTimeOfferDataManager final : public BaseDataManager<LimitedTimeOfferData, LimitedTimeOfferDataSaveFormat> {
public:
    LimitedTimeOfferDataManager(IDataManager& store, const std::string& dataPrefName);

    void UpdateLimitedTimeOffer(int offerIndex);
    void UpdateLimitedTimeOffer(const std::vector<int>& mixedPacks);
    void RefreshOffersData();
    // 0 before any bundle was shown.
    int GetCurrentOfferId() const;
    void OnProductBought(OfferPackType offerPackType);
    // Only the last seen offers that a chooser trims.
    void RemoveOldestSeenOffer();
};

}  // namespace Tidewater
