/*
 * Supplies the two halves of an event shop, a limited-time offer of store packs and a flash sale,
 * and the popup that shows them. Each half has a manager that turns its saved record into panel
 * data with callbacks bound to itself, so a purchase in a panel comes back to the manager that
 * built it. CombinedMarketEventManager asks both managers for panel data whenever the shop opens,
 * and the popup hands that data to its two panels. The flash sale's items are shared between the
 * saved record and the panel, so a claim changes both at once. Restart on either manager begins
 * its half anew.
 */
#include "events/permanent/permanent_event_shop.h"

#include "board/engine/elements/merge_core_game_settings.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "core/commands/flow.h"
#include "core/time/timer_text.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "offers/limited_time/limited_time_offer_panel.h"
#include "offers/limited_time/limited_time_offer_payout.h"
#include "offers/shop/flash_sale_panel.h"
#include "platform/runtime/clock.h"
#include "platform/storage/settings.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr const char* kOfferDataSuffix = "Event";
constexpr const char* kInterstitialPoint = "FlashSalePanel";
constexpr int kFirstOfferIndex = 0;

// Puts the same unit type in the pack twice, with a different second figure each time. The small
// pack's 8, 5 and 260 become one entry with 8, one with 5, and 260 of hard currency.
std::shared_ptr<OfferPackItem> EventPack(OfferPackType type, const char* productId, int bigBoat, int smallBoat,
                                         int crystals) {
    return std::make_shared<OfferPackItem>(
        type, productId, "",
        std::vector<ElementItemCountingServerData>{{UnitType::TheNewBeginning_108, bigBoat, 1},
                                                   {UnitType::TheNewBeginning_108, smallBoat, 1}},
        std::vector<CurrencyProductData>{{CurrencyType::HardCurrency, crystals}}, 0);
}

}  // namespace

// The shop as it is during an event: its sale stocked with the six items, of which the first has been bought twice.
REGISTER_POPUP(CombinedMarketEventPopup, [](PopupSample& game) {
    std::shared_ptr<FlashSalePanelData> sale = game.Get<FlashSaleEventManager>().GetFlashSalesPanelData();
    // The data manager's constructor leaves an empty sale empty, so the sample stocks it here. The
    // items go into the panel data's own list, and the saved record stays as it was.
    if (sale->FlashSalesData.empty()) {
        sale->FlashSalesData = FlashSaleEventDataManager::FreshSaleItems();
        const auto& first = FlashSaleEventDataManager::SaleElements().front();
        FlashSaleDataItem& bought = *sale->FlashSalesData.front();
        bought.ClaimedCount = 2;
        // The count alone does not move the price, so it is worked out here as a claim would do
        // it: 100 + 2 * 50 = 200, below the cap of 350.
        bought.Cost = first.CostData().GetCost(bought.ClaimedCount.Value());
    }
    return CombinedMarketEventPopupData{
        .SoundManager = &game.Get<ISoundManager>(),
        .LimitedTimeOfferPanelData = game.Get<LimitedTimeOfferEventManager>().GetLimitedTimeOfferPanelData(),
        .FlashSalePanelData = std::move(sale),
    };
});

LimitedTimeOfferSheetBundle LimitedTimeOfferEventDataContainer::BuiltInOffers() {
    LimitedTimeOfferSheetBundle bundle;
    bundle.ID = 0;
    bundle.OfferPackItems = {
        EventPack(OfferPackType::Small, "com.brightfold.tidewater_event1_small_pack", 8, 5, 260),
        EventPack(OfferPackType::Medium, "com.brightfold.tidewater_event1_medium_pack", 9, 6, 570),
        EventPack(OfferPackType::Large, "com.brightfold.tidewater_event1_large_pack", 10, 7, 1250),
    };
    return bundle;
}

