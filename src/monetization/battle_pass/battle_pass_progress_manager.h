// Turns collected experience into pass levels, pays the rewards that the player claims, sells level skips and opens the
// rewards screen. At the end of a season it pays what was reached and never claimed.
//
// Its table is the one of the remote season's index when the game started. A saved level beyond the table's last row
// reads the last row, and a row that is missing pays nothing.
#pragma once

#include "core/logger.h"
#include "monetization/battle_pass/battle_pass_activation_manager.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

class CollectableItemAnimationUiFactory;
class IAnalyticsManager;
class ICurrenciesManager;
class ILocationChangeManager;
class INotEnoughFundsManager;
class IUnitsQueueBaseManager;
class MetaSceneDataManager;
class RemoteRewardBaseData;

// clang-format off
namespace BattlePassAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, Progress ENUM_TEXT("battle pass progress"))
NAMED_ENUM(ParameterAnalyticsText, Level ENUM_TEXT("battle pass level"))

inline const auto& AllEvents() { return EnumValues<EventAnalyticsText>(); }
// Those of the pass; the standard filter adds those of the attribution back end.
inline const auto& AllParams() { return EnumValues<ParameterAnalyticsText>(); }

}  // namespace BattlePassAnalyticsUtil
// clang-format on

class BattlePassProgressManager final : public Object, public IBattlePassProgressManager {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IAnalyticsManager& analytics;
        INotEnoughFundsManager& notEnoughFunds;
        IElementInfoManager& elementInfo;
        Fn<IUnitsQueueBaseManager*()> unitsQueue;
        ICurrenciesManager& currencies;
        BattlePassDataManager& data;
        BattlePassActivationManager& activation;
        const BattlePassRewardsContainerData& serverData;
        MetaSceneDataManager& metaSceneData;
        const AlternativeDecorInfoManager& alternativeDecorInfo;
        Fn<ILocationChangeManager*()> locationChange;
        Fn<CollectableItemAnimationUiFactory*()> rewardFactory;
        Fn<void(const std::string&, int)> showDecorPreview;
        Fn<CommandPtr(const std::string&, int)> onDecorClaim;
        Fn<const BattlePassAssetsData*(bool)> getBpAssetsData;
    };

    explicit BattlePassProgressManager(Services services);

    CommandPtr IncrementProgress(int amount) override;
    void ShowBattlePassRewardsPopup() override;
    int MaxLevel() const override { return _services.serverData.GetMaxLevel() - 1; }
    const IUpdatingValue<bool>& IsCompleted() const override { return _isCompleted; }
    const ISafeAction<>& OnBattlePassDecorClaim() const override { return _onBattlePassDecorClaim; }

    struct BattlePassRewardsPopupData GetRewardsPopupData();
    // The same for a season's record other than the saved one.
    struct BattlePassRewardsPopupData GetRewardsPopupData(const BattlePassData& data);
    int Level() const { return _services.data.Data().ProgressData.Level().Value(); }
    // Pays and then marks the claim; a claim already marked is ignored.
    void ClaimReward(BattlePassProgressRewardType rewardType, int level, Fn<void(bool)> callBack);
    // Of the row whose Level is `level`; null when there is none or its text does not parse.
    std::shared_ptr<const RemoteRewardBaseData> GetBattlePassRewardData(BattlePassProgressRewardType rewardType,
                                                                        int level) const;
    // `callBack` is given true when the rewards screen is to close. Returns whether anything was paid.
    bool GetRewardByType(const std::shared_ptr<const RemoteRewardBaseData>& rewardBaseData, Fn<void(bool)> callBack);
    // Pays, from the season's copy of its table, what was reached on that track and not claimed, and marks it.
    void TryGetUnclaimedRewards(BattlePassProgressRewardType rewardType);
    void Dispose();

private:
    CommandPtr GetIncrementCommand(double amount);
    void CheckMaxProgress();
    void CheckRewardsLocalData();
    void AddDecorVariationIndex(const std::string& id, int variationIndex);
    void SkipLevel(int level, int cost, Callback callback);
    // The row at that position, the last for one beyond, or null for an empty table.
    const BattlePassRewardDataItem* RowAt(int position) const;

    Services _services;
    ConsoleOutDebugLogUtil _logger{"BattlePassProgressManager"};
    UpdatingValue<bool> _isCompleted;
    SafeAction<> _onBattlePassDecorClaim;
};

}  // namespace Tidewater
