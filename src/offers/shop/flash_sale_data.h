// The flash sale's record: six board units on sale until the next four-hour slot of the local day, and the data
// manager that draws them. The permanent event keeps a record of the same kinds, with items of its own.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "board/engine/elements/currency_type.h"
#include "board/engine/unit_type.h"
#include "core/saves/record_manager.h"
#include "economy/market/combined_market_manager.h"
#include "tasks/todo/todo_list_server_data.h"

namespace Tidewater {

class IBoardDataManager;
class IBoardElementsDataManagersContainer;
class ITodoListManager;
class KeystoneLastUnlockedElementsDataManager;
struct FlashSaleCurrencyData;
struct FlashSaleData;

struct FlashSaleDataSaveFormat {
    std::string UnitType;
    int Level = 0;
    int PriceCurrencyType = 0;
    int Cost = 0;
    int MaxCount = 0;
    int ClaimedCount = 0;
    bool IsFreeAvailable = false;
};
BOOST_DESCRIBE_STRUCT(FlashSaleDataSaveFormat, (),
                      (UnitType, Level, PriceCurrencyType, Cost, MaxCount, ClaimedCount, IsFreeAvailable))

struct FlashSaleDataItem {
    // What MaxCount says of an item that never runs out.
    static constexpr int kUnlimited = -1;

    FlashSaleDataItem() = default;
    FlashSaleDataItem(Tidewater::UnitType unitType, int level, CurrencyType currency, int cost, int maxCount,
                      bool isFreeAvailable);
    explicit FlashSaleDataItem(const FlashSaleDataSaveFormat& saved);
    FlashSaleDataSaveFormat ToSaveFormat() const;

    // INT_MAX for an item that never runs out; it may go below zero.
    int RemainCount() const;
    std::string ToString() const;

    Tidewater::UnitType UnitType{};
    int Level = 0;  // Zero-based.
    CurrencyType PriceCurrencyType = CurrencyType::SoftCurrency;
    UpdatingValue<int> Cost;
    int MaxCount = 0;
    UpdatingValue<int> ClaimedCount;
    // It may be taken for a video instead of a price.
    bool IsFreeAvailable = false;
};

using FlashSaleItemPtr = std::shared_ptr<FlashSaleDataItem>;

struct FlashSalesDataSaveFormat {
    std::vector<FlashSaleDataSaveFormat> FlashSales;
    DateTime FlashSalesLastGeneratedTimeTicks;
    bool IsPopupOpenedAfterReset = false;
};
BOOST_DESCRIBE_STRUCT(FlashSalesDataSaveFormat, (),
                      (FlashSales, FlashSalesLastGeneratedTimeTicks, IsPopupOpenedAfterReset))

struct FlashSalesData {
    // A new record is a hundred hours old, so the first look at it draws the items.
    FlashSalesData();
    explicit FlashSalesData(const FlashSalesDataSaveFormat& saved);
    FlashSalesDataSaveFormat ToSaveFormat() const;

    // Shared with the panels that show them.
    std::vector<FlashSaleItemPtr> FlashSales;
    // The start of the slot of the last draw.
    DateTime FlashSalesLastGeneratedTime;
    UpdatingValue<bool> IsPopupOpenedAfterReset;
    // Hours that videos took off this slot. Not saved: a restart gives them back.
    int BoostedTime = 0;
};

// The needs of the open tasks, as the sale weighs them.
struct FlashSaleNeed {
    UnitType Type{};
    int Level = 0;
    float Weight = 0;
};

class FlashSaleDataManager final : public BaseDataManager<FlashSalesData, FlashSalesDataSaveFormat>,
                                   public IFlashSaleDataManager {
public:
    static constexpr int FlashSalesCount = 6;
    static constexpr int FeatureLifetimeInHours = 4;
    static constexpr int BoostTimeInHours = 1;

    struct Services {
        IBoardDataManager& board;
        ITodoListManager& todoList;
        KeystoneLastUnlockedElementsDataManager& lastUnlockedElements;
        const IBoardElementsDataManagersContainer& elements;
    };

    // The types on sale, in the order in which they are weighed.
    static const std::vector<UnitType>& SaleElements();
    // While the task is open, its types are not sold.
    static const std::map<std::string, std::vector<UnitType>>& ExceptedItems();

    FlashSaleDataManager(IDataManager& store, Services services);

    const FlashSalesData& Data() const override { return BaseDataManager::Data(); }
    const IUpdatingValue<bool>& IsPopupOpenedAfterReset() const override { return Data().IsPopupOpenedAfterReset; }

    bool IsDataOutdated() const;
    // The draw at the start of a slot.
    void UpdateFlashSales();
    // A new draw within the slot.
    void UpdateFlashSaleItems();
    std::vector<FlashSaleNeed> GetNeededItems();
    std::vector<UnitType> GetExceptedItems() const;
    ToDoTaskList GetToDoTasks() const;
    // Takes the type that it draws out of `available`.
    std::optional<std::pair<UnitType, int>> GetRandomPreGeneratorUnit(std::vector<UnitType>& available);
    FlashSaleItemPtr GetUnitFlashSaleData(UnitType unitType, int level, bool isFreeAllowed) const;
    static const FlashSaleCurrencyData& GetFlashSaleCurrencyData(const FlashSaleData& data);
    static int GetCurrentIteration(DateTime time) { return time.Hour() / FeatureLifetimeInHours; }

    void SetFlashSalesAsSeen();
    void DecreaseRefreshTime();
    void ClaimFlashSale(FlashSaleDataItem& item);

private:
    bool IsValidForSale(UnitType unitType, int level) const;
    int LastLevelOnSale(UnitType unitType);
    bool HasGeneratorOnBoard(UnitType unitType, int level) const;

    Services _services;
};

}  // namespace Tidewater