LimitedTimeOfferEventDataContainer LimitedTimeOfferEventDataContainer::Load() {
    auto container = LoadSettings<LimitedTimeOfferEventDataContainer>("LimitedTimeOfferEventDataContainer");
    // Only the packs are replaced; the bundle's other fields keep what the settings gave.
    if (container.Offers.OfferPackItems.empty()) container.Offers.OfferPackItems = BuiltInOffers().OfferPackItems;
    for (const auto& pack : container.Offers.OfferPackItems) {
        // Later code, GetProducts among it, dereferences packs without a check, so a null entry
        // has to stop the load here, before ValidateState is called on it.
        if (!pack) throw std::runtime_error("LimitedTimeOfferEventDataContainer lists an empty pack");
        pack->ValidateState();
    }
    return container;
}

// Packs are consumables because a restarted offer sells the same product ids again, and a store
// lets only consumables be bought repeatedly. Relies on Load having refused null packs.
std::vector<CommonProductData> LimitedTimeOfferEventDataContainer::GetProducts() const {
    std::vector<CommonProductData> products;
    for (const auto& pack : Offers.OfferPackItems)
        products.push_back({.ProductId = pack->ProductId, .ProductType = CustomProductType::Consumable});
    return products;
}

LimitedTimeOfferEventManager::LimitedTimeOfferEventManager(Services services)
    : _services(services),
      _data(services.store, kOfferDataSuffix),
      _currentOffer(std::make_shared<const LimitedTimeOfferSheetBundle>(services.container.Offers)) {
    // The content never changes, and the offer is never closed by its time: the countdown only counts.
    _timer.emplace(Bind(&LimitedTimeOfferEventManager::GetOfferEndTime), Bind([] {}),
                   Bind([this](TimeSpan remaining) { _refreshingTimeText = TimerUtil::GetTimerText(remaining); }));
    // PayOut reads the record and the current bundle, both of which the initializer list has
    // already built by this point.
    _services.purchases.CallOnUnansweredPurchase(Bind(&LimitedTimeOfferEventManager::PayOut));
}

// Returns false for a product that matches no unbought pack of this offer, and pays nothing then.
// Otherwise it takes the same path as a purchase made in the panel.
bool LimitedTimeOfferEventManager::PayOut(const ICommonProductData& product) {
    // This shared pointer keeps the bundle alive while the raw pack pointer found in it is used
    // below.
    const LimitedTimeOfferBundlePtr bundle = _currentOffer.Value();
    const OfferPackItem* pack = FindUnboughtPack(bundle.get(), _data, product.ProductId);
    if (!pack) return false;
    _debugLogUtil.Log("An event offer's pack paid for in an earlier run pays out now: " + product.ProductId);
    OnBuyComplete(*pack, &product);
    return true;
}

// Worked out at each call from the saved start and the duration in memory, so a start on the 10th
// with the default of 3 days ends on the 13th at the same time of day. The duration itself is not
// written to the record here.
DateTime LimitedTimeOfferEventManager::GetOfferEndTime() const {
    return _data.Data().StartDateTime().AddDays(_durationInDays);
}

// The timer is checked last because its end time depends on both the duration and the record's
// start; checked earlier, it would count towards the previous end.
void LimitedTimeOfferEventManager::Restart(int durationInDays) {
    _durationInDays = durationInDays;
    _data.UpdateLimitedTimeOffer(kFirstOfferIndex);
    _timer->CheckTimer();
}

std::shared_ptr<CombinedMarketPanelBaseData> LimitedTimeOfferEventManager::GetLimitedTimeOfferPanelData() {
    return std::make_shared<LimitedTimeOfferPanelData>(LimitedTimeOfferPanelFields{
        .SoundManager = _services.sound,
        .PurchaseManager = _services.purchases,
        .ItemViewAssetsManager = _services.itemViews,
        .BoughtOffers = _data.Data().BoughtOffers(),
        .CurrentOfferBundle = _currentOffer,
        .RefreshingTimeText = _refreshingTimeText,
        .OpenInfoPopup =
            Bind([this](UnitType type, int level) { _services.elementInfo.ShowCorrectInfoPopup(type, level); }),
        .OnPaymentSuccess = Bind([this](const OfferPackItem& pack, const CommonProductData* productData) {
            OnBuyComplete(pack, productData);
        }),
        .IsMixActive = false,
    });
}

