// The shop of a permanent event's board: a limited-time offer of three store packs that runs for the event's three
// days, and a flash sale of six units whose prices climb with each purchase. Both keep the main shop's records and
// panels, and both start again when an event starts.
#pragma once

#include <optional>

#include "board/engine/elements/currency_type.h"
#include "core/time/countdown.h"
#include "economy/purchases/purchase_manager.h"
#include "events/permanent_event_manager.h"
#include "offers/limited_time/limited_time_offer_manager.h"
#include "offers/shop/flash_sale_data.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class ICurrenciesManager;
class IElementInfoManager;
class IEnergyManager;
class IItemViewAssetsManager;
class IMonetizationManager;
class INotEnoughFundsManager;
class IPopupManager;
class ISoundManager;
class IUnitsQueueBaseManager;
struct FlashSalePanelData;

struct LimitedTimeOfferEventDataContainer final : IPurchaseSupportable {
    LimitedTimeOfferSheetBundle Offers;

    // The settings' bundle; without packs there, the built-in packs under the settings' title.
    static LimitedTimeOfferEventDataContainer Load();
    static LimitedTimeOfferSheetBundle BuiltInOffers();
    std::vector<CommonProductData> GetProducts() const override;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferEventDataContainer, (), (Offers))

class LimitedTimeOfferEventManager final : public Object, public ILimitedTimeOfferManager {
public:
    struct Services {
        IDataManager& store;
        ISoundManager& sound;
        IPopupManager& popups;
        ICurrenciesManager& currencies;
        IPurchaseManager& purchases;
        const IItemViewAssetsManager& itemViews;
        IElementInfoManager& elementInfo;
        IUnitsQueueBaseManager& unitsQueue;
        IEnergyManager& energy;
        const LimitedTimeOfferEventDataContainer& container;
    };

    explicit LimitedTimeOfferEventManager(Services services);

    std::shared_ptr<CombinedMarketPanelBaseData> GetLimitedTimeOfferPanelData() override;
    const LimitedTimeOfferDataManager& DataManager() const { return _data; }
    const IUpdatingValue<std::string>& RefreshingTimeText() const { return _refreshingTimeText; }
    // Shows the bundle afresh for that many days.
    void Restart(int durationInDays);
    // After the store has confirmed the purchase.
    void OnBuyComplete(const OfferPackItem& pack, const CommonProductData* productData);
    // A pack not yet bought in this event, paid for in a run that ended before the purchase reached the shop: paid out
    // as the shop would have. Answers whether the product was one.
    bool PayOut(const ICommonProductData& product);

private:
    DateTime GetOfferEndTime() const;

    Services _services;
    LimitedTimeOfferDataManager _data;
    UpdatingValue<std::string> _refreshingTimeText;
    UpdatingValue<LimitedTimeOfferBundlePtr> _currentOffer;
    int _durationInDays = 3;
    std::optional<TimerHandlerUtil> _timer;
    ConsoleOutDebugLogUtil _debugLogUtil{"LimitedTimeOfferEventManager"};
};

struct FlashSaleEventShopItemCostServerDataSaveFormat {
    CurrencyType CurrencyType = CurrencyType::SoftCurrency;
    int MinCost = 0;
    int MaxCost = 0;
    int UpStep = 0;
};
BOOST_DESCRIBE_STRUCT(FlashSaleEventShopItemCostServerDataSaveFormat, (), (CurrencyType, MinCost, MaxCost, UpStep))

class IFlashSaleEventShopItemCostServerData {
public:
    virtual ~IFlashSaleEventShopItemCostServerData() = default;
    virtual Tidewater::CurrencyType CurrencyType() const = 0;
    virtual int MinCost() const = 0;
    virtual int MaxCost() const = 0;
    virtual int UpStep() const = 0;
};

struct FlashSaleEventShopItemCostServerData final : IFlashSaleEventShopItemCostServerData {
    FlashSaleEventShopItemCostServerData(Tidewater::CurrencyType currencyType, int minCost, int maxCost, int upStep)
        : Saved{currencyType, minCost, maxCost, upStep} {}
    explicit FlashSaleEventShopItemCostServerData(const FlashSaleEventShopItemCostServerDataSaveFormat& saved)
        : Saved(saved) {}
    FlashSaleEventShopItemCostServerDataSaveFormat ToSaveFormat() const { return Saved; }

    Tidewater::CurrencyType CurrencyType() const override { return Saved.CurrencyType; }
    int MinCost() const override { return Saved.MinCost; }
    int MaxCost() const override { return Saved.MaxCost; }
    int UpStep() const override { return Saved.UpStep; }
    // The price after that many purchases.
    int GetCost(int claimedCount) const { return std::min(MinCost() + claimedCount * UpStep(), MaxCost()); }

