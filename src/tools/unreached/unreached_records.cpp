/*
 * Tells where a timed delivery stands, looks up cat texts and fills event offer records. A
 * delivery stores just its start ticks and its length: each query measures them against the clock
 * anew, so nothing has to count down while it runs. Start ticks of 0 mean that no delivery exists,
 * which the two state checks test before they trust the time left.
 */
#include "tools/unreached/unreached_records.h"

#include <cmath>

#include "core/localization/localization.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {

UnitInfoData UnitInfoDataManager::GetUnitInfoData(int level) {
    // Levels count from zero and the keys from one: level 0 reads "Cat_info/CatName_1".
    const std::string n = std::to_string(level + 1);
    return UnitInfoData(CommonLocalizationManager::GetTranslation("Cat_info/CatName_" + n),
                        CommonLocalizationManager::GetTranslation("Cat_info/CatDescription_" + n),
                        CommonLocalizationManager::GetTranslation("Cat_info/CatInfo_" + n));
}

TimeSpan SlotDecorData::TimeToCompletion() const {
    return DateTime(DeliveryProcessStartTicks).AddSeconds(ReadySeconds) - Clock::Now();
}

bool SlotDecorData::IsInDeliveryProcess() const {
    return DeliveryProcessStartTicks != 0 && TimeToCompletion().TotalSeconds() > 0;
}

bool SlotDecorData::IsDeliveryProcessComplete() const {
    return DeliveryProcessStartTicks != 0 && TimeToCompletion().TotalSeconds() <= 0;
}

void SlotDecorData::StartDelivery() {
    DeliveryProcessStartTicks = Clock::Now().Ticks();
}

void SlotDecorData::FastDelivery() {
    // Backdates the start by the whole wait, so the time left is already zero and the delivery
    // counts as complete.
    DeliveryProcessStartTicks = Clock::Now().AddSeconds(-ReadySeconds).Ticks();
}

std::string SlotDecorData::GetTimerText() const {
    const TimeSpan left = TimeToCompletion();
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

float SlotDecorData::GetDeliveryProgress() const {
    // Not clamped: 15 seconds left of 60 give 0.75, and an overdue delivery gives more than 1.
    return 1 - static_cast<float>(TimeToCompletion().TotalSeconds() / ReadySeconds);
}

bool SlotDecorData::IsUnit() const {
    return !Name.empty() && ParseInt(Name).has_value();
}

void EventOfferData::Reset() {
    EventOfferStartTimeTicks = Clock::Now().Ticks();
    IsOfferStarted = false;
    IsOfferComplete = false;
    IsAnyOfferBought = false;
}

EventOfferRewardData::EventOfferRewardData(EventOfferType offerType, float coinHours, int crystalCount, float lifeHours,
                                           std::string offerId)
    : OfferType(offerType),
      CoinRewardMultiplier(static_cast<double>(coinHours) * 3600),
      CrystalCount(crystalCount),
      UnlimitedLifeTimeHours(lifeHours),
      OfferId(std::move(offerId)) {}

}  // namespace Tidewater
