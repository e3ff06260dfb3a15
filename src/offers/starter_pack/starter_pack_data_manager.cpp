/*
 * Keeps the starter pack's state together with the moment that state began, and works out all
 * remaining time from these two and the clock. No timer runs here: the owner has to call
 * OnOfferStateChanged when the time is up. Each transition writes the record, then the mirrored
 * state, and saves last.
 */
#include "offers/starter_pack/starter_pack_data_manager.h"

#include <stdexcept>

#include "platform/runtime/clock.h"

namespace Tidewater {
namespace {

// A start this far back leaves no time in any state.
constexpr double kLongAgoHours = -100;

}  // namespace

// Even the longest span is over from the outset: 72 hours from a start 100 hours back leaves -28.
StarterPackData::StarterPackData() : OfferStartTime(Clock::Now().AddHours(kLongAgoHours)) {}

// The state is saved as a plain number, so the numbers of the enum's values must not change, or
// old saves would load as another state.
StarterPackData::StarterPackData(const StarterPackDataSaveFormat& saved)
    : CurrentState(static_cast<StarterPackOfferState>(saved.ExpiredOffersCount)),
      OfferStartTime(DateTime::FromTicks(saved.OfferStartTimeTicks)),
      BoughtPackIndex(saved.BoughtPackIndex) {}

StarterPackDataSaveFormat StarterPackData::ToSaveFormat() const {
    return {static_cast<int>(CurrentState.Value()), OfferStartTime.Ticks(), BoughtPackIndex};
}

StarterPackDataManager::StarterPackDataManager(IDataManager& store)
    : BaseDataManager(store, {"StarterPackDataManager", "StarterPack"}) {
    LoadData();
    // Comes after loading, so that the mirror starts with the saved state.
    _offerCurrentState = State();
}

void StarterPackDataManager::SetOfferStartTicks(DateTime start) {
    LocalData().OfferStartTime = start;
    SaveData();
}

// States without a span of their own also get the main offer's 72 hours, so this time means
// something only together with the state.
DateTime StarterPackDataManager::GetOfferExpireTime() const {
    switch (State()) {
        case StarterPackOfferState::Discount: return OfferStartTicks().AddHours(DiscountedOfferDurationTime);
        case StarterPackOfferState::Delayed: return OfferStartTicks().AddHours(OfferDelayTime);
        default: return OfferStartTicks().AddHours(OfferDurationTime);
    }
}

TimeSpan StarterPackDataManager::TimeToCompletion() const {
    return GetOfferExpireTime() - Clock::Now();
}

bool StarterPackDataManager::IsTimerExpired() const {
    return TimeToCompletion().TotalSeconds() <= 0;
}

// The time alone is not enough. On reaching Expired the start is set to now, and with the default
// span the timer would seem to have 72 hours left.
bool StarterPackDataManager::IsOfferAvailable() const {
    const StarterPackOfferState state = State();
    return !IsTimerExpired() && state != StarterPackOfferState::None && state != StarterPackOfferState::Bought &&
           state != StarterPackOfferState::Expired;
}

bool StarterPackDataManager::IsOfferActive() const {
    return IsOfferAvailable() && State() != StarterPackOfferState::Delayed;
}

void StarterPackDataManager::OnOfferStart() {
    SetState(StarterPackOfferState::Main);
    LocalData().OfferStartTime = Clock::Now();
    SetOfferCurrentStateValue();
    SaveData();
}

void StarterPackDataManager::OnStarterPackBought(int index) {
    // Written before the state, because a listener to the record's state reads this index to
    // choose a price level.
    LocalData().BoughtPackIndex = index;
    SetState(StarterPackOfferState::Bought);
    LocalData().OfferStartTime = Clock::Now().AddHours(kLongAgoHours);
    SetOfferCurrentStateValue();
    SaveData();
}

void StarterPackDataManager::OnOfferStateChanged() {
    switch (State()) {
        case StarterPackOfferState::Main:
            SetState(StarterPackOfferState::Delayed);
            // Someone away for the whole pause goes straight on to the discount.
            if (Clock::Now() - OfferStartTicks() >= TimeSpan::FromHours(OfferDurationTime + OfferDelayTime)) {
                // For a main offer begun 80 hours ago, 80 is at least 72 + 5, so the discount
                // starts. After 75 hours it would be the pause, with its full 5 hours.
                SetState(StarterPackOfferState::Discount);
            }
            break;
        case StarterPackOfferState::Delayed: SetState(StarterPackOfferState::Discount); break;
        case StarterPackOfferState::Discount: SetState(StarterPackOfferState::Expired); break;
        case StarterPackOfferState::None:
        case StarterPackOfferState::Bought:
        case StarterPackOfferState::Expired: break;
        default: throw std::out_of_range("OfferCurrentState");
    }
    // Must follow the switch, which still measures from the old start.
    LocalData().OfferStartTime = Clock::Now();
    SetOfferCurrentStateValue();
    SaveData();
}

void StarterPackDataManager::SetOfferCurrentStateValue() {
    _offerCurrentState = State();
}

}  // namespace Tidewater
