// The plain event's experience track: deliveries fill a bar as large as the level's row of the levels table, a full bar
// raises the level, and every level reached makes its reward claimable once.
#pragma once

#include "core/commands/command.h"
#include "events/plain/plain_event_data.h"
#include "events/plain/plain_event_tables.h"

namespace Tidewater {

class IAnalyticsManager;
class ICurrenciesManager;
class IElementInfoManager;
class IItemViewAssetsManager;
class ILocationChangeManager;
class IPopupManager;
class ISoundManager;
class IUnitsQueueBaseManager;
class PlainEventActivationManager;

class PlainEventProgressManager final : public Object {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        PlainEventDataManager& data;
        const PlainEventAssetsDataContainer& assets;
        IAnalyticsManager& analytics;
        IUnitsQueueBaseManager& unitsQueue;
        ICurrenciesManager& currencies;
        IElementInfoManager& elementInfo;
        const IItemViewAssetsManager& itemViews;
        ILocationChangeManager& locations;
        PlainEventActivationManager& activation;
    };

    explicit PlainEventProgressManager(Services services);

    const IUpdatingValue<int>& Level() const { return _services.data.Data().ProgressData->Level(); }
    // Raised after every step of experience, every claim and every start.
    const ISafeAction<>& OnRewardsStateChanged() const { return _onRewardsStateChanged; }
    // The reward of the row of that zero-based level; none when it has no row or its reward cannot be read.
    RemoteRewardPtr GetRewardData(int level) const;
    int GetMaxLevel() const;
    CommandPtr IncrementProgress(double amount);
    // Tells `callBack` whether it was a decor. A level claimed already gives nothing again.
    void ClaimReward(int level, const Fn<void(bool)>& callBack);
    void ShowProgressPopup();
    void Dispose();

private:
    const PlainEventProgressServerDataContainer* Table() const;
    void SetBarSize();
    void OnPlainEventStart();

    Services _services;
    SafeAction<> _onRewardsStateChanged;
};

}  // namespace Tidewater
