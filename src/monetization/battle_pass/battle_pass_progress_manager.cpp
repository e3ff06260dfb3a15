/*
 * Experience goes through GetIncrementCommand, which raises the saved record one level at a time
 * and refreshes the bar's size and the completed flag. A claim goes from the rewards popup through
 * ClaimReward to GetRewardByType, and is marked in the record only after that has paid.
 * TryGetUnclaimedRewards pays through the same method, but reads the copy of the table that
 * CheckRewardsLocalData stores in the record while a season is active. Rows are found by position
 * in some methods and by their own Level in others, so the two numbers must be kept apart.
 */
#include "monetization/battle_pass/battle_pass_progress_manager.h"

#include <algorithm>

#include "board/gameplay/queue/units_queue_manager.h"
#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "locations/game_location.h"
#include "meta/data/meta_scene_data_manager.h"
#include "monetization/battle_pass/data/remote_reward_data.h"
#include "monetization/battle_pass/screens/battle_pass_popups.h"
#include "monetization/battle_pass/screens/battle_pass_rewards_popup.h"
#include "platform/runtime/format.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// Goes with a currency reward whether the player claimed it or TryGetUnclaimedRewards paid it,
// since both end in GetRewardByType.
constexpr const char* kClaimReason = "BattlePassClaimReward";
constexpr const char* kSkipReason = "SkipBattlePassLevel";
constexpr float kDecorClaimDelay = 0.5f;

}  // namespace

BattlePassProgressManager::BattlePassProgressManager(Services services) : _services(std::move(services)) {
    // MaxLevel is the last position, so a table of 30 rows is complete at level 29. An empty table
    // gives -1 and counts as complete at level 0.
    _isCompleted = Level() >= MaxLevel();
    _services.data.OnBattlePassStart().Subscribe(Bind(&BattlePassProgressManager::CheckMaxProgress));
    _services.data.OnBattlePassStart().Subscribe(Bind(&BattlePassProgressManager::CheckRewardsLocalData));
    // A season may already be running when this object is built, and then no start event comes for
    // it, so both checks also run once here.
    CheckMaxProgress();
    CheckRewardsLocalData();
}

const BattlePassRewardDataItem* BattlePassProgressManager::RowAt(int position) const {
    const int rows = _services.serverData.GetMaxLevel();
    if (rows == 0) return nullptr;
    // With 30 rows, position 30 is clamped to 29 and gives the last row.
    return _services.serverData.GetRow(std::clamp(position, 0, rows - 1));
}

void BattlePassProgressManager::CheckMaxProgress() {
    // The maximum is the Size of the row at the current level, so this must run again after each
    // level change. An empty table leaves the old maximum in place.
    if (const auto* row = RowAt(Level())) _services.data.SetMaxProgress(row->Size());
}

void BattlePassProgressManager::CheckRewardsLocalData() {
    // Without an active season the stored copy is left alone, so the payout of unclaimed rewards
    // still reads the table of the season that ended.
    if (_services.activation.IsActive()) _services.data.SetRewardDataCache(_services.serverData.GetData());
}

CommandPtr BattlePassProgressManager::IncrementProgress(int amount) {
    return GetIncrementCommand(amount);
}

CommandPtr BattlePassProgressManager::GetIncrementCommand(double amount) {
    // The level is read when the command runs, not when it is made, so a command queued behind
    // another one sees the level which that one left.
    return Lazy(Bind([this, amount]() -> CommandPtr {
        // At level 4 this is row 5. At the last level the clamp gives the last row again, so null
        // here means that the table is empty.
        const auto* next = RowAt(Level() + 1);
        if (!next) return Action();
        // False ends the chain. True leads to another pass with an amount of 0, so two true
        // results and then a false one log two levels from a single gain.
        if (!_services.data.IncrementProgress(amount, true, _services.serverData.GetMaxLevel() - 1, next->Size()))
            return Action();
        _isCompleted = Level() >= MaxLevel();
        CheckMaxProgress();
        using namespace BattlePassAnalyticsUtil;
        const AnalyticsParameters parameters{{ParameterAnalyticsText::Level, ToString(Level())}};
        _services.analytics.LogAppEvent(EventAnalyticsText::Progress, parameters,
                                        {.source = AnalyticsSource::Standard});
        _services.analytics.LogAppEvent(EventAnalyticsText::Progress, parameters,
                                        {.source = AnalyticsSource::Amplitude});
        // What waits in the archive may fill the next level too.
        return GetIncrementCommand(0);
    }));
}

