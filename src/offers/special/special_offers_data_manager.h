// Everything the special offers save: a record for each kind of offer, one for each offer cell, the offers running in
// the order they started, those that waited for their cell (recorded only), and the offer level. Only the data manager
// changes it, and every change is saved.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/remote/remote_config_data.h"
#include "core/saves/record_manager.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/special/smart_offers_data_container.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

NAMED_ENUM(SpecialOfferType, None = 0, Generator = 1, ActiveTask = 2, Energy = 3, Conversion = 4, Remote = 5)

struct SpecialOfferBaseDataSaveFormat {
    int SpecialOfferType = 0;
    int64_t StartDateTimeTicks = 0;
    int OfferCurrentIndex = 0;
    std::vector<int> BoughtOffers;
    int64_t CooldownDateTimeTicks = 0;
    int SeenOffersCount = 0;
    int OffersPricePoint = 0;
};
BOOST_DESCRIBE_STRUCT(SpecialOfferBaseDataSaveFormat, (),
                      (SpecialOfferType, StartDateTimeTicks, OfferCurrentIndex, BoughtOffers, CooldownDateTimeTicks,
                       SeenOffersCount, OffersPricePoint))

struct SpecialOfferCellDataSaveFormat {
    int CellIndex = 0;
    int CurrentOfferType = 0;
    int64_t DelayStartDateTimeTicks = 0;
    int SkippedOffersCount = 0;
    bool IsOnDelayState = false;
};
BOOST_DESCRIBE_STRUCT(SpecialOfferCellDataSaveFormat, (),
                      (CellIndex, CurrentOfferType, DelayStartDateTimeTicks, SkippedOffersCount, IsOnDelayState))

// The pack whose purchase a popup has asked the store for, until the popup hears how it went: the products are shared
// between the kinds and the positions, so only this says which pack a purchase that outlived its run was for.
struct SpecialOfferPurchaseSaveFormat {
    int SpecialOfferType = 0;
    int Position = 0;
    std::string ProductId;
};
BOOST_DESCRIBE_STRUCT(SpecialOfferPurchaseSaveFormat, (), (SpecialOfferType, Position, ProductId))

struct SpecialOffersDataSaveFormat {
    std::vector<SpecialOfferBaseDataSaveFormat> SpecialOffersDataArray;
    std::vector<int> ActiveOffersList;
    std::vector<int> QueuedOffersList;
    std::vector<SpecialOfferCellDataSaveFormat> CellsData;
    int CurrentOfferLevel = 0;
    // Absent from older saves, and while no purchase is under way.
    std::optional<SpecialOfferPurchaseSaveFormat> PurchaseUnderWay;
};
BOOST_DESCRIBE_STRUCT(SpecialOffersDataSaveFormat, (),
                      (SpecialOffersDataArray, ActiveOffersList, QueuedOffersList, CellsData, CurrentOfferLevel,
                       PurchaseUnderWay))

struct SpecialOfferBaseData {
    SpecialOfferBaseData(Tidewater::SpecialOfferType type, DateTime start, int pricePoint);
    explicit SpecialOfferBaseData(const SpecialOfferBaseDataSaveFormat& saved);
    SpecialOfferBaseDataSaveFormat ToSaveFormat() const;
    std::string ToString() const;

    Tidewater::SpecialOfferType SpecialOfferType = SpecialOfferType::None;
    DateTime StartDateTime;
    // The bundle offered; 0 for none, and for the conversion offer its cooldown.
    int OfferCurrentIndex = 0;
    // For each shown pack position, how often it was bought in the current offer.
    std::vector<int> BoughtOffers;
    DateTime CooldownDateTime;
    int SeenOffersCount = 0;
    int OffersPricePoint = 0;
};

struct SpecialOfferCellData {
    explicit SpecialOfferCellData(int cellIndex);
    explicit SpecialOfferCellData(const SpecialOfferCellDataSaveFormat& saved);
    SpecialOfferCellDataSaveFormat ToSaveFormat() const;
    std::string ToString() const;

    int CellIndex = 0;
    SpecialOfferType CurrentOfferType = SpecialOfferType::None;
    DateTime DelayStartDateTime;
    int SkippedOffersCount = 0;
    bool IsOnDelayState = false;
};

struct SpecialOffersData {
    SpecialOffersData();
    explicit SpecialOffersData(const SpecialOffersDataSaveFormat& saved);
    SpecialOffersDataSaveFormat ToSaveFormat() const;
    std::string ToString() const;

    int CurrentOfferLevel = 0;
    std::vector<SpecialOfferType> ActiveOffersList;
    std::vector<SpecialOfferType> QueuedOffersList;
    std::vector<std::shared_ptr<SpecialOfferBaseData>> SpecialOffersDataList;
    std::vector<std::shared_ptr<SpecialOfferCellData>> CellsData;
    std::optional<SpecialOfferPurchaseSaveFormat> PurchaseUnderWay;
};

class SpecialOffersDataManager final : public BaseDataManager<SpecialOffersData, SpecialOffersDataSaveFormat> {
public:
    SpecialOffersDataManager(const OfferItemsDataContainer& offerItemsDataContainer,
                             const IRemoteConfigData& remoteConfigData, IDataManager& store,
                             const SmartOffersDataContainer& smartOffersDataContainer);

    bool HasAnyActiveOffer() const { return !Data().ActiveOffersList.empty(); }
    bool IsActive(SpecialOfferType type) const;
    bool IsQueued(SpecialOfferType type) const;
    // Made and saved when the record has none.
    const SpecialOfferBaseData& GetOfferDataByType(SpecialOfferType type);
    const SpecialOfferCellData& GetOfferCellData(int index);

    void AddActiveOffer(SpecialOfferType type);
    // Also moves the kind's start far back, so that its time is up.
    void RemoveActiveOffer(SpecialOfferType type);
    void AddQueuedOffer(SpecialOfferType type);
    void RemoveQueuedOffer(SpecialOfferType type);
    void OnOfferBought(SpecialOfferType type, int packIndex, int cellIndex);
    // Written at once: a purchase can end the run before any later write.
    void SetPurchaseUnderWay(SpecialOfferType type, int position, const std::string& productId);
    void ClearPurchaseUnderWay();
    void ChangeOfferCellData(int index, SpecialOfferType type);
    void SetOfferCellDelay(int index);
    void ChangeOfferPriceLevelValue(int value);
    // The offer level after an offer of the sequential cell, from what was bought of the last one.
    void SetOfferPriceLevel();

    void SetNextGeneratorOffer();
    void SetNextActiveTaskOffer(int offerIndex);
    void SetEnergyOffer();
    void SetConversionOfferData(bool isCooldownStarted);
    void SetRemoteOffer(int index, DateTime startDate);

    const SmartOffersDataContainer& SmartOffersDataContainer;

private:
    SpecialOfferBaseData& Record(SpecialOfferType type);
    SpecialOfferCellData& Cell(int index);
    void ResetOfferData(SpecialOfferBaseData& record, int offersCount, DateTime startTime) const;

    const OfferItemsDataContainer& _offerItemsDataContainer;
    const IRemoteConfigData& _remoteConfigData;
};

}  // namespace Tidewater
