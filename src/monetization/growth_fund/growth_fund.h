// The growth fund: a five-day offer that opens once the player reaches the start level of its experiment (4, 6 or
// 8). Bought, it pays one reward for each listed level the player reaches while it runs. It starts once a player.
#pragma once

#include <memory>

#include "core/logger.h"
#include "core/time/countdown.h"
#include "economy/purchases/purchase_manager.h"
#include "monetization/growth_fund/growth_fund_manager.h"

namespace Tidewater {

class EnergyDataManager;
class ICurrenciesManager;
class ILocationChangeBaseManager;
class IPopupManager;
class IProgressDataManager;
class IRemoteConfigData;

class GrowthFundManager final : public Object, public IGrowthFundManager {
public:
    struct Services {
        IPopupManager& popups;
        const IRemoteConfigData& remote;
        IDataManager& store;
        const GrowthFundDataContainer& rewards;
        IProgressDataManager& progress;
        ISoundManager& sound;
        const ILocationChangeBaseManager& locationChange;
        ICurrenciesManager& currencies;
        EnergyDataManager& energy;
        const GrowthFundProductData& product;
        IPurchaseManager& purchases;
        Fn<void(CommandPtr)> gameFlowCompleteAction;
    };

    explicit GrowthFundManager(Services services);
    ~GrowthFundManager() override;

    CommandPtr GetShowPopupCommand() override;
    TimerHandlerUtil& Timer() const override { return *_timer; }
    const IGrowthFundDataManager& DataManager() const override { return *_dataManager; }
    CommandPtr GetTaskCompletePostProcess() override;

    // One-based: 4, 6 or 8 by the experiment.
    int UserProgressMinLevel() const;
    CommandPtr GetTryActivationCommand();
    // Pays the reward of that row and marks it, then calls back. A claim already marked pays nothing.
    void ClaimReward(int level, Callback callback);
    GrowthFundDataManager& Records() { return *_dataManager; }
    struct GrowthFundProgressPopupData GetPopupData();
    void Dispose();

private:
    // The fund paid for in a run that ended before the game had the purchase: bought now, as its popup would have.
    bool PayOut(const ICommonProductData& product);
    void CheckGrowthFund();
    // What the countdown does at the end.
    void CompleteGrowthFund();
    bool IsGrowthFundStartLevelPassed() const;

    Services _services;
    ConsoleOutDebugLogUtil _logger{"GrowthFundManager"};
    std::unique_ptr<GrowthFundDataManager> _dataManager;
    std::unique_ptr<TimerHandlerUtil> _timer;
};

}  // namespace Tidewater
