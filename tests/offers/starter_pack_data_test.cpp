/*
 * Checks the starter pack's saved state machine by itself, with a real DataManager but without the
 * rest of the game. Tests shift the local clock and then call OnOfferStateChanged, which works out
 * the state that follows from the time gone by. The timed path runs Main for 72 hours, Delayed for
 * 5 and Discount for 24, then ends at Expired; a purchase leads to Bought instead.
 */
#include "core/saves/data_manager.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/runtime/clock.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using State = StarterPackOfferState;

class StarterPackData : public RuntimeTest {
protected:
    // Takes hours, while the clock shifts by seconds.
    void Away(double hours) { Clock::ShiftLocalTime(hours * 3600); }

    DataManager store;
    // Declared after store because it is built from it; members are initialised in order and
    // destroyed in reverse.
    StarterPackDataManager data{store};
};

TEST_F(StarterPackData, AFreshRecordHasNoTimeLeft) {
    EXPECT_EQ(data.State(), State::None);
    EXPECT_FALSE(data.IsOfferAvailable());
    EXPECT_TRUE(data.IsTimerExpired());
    // A start 100 hours back lies beyond even the longest timed state, 72 hours, so a fresh record
    // counts as run out.
    EXPECT_NEAR(data.OfferStartTicks().Ticks(), Clock::Now().AddHours(-100).Ticks(), TimeSpan::kTicksPerSecond);
}

TEST_F(StarterPackData, RunsThroughItsTimedStates) {
    data.OnOfferStart();
    for (auto [state, hours, isActive] :
         {std::tuple{State::Main, 72, true}, {State::Delayed, 5, false}, {State::Discount, 24, true}}) {
        EXPECT_EQ(data.State(), state);
        EXPECT_EQ(data.GetOfferExpireTime(), data.OfferStartTicks().AddHours(hours));
        EXPECT_TRUE(data.IsOfferAvailable());
        EXPECT_EQ(data.IsOfferActive(), isActive);
        // 0.01 hours is 36 seconds: the first step stops that far short of the end, and the second
        // lands as far past it.
        Away(hours - 0.01);
        EXPECT_TRUE(data.IsOfferAvailable());
        Away(0.02);
        EXPECT_FALSE(data.IsOfferAvailable());
        data.OnOfferStateChanged();
    }
    EXPECT_EQ(data.State(), State::Expired);
    // Further calls leave Expired as it is but stamp the start with the present time.
    for (int i = 0; i < 2; ++i) {
        data.OnOfferStateChanged();
        EXPECT_EQ(data.State(), State::Expired);
        EXPECT_EQ(data.OfferStartTicks(), Clock::Now());
    }
}

TEST_F(StarterPackData, AMainOfferLeftForTheWholePauseGoesStraightToTheDiscount) {
    // record follows the saved data and mirror the manager's own observable. Both subscribe before
    // the offer starts, so that the first change is caught too.
    std::vector<std::pair<State, State>> record;
    std::vector<State> mirror;
    data.Data().OfferCurrentState().Subscribe(
        Bind([&] { record.emplace_back(data.Data().CurrentState.PreviousValue(), data.State()); }));
    data.OfferCurrentState().Subscribe(Bind([&] { mirror.push_back(data.OfferCurrentState().Value()); }));
    data.OnOfferStart();
    // 77 is 72 hours of Main plus 5 of Delayed, so one call has to pass through both. The saved
    // data shows Delayed on the way, while the manager's observable goes straight from Main to
    // Discount.
    Away(77);
    data.OnOfferStateChanged();
    EXPECT_EQ(data.State(), State::Discount);
    EXPECT_EQ(data.TimeToCompletion(), TimeSpan::FromHours(24));
    EXPECT_EQ(record,
              (std::vector<std::pair<State, State>>{
                  {State::None, State::Main}, {State::Main, State::Delayed}, {State::Delayed, State::Discount}}));
    EXPECT_EQ(mirror, (std::vector<State>{State::Main, State::Discount}));
}

TEST_F(StarterPackData, APurchaseEndsItForGoodAndIsSavedUnderItsKey) {
    data.OnOfferStart();
    data.OnStarterPackBought(2);
    EXPECT_EQ(data.State(), State::Bought);
    EXPECT_FALSE(data.IsOfferAvailable());
    data.Dispose();
    const Json saved = Json::Parse(store.GetDataValue("StarterPackDataManager_StarterPack"));
    EXPECT_EQ(saved.Find("ExpiredOffersCount")->AsInt(), 4);
    EXPECT_EQ(saved.Find("BoughtPackIndex")->AsInt(), 2);
    // Buying moves the start 100 hours back, the same distance as in a fresh record.
    EXPECT_EQ(saved.Find("OfferStartTimeTicks")->AsInt64(), Clock::Now().AddHours(-100).Ticks());

    // A second manager on the same store has to find the purchase in the saved record, and its
    // observable must hold Bought from construction on.
    const StarterPackDataManager again(store);
    EXPECT_EQ(again.State(), State::Bought);
    EXPECT_EQ(again.OfferCurrentState().Value(), State::Bought);
    EXPECT_EQ(again.Data().BoughtPackIndex, 2);
}

}  // namespace
}  // namespace Tidewater
