/*
 * Builds the flights that carry a reward to the HUD, for the gift and for the day panel's chest.
 * The gift's command adds the money flights to those of its elements and runs them all in
 * parallel.
 */
#include "tasks/days/day_reward_flight.h"

#include "board/engine/units/collectable_rewards.h"
#include "core/commands/flow.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "tasks/task_reward_animation_item.h"

namespace Tidewater {

CommandPtr GetMoneyFlightCommand(CollectableItemAnimationUiFactory& factory, const CoinsAndElementsRewardData& reward,
                                 Node& from, float duration) {
    // Capturing by reference is enough, as both calls are over before the function returns.
    const auto fly = [&](CurrencyType currencyType, UnitType picture, const Currency& amount) -> CommandPtr {
        // A currency that the reward lacks leaves a null in the parallel list.
        if (amount <= 0) return nullptr;
        // The element takes the level one higher than the lookup gives it, so 2 becomes 3. Its
        // count is 1: a single heap flies, whatever the amount.
        const int level = CollectableRewards::GetCurrencyLevelByCount(currencyType, amount.ToInt());
        return factory.GetAnimationCommand({picture, level + 1, 1}, from, kRewardFlightInterval, duration);
    };
    return Parallel({fly(CurrencyType::SoftCurrency, UnitType::BronzeCoins, reward.Coins),
                     fly(CurrencyType::HardCurrency, UnitType::Diamonds, reward.Crystals)});
}

CommandPtr GetGiftFlightsCommand(CollectableItemAnimationUiFactory& factory, const CoinsAndElementsRewardData& reward,
                                 Node& gift, const std::vector<TaskRewardGiftElementItem*>& items, float duration) {
    // The reward is copied because this runs later. The factory, the gift and the list are held by
    // reference.
    return Lazy(gift.Bind([&factory, reward, &gift, &items, duration] {
        std::vector<CommandPtr> flights{GetMoneyFlightCommand(factory, reward, gift, duration)};
        float delay = 0;
        for (const auto& element : reward.RewardData.ElementItems) {
            const auto found = std::ranges::find_if(
                items, [&](const auto* item) { return element.Matches(item->UnitType, item->UnitLevel); });
            // The gift lays out no coin or crystal units. They are paid all the same.
            if (found != items.end()) {
                flights.push_back(
                    factory.GetAnimationCommand(element, (*found)->GetNode(), delay, duration,
                                                (*found)->BindToLife([item = *found] { item->Dispose(); })));
            }
            // An element without a matching item still takes its turn: if the second of three has
            // none, the others leave at 0 and 0.4 seconds.
            delay += kRewardFlightInterval;
        }
        return Parallel(flights);
    }));
}

}  // namespace Tidewater
