// Records of pet-themed features that the game does not run: a cat's mood and house, unit descriptions, a decor shop
// with timed deliveries, and event offers.
#pragma once

#include "board/engine/elements/currency.h"
#include "core/prelude.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(CatMood, Sad = 0, Normal = 1, Happy = 2)
NAMED_ENUM(SellState, CanBuy = 0, IsBought = 1, CatAdded = 2)
NAMED_ENUM(CatDecorSize, Single = 0, Double = 1, Triple = 2)
NAMED_ENUM(EventOfferType, Cheap = 0, Standard = 1, Expensive = 2)

// What a cell of a cat house would be.
struct CatHouseFrameProperties {
    CatHouseFrameProperties(int size, bool acceptsCatContainers, bool isSpecialFrame)
        : Size(size), AcceptsCatContainers(acceptsCatContainers), IsSpecialFrame(isSpecialFrame) {}

    int Size = 0;
    bool AcceptsCatContainers = false;
    bool IsSpecialFrame = false;
};

struct UnitInfoData {
    UnitInfoData(std::string name, std::string description, std::string info)
        : Name(std::move(name)), Description(std::move(description)), Info(std::move(info)) {}

    std::string Name;
    std::string Description;
    std::string Info;
};

namespace UnitInfoDataManager {

// The translated name, description and info of the cat of that zero-based level.
UnitInfoData GetUnitInfoData(int level);

}  // namespace UnitInfoDataManager

// A decor slot that delivers after a wait. Times are the device's clock.
struct SlotDecorData {
    SlotDecorData() = default;
    SlotDecorData(std::string name, int readySeconds, bool isSkippableByAd)
        : Name(std::move(name)), ReadySeconds(readySeconds), IsSkippableByAd(isSkippableByAd) {}

    TimeSpan TimeToCompletion() const;
    bool IsInDeliveryProcess() const;
    bool IsDeliveryProcessComplete() const;
    void StartDelivery();
    // Complete at once.
    void FastDelivery();
    void CompleteDelivery() { DeliveryProcessStartTicks = 0; }
    // Hours, minutes and seconds left; whole days are not shown.
    std::string GetTimerText() const;
    float GetDeliveryProgress() const;
    bool IsActive() const { return !Name.empty(); }
    // A name that is a whole number names a unit.
    bool IsUnit() const;

    std::string Name;
    int ReadySeconds = 0;
    bool IsSkippableByAd = false;
    // 0 while no delivery runs.
    int64_t DeliveryProcessStartTicks = 0;
};
BOOST_DESCRIBE_STRUCT(SlotDecorData, (), (Name, ReadySeconds, IsSkippableByAd, DeliveryProcessStartTicks))

struct DecorSlotItemsDataSaveFormat {
    std::vector<SlotDecorData> Data{SlotDecorData("", 0, false), SlotDecorData("", 0, false),
                                    SlotDecorData("", 0, false)};
};
BOOST_DESCRIBE_STRUCT(DecorSlotItemsDataSaveFormat, (), (Data))

struct EventOfferDataSaveFormat {
    int64_t EventOfferStartTimeTicks = 0;
    bool IsOfferStarted = false;
    bool IsOfferComplete = false;
    bool IsAnyOfferBought = false;
};
BOOST_DESCRIBE_STRUCT(EventOfferDataSaveFormat, (),
                      (EventOfferStartTimeTicks, IsOfferStarted, IsOfferComplete, IsAnyOfferBought))

struct EventOfferData {
    // Starts now, with nothing done.
    EventOfferData() { Reset(); }
    explicit EventOfferData(const EventOfferDataSaveFormat& save)
        : EventOfferStartTimeTicks(save.EventOfferStartTimeTicks),
          IsOfferStarted(save.IsOfferStarted),
          IsOfferComplete(save.IsOfferComplete),
          IsAnyOfferBought(save.IsAnyOfferBought) {}
    EventOfferDataSaveFormat ToSaveFormat() const {
        return {EventOfferStartTimeTicks, IsOfferStarted, IsOfferComplete, IsAnyOfferBought};
    }

    void Reset();
    // True while the offer runs: started and not yet complete.
    bool IsOfferCompleted() const { return IsOfferStarted && !IsOfferComplete; }

    int64_t EventOfferStartTimeTicks = 0;
    bool IsOfferStarted = false;
    bool IsOfferComplete = false;
    bool IsAnyOfferBought = false;
};

struct EventOfferRewardData {
    EventOfferRewardData(EventOfferType offerType, float coinHours, int crystalCount, float lifeHours,
                         std::string offerId);

    EventOfferType OfferType;
    // Seconds' worth of coins: the hours given, times 3600.
    Currency CoinRewardMultiplier;
    Currency CrystalCount;
    float UnlimitedLifeTimeHours = 0;
    std::string OfferId;
};

}  // namespace Tidewater
