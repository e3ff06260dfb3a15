// The flash sale of the main board: a one-second timer that draws new items at each slot, the purchases, the paid
// refresh and the video that brings the next draw an hour closer. Nothing runs before the shop unlocks.
#pragma once

#include "core/events/safe_action.h"
#include "offers/shop/flash_sale_data.h"

namespace Tidewater {

class ElementInfoManager;
class GameplayProgressReportDataManager;
class IAnalyticsManager;
class ICurrenciesManager;
class IItemViewAssetsManager;
class ILocationChangeBaseManager;
class IMonetizationManager;
class INotEnoughFundsManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class ITodoListDataManager;
class IUnitsQueueBaseManager;
class TimerCommand;
struct FlashSalePanelData;

namespace FlashSalesAnalyticsUtil {

NAMED_ENUM(EventAnalyticsText, FlashSalesRefresh ENUM_TEXT("FlashSalesRefresh"))

inline const auto& AllEvents() {
    return EnumValues<EventAnalyticsText>();
}

}  // namespace FlashSalesAnalyticsUtil

class FlashSaleManager final : public Object {
public:
    static constexpr int FlashSaleItemBuyMaxCount = 5;
    static constexpr int FlashSaleRefreshCost = 20;

    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        IAnalyticsManager& analytics;
        IMonetizationManager& monetization;
        ICurrenciesManager& currencies;
        const ITodoListDataManager& todoListData;
        IUnitsQueueBaseManager& unitsQueue;
        FlashSaleDataManager& data;
        IItemViewAssetsManager& itemViews;
        ElementInfoManager& elementInfo;
        INotEnoughFundsManager& notEnoughFunds;
        GameplayProgressReportDataManager& progressReport;
        const ILocationChangeBaseManager& locations;
        const IRemoteConfigData& remoteConfig;
    };

    explicit FlashSaleManager(Services services);

    const IFlashSaleDataManager& DataManager() const { return _services.data; }
    // Raised after each draw that this manager starts: at a slot's end while the game runs, and after a refresh.
    const ISafeAction<>& OnRestartFlashSalesData() const { return _onRestartFlashSalesData; }
    const IUpdatingValue<std::string>& TimerText() const { return _timerText; }

    bool IsFeatureActive() const;
    void CheckFlashSaleData();
    void CheckProgressTimer();
    void PauseProgressTimer();
    // Negative once passed.
    TimeSpan GetTimeToNextGeneration() const;
    // Marks the items as seen.
    std::shared_ptr<FlashSalePanelData> GetFlashSalesPanelData();
    void ShowFlashSalesRefreshPopup();
    void TryRefreshFlashSales();
    // Pays for the item unless it is free and a video was watched for it.
    void OnBuyAction(FlashSaleDataItem& item, bool isForVideo = false);
    void Dispose();

private:
    void OnTimerTick();

    Services _services;
    UpdatingValue<std::string> _timerText;
    SafeAction<> _onRestartFlashSalesData;
    std::shared_ptr<TimerCommand> _timer;
    bool _isDisposed = false;
};

}  // namespace Tidewater
