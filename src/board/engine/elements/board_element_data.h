// The definition of one level of one unit type: one cell of the element sheet. Definitions are shared, and never change
// once they are loaded.
#pragma once

#include "board/engine/elements/currency_type.h"
#include "board/engine/elements/drops_data.h"
#include "board/engine/elements/element_item_counting.h"

namespace Tidewater {

struct FlashSaleCurrencyData {
    // The lowest and highest percentage by which a drawn price departs from Cost.
    std::pair<float, float> RandomCostRange() const;
    // At least 1.
    int GetRandomCost() const;

    Tidewater::CurrencyType CurrencyType{};
    int Cost = 0;
    // The weight of this currency when the sale draws one; 0 is never.
    int Significance = 0;
};

struct FlashSaleData {
    bool IsValidForSale() const { return SoftCurrencyData.Significance > 0 || HardCurrencyData.Significance > 0; }

    FlashSaleCurrencyData SoftCurrencyData{CurrencyType::SoftCurrency};
    FlashSaleCurrencyData HardCurrencyData{CurrencyType::HardCurrency};
};

struct LockData {
    bool HasDuration() const { return Duration > 0; }
    bool IsUnlocked() const { return !HasDuration(); }

    int Cost = 0;
    float Duration = 0;  // Minutes.
};

// What two units of the top level make.
struct MergeElementData {
    bool HasNextType() const { return NextUnitData.IsValid(); }

    Tidewater::NextUnitData NextUnitData;
};

struct BoosterData {
    int Impact = 0;  // Hours, for the time boosters.
};

// One of the things that a prey slot may ask for, with its weight.
struct MergeElementItemServerData : ElementItemCountingServerData {
    MergeElementItemServerData() = default;
    MergeElementItemServerData(Tidewater::UnitType unitType, int oneBasedUnitLevel, int unitCount, int possibility)
        : ElementItemCountingServerData(unitType, oneBasedUnitLevel, unitCount), Possibility(possibility) {}

    std::string ToString() const;
    std::string GetAnalyticsReportText() const;

    int Possibility = 0;
};

// One slot: a choice of which one is drawn.
struct MergeElementItemsArrayServerData {
    std::vector<MergeElementItemServerData> ElementItems;
};

struct MergeElementItemsArrayContainerServerData {
    std::vector<MergeElementItemsArrayServerData> ElementItems;
};

// What a unit asks to be fed, and what it becomes then.
struct PreyData {
    bool IsActive() const { return !PreyItems.ElementItems.empty(); }

    MergeElementItemsArrayContainerServerData PreyItems;
    Tidewater::NextUnitData NextUnitData;
};

struct BoardElementData {
    bool IsValidForBubble() const { return BubbleCost > 0; }
    bool IsGenerator() const { return DoubleClickDropsData.IsGenerator() || EmptyCellDropsData.IsGenerator(); }
    bool IsValidForSale() const { return !IsGenerator() && FlashSaleData.IsValidForSale(); }
    bool HasAnyDropsPerRecharge() const {
        return DoubleClickDropsData.IsRechargeable() || EmptyCellDropsData.IsRechargeable();
    }
    bool IsPreyAvailable() const { return PreyData.IsActive(); }

    const DropsData& GetDropsData(DropType dropType) const;
    // Null for no drop type.
    const DropsData* GetDropsData(std::optional<DropType> dropType) const;

    DropsData DoubleClickDropsData{.DropType = DropType::DoubleClick};
    DropsData EmptyCellDropsData{.DropType = DropType::EmptyCell};
    Tidewater::FlashSaleData FlashSaleData;
    Tidewater::LockData LockData;
    Tidewater::MergeElementData MergeElementData;
    Tidewater::BoosterData BoosterData;
    Tidewater::PreyData PreyData;
    int Coins = 0;
    // The one-based level of the star that a merge into this level leaves; below 1, none.
    int XpDrop = 0;
    int BubbleCost = 0;
    int LayerUnlockCost = 0;
};

}  // namespace Tidewater

namespace Platform {

// Reading refuses a level that would fail in play: a required object missing, or a draw with nothing to draw from.
PLATFORM_DECLARE_JSON_CODEC(Tidewater::BoardElementData);

}  // namespace Platform
