// The pace of a player who does not pay, against the offers that run on the calendar. Levels come with play, which
// energy limits, while the starter pack and the generator offer keep hours: the level table and the task that starts
// the starter pack are set so that the two meet.
#include <gmock/gmock.h>

#include "driver/game_test.h"
#include "driver/player.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "offers/special/special_offers_data_manager.h"
#include "offers/starter_pack/starter_pack_data_manager.h"
#include "platform/runtime/clock.h"
#include "tasks/todo/todo_list_manager.h"

namespace Tidewater {
namespace {

// Of the generator offer, whose player level value runs from 4 to 8.
constexpr int kHighestShownLevelOfTheOffer = 9;

// Sits down at the same hours every day and plays until the energy is out, waiting out a recharging generator for at
// most an hour and a half of a sitting. In between, and overnight, the game is put away.
class NonPayingPlayer : public GameTest, public testing::WithParamInterface<std::vector<int>> {
protected:
    NonPayingPlayer() : GameTest({.screenSize = {540, 960}}) {
        playsStory = true;
        StartGame();
        player.SetAbsence([this] { return Absence(); });
        // Energy alone sets the pace here.
        player.SetWatchesVideosForEnergy(false);
    }

    int ShownLevel() const { return Game().progressData->GetDataManager().Data().Level().Value() + 1; }
    StarterPackOfferState StarterPack() const { return Game().starterPackData->OfferCurrentState().Value(); }
    bool HasGeneratorOfferStarted() const {
        return Game().specialOffersData->GetOfferDataByType(SpecialOfferType::Generator).SeenOffersCount > 0;
    }
    bool HasStoryEnded() const {
        return Game().todoListData->Data().GetCompletedIds().size() ==
               Game().todoList->ServerData().TodoListData().size();
    }

    // Plays until the condition holds, and then says at which level that was.
    int LevelWhen(const std::function<bool()>& condition) {
        player.PlayUntil([this, &condition] {
            if (HasStoryEnded())
                throw std::runtime_error("the story ended first, at level " + std::to_string(ShownLevel()));
            return condition();
        });
        return ShownLevel();
    }

    Player player{driver};

private:
    double Absence() {
        const DateTime now = Clock::Now();
        if (Game().energy->HasEnergy() && (now - _sittingStart).TotalHours() < 1.5) return 30 * 60;
        const auto later = std::ranges::find_if(GetParam(), [&](int hour) { return now.Date().AddHours(hour) > now; });
        _sittingStart = later == GetParam().end() ? now.Date().AddDays(1).AddHours(GetParam().front())
                                                  : now.Date().AddHours(*later);
        return (_sittingStart - now).TotalSeconds();
    }

    DateTime _sittingStart = Clock::Now();
};

const std::vector<int> kThreeSittings{8, 13, 19};

TEST_P(NonPayingPlayer, MeetsTheStarterPackAtLevel5Or6) {
    const int level = LevelWhen([this] { return StarterPack() == StarterPackOfferState::Main; });
    EXPECT_TRUE(Game().todoList->IsTaskCompleted("89"));
    EXPECT_THAT(level, testing::AllOf(testing::Ge(5), testing::Le(6)));
}

INSTANTIATE_TEST_SUITE_P(SittingsADay, NonPayingPlayer,
                         testing::Values(kThreeSittings, std::vector<int>{8, 12, 16, 20},
                                         std::vector<int>{8, 11, 14, 17, 20}),
                         [](const auto& info) { return std::to_string(info.param.size()); });

// Three sittings a day: morning, midday and evening. Those who sit more often end the story before the offer comes.
class ThriceADay : public NonPayingPlayer {};

TEST_P(ThriceADay, IsStillInTheGeneratorOffersLevelsWhenTheStarterPackHasEnded) {
    LevelWhen([this] { return StarterPack() == StarterPackOfferState::Main; });
    LevelWhen([this] { return StarterPack() == StarterPackOfferState::Discount; });
    EXPECT_LE(LevelWhen([this] { return StarterPack() == StarterPackOfferState::Expired; }),
              kHighestShownLevelOfTheOffer);
    EXPECT_LE(LevelWhen([this] { return HasGeneratorOfferStarted(); }), kHighestShownLevelOfTheOffer);
    EXPECT_TRUE(Game().specialOffersData->IsActive(SpecialOfferType::Generator));
}

INSTANTIATE_TEST_SUITE_P(Sittings, ThriceADay, testing::Values(kThreeSittings));

}  // namespace
}  // namespace Tidewater
