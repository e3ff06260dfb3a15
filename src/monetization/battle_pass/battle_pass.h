// The battle pass: the one object that the rest of the game holds for it. It builds the record, the activation, the
// announcement and the progress, chooses a season's pictures, runs the end of a season and reminds of the next start.
#pragma once

#include "economy/notifications/notification_data.h"
#include "monetization/battle_pass/battle_pass_progress_manager.h"

namespace Tidewater {

class ICharacterVisibilityManager;
class IDataManager;
struct CharacterVisibilityServerData;

class BattlePassManager final : public Object, public IBattlePassManager {
public:
    // What the manager is handed from outside. The reference members are not owned and must
    // outlive it. The three functions that return pointers are passed on to the progress manager
    // uncalled.
    struct Services {
        IDataManager& store;
        ISoundManager& sound;
        IPopupManager& popups;
        IPurchaseManager& purchases;
        IAnalyticsManager& analytics;
        INotEnoughFundsManager& notEnoughFunds;
        const IUpdatingValue<int>& completedDays;
        const IRemoteConfigData& remote;
        IElementInfoManager& elementInfo;
        Fn<IUnitsQueueBaseManager*()> unitsQueue;
        ICurrenciesManager& currencies;
        const BattlePassProductsData& products;
        const BattlePassAssetsDataContainer& assets;
        MetaSceneDataManager& metaSceneData;
        const AlternativeDecorInfoManager& alternativeDecorInfo;
        Fn<ILocationChangeManager*()> locationChange;
        // Gives the current location and its change event. This class and the activation manager
        // listen here, while locationChange above goes to the progress manager.
        const ILocationChangeBaseManager& locationEvents;
        Fn<bool(const std::string&)> isStorylineSeen;
        Fn<CommandPtr(const CharacterVisibilityServerData&, float)> characterVisibility;
        Fn<CollectableItemAnimationUiFactory*()> rewardFactory;
        Fn<CommandPtr()> activationStorylineCommand;
        Fn<void(const std::string&, int)> showDecorPreview;
        // Both the check for the end flow and the command that starts a season are handed over
        // through this.
        Fn<void(CommandPtr)> gameFlowCompleteAction;
        Fn<CommandPtr(const std::string&, int)> onDecorClaim;
    };

    explicit BattlePassManager(Services services);
    ~BattlePassManager() override;

    const IBattlePassDataManager& DataManager() const override { return *_dataManager; }
    // The same object as DataManager(), but writable.
    BattlePassDataManager& Records() { return *_dataManager; }
    ISoundManager& Sound() const { return _services.sound; }
    const BattlePassItemData* CurrentBattlePassData() const override;
    BattlePassActivationManager& ActivationManager() override { return *_activationManager; }
    BattlePassProgressManager& ProgressManager() override { return *_progressManager; }
    BattlePassAnnouncementManager& AnnouncementManager() override { return *_announcementManager; }
    const BattlePassAssetsData* GetTargetAssetsData(bool isRemoteIndex) const override;
    std::string GetThemeByVariationIndex(int index) const override;
    CommandPtr GetShowcaseCommand(BattlePassAvailableState state) override;

    CommandPtr GetTaskCompletePostProcess() override;
    std::vector<NotificationData> GetNotificationsData() override;
    // Can be called without checking first: the flow starts only if CanShowCompleteFlow holds.
    void TryShowBattlePassCompleteFlow();
    void Dispose();

private:
    void CheckTimer();
    void CheckCompleteFlowOnLocationChange();
    bool CanShowCompleteFlow() const;
    CommandPtr GetCompleteFlowCommand();
    const BattlePassRewardsContainerData& ServerData() const;

    Services _services;
    // Declared before the managers that refer to it, so that it is destroyed after them. The
    // activation manager likewise precedes the two that are given it.
    std::unique_ptr<BattlePassDataManager> _dataManager;
    std::unique_ptr<BattlePassActivationManager> _activationManager;
    std::unique_ptr<BattlePassProgressManager> _progressManager;
    std::unique_ptr<BattlePassAnnouncementManager> _announcementManager;
    // A table with no rows, for an index that has none.
    BattlePassRewardsContainerData _noRewards;
    // Held in memory only, unlike IsCompleteFlowShown in the record, which is set at the flow's
    // last step. If the game closes during the flow, neither is set at the next start, and the
    // flow can run again.
    bool _isCompleteInProcess = false;
};

}  // namespace Tidewater