// Panel purchases and PayOut both end here, so a change to how packs are paid applies to both. The
// record goes along with the pack, and it is the same record that PayOut searches for unbought
// packs.
void LimitedTimeOfferEventManager::OnBuyComplete(const OfferPackItem& pack, const CommonProductData* productData) {
    PayLimitedTimeOfferPack({_services.unitsQueue, _services.currencies, _services.energy, _services.popups}, _data,
                            pack, productData);
}

FlashSaleEventDataManager::FlashSaleEventDataManager(IDataManager& store)
    : BaseDataManager(store, {"FlashSaleEventDataManager"}) {
    LoadData();
    const auto& sales = Data().FlashSales;
    // One null item or one without a unit type discards the whole list, and with it the counts and
    // prices reached so far. An empty list passes this test and stays empty until
    // UpdateFlashSaleItems is called.
    if (std::ranges::any_of(sales,
                            [](const FlashSaleItemPtr& item) { return !item || item->UnitType == UnitType::None; }))
        UpdateFlashSaleItems();
}

const std::vector<FlashSaleEventShopItemServerData>& FlashSaleEventDataManager::SaleElements() {
    using enum UnitType;
    using Cost = FlashSaleEventShopItemCostServerData;
    // Costs read as currency, lowest price, highest price, step. The first slot goes 100, 150, 200
    // and reaches 350 after five purchases; the third needs 37 to climb from 40 to 780. Slots with
    // equal bounds and a step of 0 keep one price. The list is built once and lives until the
    // program ends, so references into it stay valid.
    static const std::vector<FlashSaleEventShopItemServerData> elements{
        {{Numbers_103, 1, 1}, Cost(CurrencyType::SoftCurrency, 100, 350, 50)},
        {{TimeChargeBoosterShard, 1, 1}, Cost(CurrencyType::SoftCurrency, 25, 100, 15)},
        {{Numbers_103, 6, 1}, Cost(CurrencyType::SoftCurrency, 40, 780, 20)},
        {{TimeChargeBooster, 1, 1}, Cost(CurrencyType::HardCurrency, 30, 30, 0)},
        {{SplitBooster, 2, 1}, Cost(CurrencyType::HardCurrency, 40, 40, 0)},
        {{TimeSkipBooster, 1, 1}, Cost(CurrencyType::HardCurrency, 50, 50, 0)},
    };
    return elements;
}

// Creates new item objects at each call, in the order of SaleElements, so the caller can change
// them without touching the slots or an earlier sale.
std::vector<FlashSaleItemPtr> FlashSaleEventDataManager::FreshSaleItems() {
    std::vector<FlashSaleItemPtr> items;
    for (const auto& slot : SaleElements()) {
        const auto& cost = slot.CostData();
        items.push_back(std::make_shared<FlashSaleDataItem>(slot.ElementData().UnitType, slot.ElementData().UnitLevel(),
                                                            cost.CurrencyType(), cost.MinCost(),
                                                            FlashSaleDataItem::kUnlimited, false));
    }
    return items;
}

// Replaces the item objects instead of resetting them. Panel data fetched earlier still points to
// the previous items, so it has to be fetched again after a restart.
void FlashSaleEventDataManager::UpdateFlashSaleItems() {
    auto& data = LocalData();
    data.FlashSales = FreshSaleItems();
    data.FlashSalesLastGeneratedTime = Clock::Now();
    SaveData();
}

// The item must be one from the saved list, since SaveData writes that list and the change reaches
// it only through the shared object.
void FlashSaleEventDataManager::ClaimFlashSale(FlashSaleDataItem& item) {
    item.ClaimedCount = item.ClaimedCount.Value() + 1;
    const auto& slots = SaleElements();
    // Two slots share the type Numbers_103, so the type alone would not tell which prices apply;
    // the level decides. With no matching slot the item keeps its price, but the purchase is still
    // counted and saved.
    const auto slot = std::ranges::find_if(
        slots, [&item](const auto& one) { return one.ElementData().Matches(item.UnitType, item.Level); });
    if (slot != slots.end()) item.Cost = slot->CostData().GetCost(item.ClaimedCount.Value());
    SaveData();
}

