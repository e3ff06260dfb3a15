/*
 * Builds one command that flies a reward's coins and crystals to the HUD side by side.
 */
#include "economy/days/day_reward_flight.h"

#include "board/gameplay/collectables/collectable_item_animation_ui_factory.h"
#include "board/gameplay/collectables/unit_collecting_base_manager.h"
#include "core/commands/flow.h"
#include "tasks/coins_and_elements_reward_data.h"

namespace Tidewater {

CommandPtr GetMoneyFlightCommand(CollectableItemAnimationUiFactory& factory, const CoinsAndElementsRewardData& reward,
                                 Node& from, float duration) {
    const auto fly = [&](CurrencyType currencyType, UnitType picture, const Currency& amount) -> CommandPtr {
        // A currency the reward lacks gives a null entry in place of a flight.
        if (amount <= 0) return nullptr;
        const int level = UnitCollectingBaseManager::GetCurrencyLevelByCount(currencyType, amount.ToInt());
        // The level from the count is zero-based and the unit data counts from 1, so level 2 is
        // passed as 3.
        return factory.GetAnimationCommand({picture, level + 1, 1}, from, kRewardFlightInterval, duration);
    };
    return Parallel({fly(CurrencyType::SoftCurrency, UnitType::BronzeCoins, reward.Coins),
                     fly(CurrencyType::HardCurrency, UnitType::Diamonds, reward.Crystals)});
}

}  // namespace Tidewater