    FlashSaleEventShopItemCostServerDataSaveFormat Saved;
};

struct FlashSaleEventShopItemServerDataSaveFormat {
    ElementItemCountingServerDataSaveFormat ElementData;
    FlashSaleEventShopItemCostServerDataSaveFormat CostData;
};
BOOST_DESCRIBE_STRUCT(FlashSaleEventShopItemServerDataSaveFormat, (), (ElementData, CostData))

class IFlashSaleEventShopItemServerData {
public:
    virtual ~IFlashSaleEventShopItemServerData() = default;
    virtual const ElementItemCountingServerData& ElementData() const = 0;
    virtual const FlashSaleEventShopItemCostServerData& CostData() const = 0;
};

struct FlashSaleEventShopItemServerData final : IFlashSaleEventShopItemServerData {
    FlashSaleEventShopItemServerData(ElementItemCountingServerData element, FlashSaleEventShopItemCostServerData cost)
        : Element(element), Cost(cost) {}
    explicit FlashSaleEventShopItemServerData(const FlashSaleEventShopItemServerDataSaveFormat& saved)
        : Element(saved.ElementData), Cost(saved.CostData) {}
    FlashSaleEventShopItemServerDataSaveFormat ToSaveFormat() const {
        return {Element.ToSaveFormat(), Cost.ToSaveFormat()};
    }

    const ElementItemCountingServerData& ElementData() const override { return Element; }
    const FlashSaleEventShopItemCostServerData& CostData() const override { return Cost; }

    ElementItemCountingServerData Element;
    FlashSaleEventShopItemCostServerData Cost;
};

class FlashSaleEventDataManager final : public BaseDataManager<FlashSalesData, FlashSalesDataSaveFormat> {
public:
    explicit FlashSaleEventDataManager(IDataManager& store);

    // The six places of the sale, in order.
    static const std::vector<FlashSaleEventShopItemServerData>& SaleElements();

    // Six items at their lowest prices, none bought.
    void UpdateFlashSaleItems();
    // Those six items, as an event's sale starts with them.
    static std::vector<FlashSaleItemPtr> FreshSaleItems();
    // One more bought: the price climbs by the place's step, up to its most.
    void ClaimFlashSale(FlashSaleDataItem& item);
};

class FlashSaleEventManager final : public Object, public IFlashSaleEventManager {
public:
    static constexpr const char* kAnalyticsText = "FlashSalePanelEvent";

    struct Services {
        ISoundManager& sound;
        ICurrenciesManager& currencies;
        IMonetizationManager& monetization;
        FlashSaleEventDataManager& data;
        IItemViewAssetsManager& itemViews;
        INotEnoughFundsManager& notEnoughFunds;
        IUnitsQueueBaseManager& unitsQueue;
        IElementInfoManager& elementInfo;
    };

    explicit FlashSaleEventManager(Services services) : _services(services) {}

    std::shared_ptr<FlashSalePanelData> GetFlashSalesPanelData();
    void Restart() { _services.data.UpdateFlashSaleItems(); }
    void SetDat(const MergeCoreGameSettingsData& settings) override { _settings = &settings; }
    void OnBuyAction(FlashSaleDataItem& item);

private:
    Services _services;
    // The panel shows no countdown.
    UpdatingValue<std::string> _timerText;
    const MergeCoreGameSettingsData* _settings = nullptr;
};

class CombinedMarketEventManager final : public Object, public ICombinedMarketEventManager {
public:
    CombinedMarketEventManager(ISoundManager& soundManager, IPopupManager& popupManager,
                               ILimitedTimeOfferManager& limitedTimeOfferManager,
                               FlashSaleEventManager& flashSaleEventManager);

    void ShowCombinedMarket() override;

private:
    ISoundManager& _sound;
    IPopupManager& _popups;
    ILimitedTimeOfferManager& _limitedTimeOffer;
    FlashSaleEventManager& _flashSale;
};

struct CombinedMarketEventPopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    std::shared_ptr<CombinedMarketPanelBaseData> LimitedTimeOfferPanelData;
    std::shared_ptr<CombinedMarketPanelBaseData> FlashSalePanelData;
};

// Template "Popups/CombinedMarketEventPopup": the two panels, one above the other, in a scrolling list.
class CombinedMarketEventPopup final : public PopupWith<CombinedMarketEventPopupData> {
    void StartUp() override;
    void Dispose() override;
};

}  // namespace Tidewater
