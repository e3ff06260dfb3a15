// The limited-time offer of the main game: one bundle of packs in the shop, each sold once, that changes when its time
// runs out. The first bundle is the built-in strong start, for 48 hours; later ones come from the sheet, each for 24
// hours (12 under the refresh experiment's other variants), preferring packs that hold units the open to-do tasks
// lack, and never one of the last three shown. Under the mixed-pack experiment each position of a bundle comes from a
// sheet bundle of its own.
#pragma once

#include <memory>
#include <optional>

#include "core/logger.h"
#include "core/time/countdown.h"
#include "economy/market/combined_market_panel.h"
#include "offers/limited_time/limited_time_offer_data_manager.h"
#include "offers/limited_time/limited_time_offer_server_data.h"
#include "offers/offer_managers.h"

namespace Tidewater {

class ICurrenciesManager;
class IElementInfoManager;
class IEnergyManager;
class IInventoryDataManager;
class IItemViewAssetsManager;
class IPopupManager;
class IRemoteConfigData;
class ISoundManager;
class ITodoListDataManager;
class IUnitsQueueBaseManager;
class IBoardDataManager;
class ToDoListServerData;

class ILimitedTimeOfferManager {
public:
    virtual ~ILimitedTimeOfferManager() = default;

    // Null while no bundle is on offer.
    virtual std::shared_ptr<CombinedMarketPanelBaseData> GetLimitedTimeOfferPanelData() = 0;
};

// The unit types that the open tasks lack, the rare ones apart, each in the order first seen.
struct LimitedTimeOfferNeeds {
    std::vector<UnitType> Rare;
    std::vector<UnitType> Common;
};

class LimitedTimeOfferManager final : public Object,
                                      public ILimitedTimeOfferManager,
                                      public IOffersStatisticDataSupportable {
public:
    struct Services {
        IDataManager& store;
        ISoundManager& sound;
        IPopupManager& popups;
        ICurrenciesManager& currencies;
        IUnitsQueueBaseManager& unitsQueue;
        IEnergyManager& energy;
        IPurchaseManager& purchases;
        const IItemViewAssetsManager& itemViews;
        IElementInfoManager& elementInfo;
        const ITodoListDataManager& todoListData;
        const ToDoListServerData& todoSheet;
        const IRemoteConfigData& remoteConfig;
        const LimitedTimeOfferServerDataContainer& sheet;
        const IBoardDataManager& board;
        const IInventoryDataManager& inventory;
    };

    // Never counted as needs.
    static const std::vector<UnitType>& LTOIgnoringUnitTypes();

    explicit LimitedTimeOfferManager(Services services);

    std::shared_ptr<CombinedMarketPanelBaseData> GetLimitedTimeOfferPanelData() override;

    Tidewater::OffersStatisticType OffersStatisticType() const override {
        return OffersStatisticType::LimitedTimerOffer;
    }
    // False also while the saved bundle cannot be shown.
    const IUpdatingValue<bool>& IsActive() const override { return _isActive; }
    void StatisticDataInit(OfferPurchasedAction onOfferPurchased) override {
        _onOfferPurchased = std::move(onOfferPurchased);
    }

    const LimitedTimeOfferDataManager& DataManager() const { return _data; }
    // Null when the saved bundle is not in the sheet, or a mixed one cannot be put together.
    const IUpdatingValue<LimitedTimeOfferBundlePtr>& CurrentOffer() const { return _currentOffer; }
    const IUpdatingValue<std::string>& RefreshingTimeText() const { return _refreshingTimeText; }
    // In hours.
    int OfferRefreshTime() const;
    bool IsMixedPackActive() const;
    LimitedTimeOfferNeeds GetNeeds() const;
    int GetValidOfferIndex();
    int GetValidMixedPackIndex(int position) const;
    // After the store has confirmed the purchase.
    void OnBuyComplete(const OfferPackItem& pack, const CommonProductData* productData);
    // A pack of the bundle on offer, not yet bought, paid for in a run that ended before the purchase reached the
    // shop: paid out as the shop would have. Answers whether the product was one.
    bool PayOut(const ICommonProductData& product);
    void Dispose();

private:
    DateTime GetOfferEndTime() const;
    void UpdateOfferData();
    void UpdateMixedPacksOffer();
    void CheckOfferBundle();
    void CheckIsActive();
    // The sheet ids of bundles that hold, or do not hold, a pack giving the type.
    std::vector<int> BundlesWithType(UnitType type, bool isHolding, const std::vector<int>& excluded = {}) const;

    Services _services;
    LimitedTimeOfferDataManager _data;
    UpdatingValue<LimitedTimeOfferBundlePtr> _currentOffer;
    UpdatingValue<std::string> _refreshingTimeText;
    UpdatingValue<bool> _isActive;
    OfferPurchasedAction _onOfferPurchased;
    std::optional<TimerHandlerUtil> _timer;
    ConsoleOutDebugLogUtil _debugLogUtil{"LimitedTimeOfferManager"};
};

}  // namespace Tidewater