BattlePassRewardsPopupData BattlePassProgressManager::GetRewardsPopupData() {
    return GetRewardsPopupData(_services.data.Data());
}

BattlePassRewardsPopupData BattlePassProgressManager::GetRewardsPopupData(const BattlePassData& data) {
    const auto* serverData = &_services.serverData;
    return {
        .SoundManager = _services.sound,
        .BattlePassData = data,
        .ElementInfoManager = _services.elementInfo,
        .AlternativeDecorInfoManager = _services.alternativeDecorInfo,
        .BattlePassAssetsData = _services.getBpAssetsData(false),
        .Timer = _services.activation.Timer(),
        .CollectableItemAnimationFactory = _services.rewardFactory(),
        .OnClaimPressed = Bind(&BattlePassProgressManager::ClaimReward),
        .OnSkipLevelPressed = Bind(&BattlePassProgressManager::SkipLevel),
        .OnBackgroundInfoPressed = Bind([this] { _services.activation.ShowBattlePassInfoPopup(); }),
        .OnUnlockInfoPressed = Bind([this] {
            // Read at the press and not when the popup data is built, so a purchase made while the
            // screen is open leads to the Great state.
            _services.activation.ShowBattlePassActivationPopup(_services.data.Data().IsPurchased.Value()
                                                                   ? BattlePassActivationState::Great
                                                                   : BattlePassActivationState::Unlock);
        }),
        .OnUnlockPressed =
            Bind([this] { _services.activation.ShowBattlePassActivationPopup(BattlePassActivationState::Unlock); }),
        .IsPurchased = data.IsPurchased,
        .GetBattlePassRewardData = Bind(&BattlePassProgressManager::GetBattlePassRewardData),
        .OpenActivateBattlePassPopup =
            Bind([this] { _services.activation.ShowBattlePassActivationPopup(BattlePassActivationState::Rewards); }),
        .GetLevelSkipCost = Bind([serverData](int level) { return serverData->GetLevelSkipCost(level); }),
        .GetMaxLevel = Bind([serverData] { return serverData->GetMaxLevel(); }),
        .IsCompleted = _isCompleted,
    };
}

void BattlePassProgressManager::ShowBattlePassRewardsPopup() {
    const BattlePassRewardsPopupData popupData = GetRewardsPopupData();
    auto& popup = _services.popups.Show<BattlePassRewardsPopup>(popupData, true);
    popup.SetCompleteCallback(Bind([this, popupData](ICommand&) {
        // The choices are read once the popup completes. The preview is requested before the
        // change of location, and one closing can lead to both.
        if (!popupData.SelectedPreviewID->empty())
            _services.showDecorPreview(*popupData.SelectedPreviewID, *popupData.SelectedVariationIndex);
        if (*popupData.IsPlayButtonPressed)
            _services.locationChange()->LocationChangeAction(
                std::make_shared<GameLocationData>(GameLocation::MergeCoreGame));
    }));
}

// A refused purchase returns before anything changes, and the callback is not run. Otherwise it
// runs after the increment command, so it finds the new level in place.
void BattlePassProgressManager::SkipLevel(int, int cost, Callback callback) {
    if (!_services.notEnoughFunds.TryBuyCurrency(CurrencyType::HardCurrency, cost, kSkipReason, false)) return;
    const double remaining = _services.data.Data().ProgressData.Remaining();
    StartFlow(Consecutive({GetIncrementCommand(remaining), Action(callback)}));
}

// The check takes the one-based number and the marking takes the row's Level: for level 4 it asks
// about 5 and then marks 4. callBack runs inside GetRewardByType, before the claim is marked, so
// it must not rely on the mark. A reward that was not paid stays open.
void BattlePassProgressManager::ClaimReward(BattlePassProgressRewardType rewardType, int level,
                                            Fn<void(bool)> callBack) {
    // A second tap while the button shrinks away finds the claim marked.
    if (_services.data.IsRewardClaimed(rewardType, level + 1)) return;
    const auto reward = GetBattlePassRewardData(rewardType, level);
    if (!reward) {
        _logger.LogWarning(
            Format("The {0} reward of level {1} cannot be read, and stays unclaimed", rewardType, level));
        return;
    }
    if (GetRewardByType(reward, std::move(callBack))) _services.data.ClaimReward(rewardType, level);
}