std::shared_ptr<FlashSalePanelData> FlashSaleEventManager::GetFlashSalesPanelData() {
    auto data = std::make_shared<FlashSalePanelData>(FlashSalePanelFields{
        .SoundManager = _services.sound,
        .CurrenciesManager = _services.currencies,
        .ItemViewAssetsManager = _services.itemViews,
        .MonetizationManager = _services.monetization,
        .FlashSaleTimerText = _timerText,
    });
    // Copies the pointers, not the items: the panel and the record look at the same objects, which
    // is how a new price after a claim reaches the panel's item.
    data->FlashSalesData = _services.data.Data().FlashSales;
    data->OnBuyAction = Bind([this](FlashSaleDataItem& item, bool) { OnBuyAction(item); });
    data->OpenInfoPopup =
        Bind([this](UnitType type, int level) { _services.elementInfo.ShowCorrectInfoPopup(type, level); });
    return data;
}

// Charges first and delivers only when the charge succeeds; on failure neither the queue nor the
// record changes.
void FlashSaleEventManager::OnBuyAction(FlashSaleDataItem& item) {
    // Short of money, the player is told what is missing, rather than sent to a shop that this board lacks.
    if (!_services.notEnoughFunds.TryBuyCurrency(item.PriceCurrencyType, item.Cost.Value(), kAnalyticsText, false))
        return;
    StartFlow(_services.monetization.GetInterstitialCommand({}, kInterstitialPoint, true));
    // Until SetDat has been called there are no settings, and the unit is queued with an empty
    // game name.
    _services.unitsQueue.AddUnit(item.UnitType, item.Level, _settings ? _settings->GameName() : std::string());
    // Claiming raises item.Cost, so it has to follow the charge above. Done earlier, a first
    // purchase from the first slot would cost 150 instead of 100.
    _services.data.ClaimFlashSale(item);
}

CombinedMarketEventManager::CombinedMarketEventManager(ISoundManager& soundManager, IPopupManager& popupManager,
                                                       ILimitedTimeOfferManager& limitedTimeOfferManager,
                                                       FlashSaleEventManager& flashSaleEventManager)
    : _sound(soundManager),
      _popups(popupManager),
      _limitedTimeOffer(limitedTimeOfferManager),
      _flashSale(flashSaleEventManager) {}

void CombinedMarketEventManager::ShowCombinedMarket() {
    _popups.Show<CombinedMarketEventPopup>({
        .SoundManager = &_sound,
        .LimitedTimeOfferPanelData = _limitedTimeOffer.GetLimitedTimeOfferPanelData(),
        .FlashSalePanelData = _flashSale.GetFlashSalesPanelData(),
    });
}

void CombinedMarketEventPopup::StartUp() {
    const CombinedMarketEventPopupData& data = Data();
    // The cast gives null for missing data or data of another type, and the popup then opens
    // without a loader callback. The callback is set before TryInit so that the panel has it from
    // the start.
    if (auto* offer = dynamic_cast<LoaderSwitchingPanelData*>(data.LimitedTimeOfferPanelData.get()))
        offer->SetLoaderVisibility = Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); });
    Require<CombinedMarketPanel>("LimitedTimeOfferPanel").TryInit(data.LimitedTimeOfferPanelData);
    Require<CombinedMarketPanel>("FlashSalePanel").TryInit(data.FlashSalePanelData);
}

void CombinedMarketEventPopup::Dispose() {
    // The names have to match those used in StartUp, so that the panels disposed of are the ones
    // that were initialised.
    Require<CombinedMarketPanel>("LimitedTimeOfferPanel").TryDispose();
    Require<CombinedMarketPanel>("FlashSalePanel").TryDispose();
}

}  // namespace Tidewater
