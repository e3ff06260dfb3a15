// The starter pack's saved state and its timing: a main offer for 72 hours, a pause of 5, a discount for 24, and then
// never again. A purchase ends it at once. Only one change of state happens at a time, so a player who comes back long
// after a state ended finds the next one with its whole span ahead.
#pragma once

#include "core/saves/record_manager.h"
#include "offers/offer_managers.h"
#include "platform/runtime/date_time.h"

namespace Tidewater {

struct StarterPackDataSaveFormat {
    // The state's number, despite its name.
    int ExpiredOffersCount = 0;
    int64_t OfferStartTimeTicks = 0;
    int BoughtPackIndex = 0;
};
BOOST_DESCRIBE_STRUCT(StarterPackDataSaveFormat, (), (ExpiredOffersCount, OfferStartTimeTicks, BoughtPackIndex))

struct StarterPackData final : IStarterPackData {
    StarterPackData();
    explicit StarterPackData(const StarterPackDataSaveFormat& saved);
    StarterPackDataSaveFormat ToSaveFormat() const;

    const IUpdatingValue<StarterPackOfferState>& OfferCurrentState() const override { return CurrentState; }

    UpdatingValue<StarterPackOfferState> CurrentState;
    // The start of the current timed state.
    DateTime OfferStartTime;
    // The pack's place in the main bundle, or 0 for the discount.
    int BoughtPackIndex = 0;
};

class StarterPackDataManager final : public BaseDataManager<StarterPackData, StarterPackDataSaveFormat> {
public:
    static constexpr int OfferDurationTime = 72;
    static constexpr int OfferDelayTime = 5;
    static constexpr int DiscountedOfferDurationTime = 24;

    explicit StarterPackDataManager(IDataManager& store);

    // Mirrors the record's state. It is set after every change, also to the same value, and changes once where the
    // record's own value may change twice.
    const IUpdatingValue<StarterPackOfferState>& OfferCurrentState() const { return _offerCurrentState; }
    StarterPackOfferState State() const { return Data().CurrentState.Value(); }

    DateTime OfferStartTicks() const { return Data().OfferStartTime; }
    void SetOfferStartTicks(DateTime start);
    DateTime GetOfferExpireTime() const;
    TimeSpan TimeToCompletion() const;
    bool IsTimerExpired() const;
    // Some time left, in a state that sells or pauses.
    bool IsOfferAvailable() const;
    // Available, and not in the pause.
    bool IsOfferActive() const;

    void OnOfferStart();
    void OnStarterPackBought(int index);
    void OnOfferStateChanged();

private:
    void SetOfferCurrentStateValue();
    void SetState(StarterPackOfferState state) { LocalData().CurrentState = state; }

    UpdatingValue<StarterPackOfferState> _offerCurrentState;
};

}  // namespace Tidewater