std::shared_ptr<const RemoteRewardBaseData> BattlePassProgressManager::GetBattlePassRewardData(
    BattlePassProgressRewardType rewardType, int level) const {
    // Matched by the row's own Level and not by its position, unlike RowAt; the first match wins.
    for (const auto& row : _services.serverData.Rewards()) {
        if (row.Level() == level) return row.GetBattlePassRewardData(rewardType);
    }
    return nullptr;
}

bool BattlePassProgressManager::GetRewardByType(const std::shared_ptr<const RemoteRewardBaseData>& rewardBaseData,
                                                Fn<void(bool)> callBack) {
    if (!rewardBaseData) return false;
    switch (rewardBaseData->RewardType()) {
        case RemoteRewardType::Element: {
            const auto& element = static_cast<const RemoteRewardElementData&>(*rewardBaseData);
            // The queue is fetched through the function at the moment of payment, not kept from
            // construction.
            _services.unitsQueue()->AddUnit(element.GetUnitType(), element.UnitLevel());
            callBack(false);
            return true;
        }
        case RemoteRewardType::Currency: {
            const auto& currency = static_cast<const RemoteRewardCurrencyData&>(*rewardBaseData);
            _services.currencies.UpdateCurrency(currency.GetCurrencyType(), currency.Currency(), kClaimReason,
                                                CurrencyChangeReasonType::Default);
            callBack(false);
            return true;
        }
        case RemoteRewardType::Decor: {
            const auto& decor = static_cast<const RemoteRewardDecorData&>(*rewardBaseData);
            // The screen is told to close first; the look itself is added later by the flow that
            // AddDecorVariationIndex starts, so true is returned before the player has it.
            callBack(true);
            const auto* assets = _services.getBpAssetsData(false);
            // The look comes from the assets of the saved season, not the remote one, and is 1
            // when that index has no entry.
            AddDecorVariationIndex(decor.ID(), assets ? assets->DecorVariationIndex : 1);
            return true;
        }
    }
    // A new reward type needs a case above, or claiming it throws.
    throw std::out_of_range("rewardBaseData");
}

// The id is captured by value, because the flow goes on after the caller's string may be gone. The
// look is stored before the event and the claim command, so both find it in place.
void BattlePassProgressManager::AddDecorVariationIndex(const std::string& id, int variationIndex) {
    StartFlow(Consecutive({
        Delay(kDecorClaimDelay),
        Lazy(Bind([this, id, variationIndex] {
            _services.metaSceneData.AddAlternativeDecorVariationIndex(id, variationIndex);
            _onBattlePassDecorClaim.Invoke();
            return _services.onDecorClaim(id, variationIndex);
        })),
    }));
}

void BattlePassProgressManager::TryGetUnclaimedRewards(BattlePassProgressRewardType rewardType) {
    const auto& progress = _services.data.Data().ProgressData;
    const Fn<void(bool)> ignore = Bind([](bool) {});
    // Here value is the one-based number and also the position in the copy. For 5 it checks claim
    // 5, pays ServerDataCache[5] and marks level 4, the same pair that ClaimReward uses. The level
    // reached is included.
    for (int value = 0; value <= progress.Level().Value(); ++value) {
        if (_services.data.IsRewardClaimed(rewardType, value)) continue;
        // Positions only grow, so once one lies beyond the copy no later one can be paid.
        if (value >= std::ssize(progress.ServerDataCache)) break;
        const auto& row = progress.ServerDataCache[value];
        // Marked, so that a season extended afterwards does not pay it twice.
        if (GetRewardByType(row.GetBattlePassRewardData(rewardType), ignore))
            _services.data.ClaimReward(rewardType, value - 1);
    }
}

void BattlePassProgressManager::Dispose() {
    // Drops both subscriptions made in the constructor.
    _services.data.OnBattlePassStart().UnsubscribeAll(*this);
}

}  // namespace Tidewater
