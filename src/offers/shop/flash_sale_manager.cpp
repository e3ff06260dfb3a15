/*
 * Runs the sale from two entry points that both end in a draw by the data manager. A completed
 * task or the first location change leads to CheckFlashSaleData, which draws outdated items and
 * starts the timer; from then on OnTimerTick writes the countdown and redraws when the slot is
 * over. The panel and the refresh popup get callbacks into this class, so payment and delivery
 * stay here while the views only report presses. The panel data refers to the countdown text held
 * here, so this manager has to outlive an open panel.
 */
#include "offers/shop/flash_sale_manager.h"

#include "board/gameplay/queue/units_queue_manager.h"
#include "config/remote/remote_config_data.h"
#include "core/analytics/analytics.h"
#include "core/commands/flow.h"
#include "core/commands/timed.h"
#include "core/time/timer_text.h"
#include "economy/ads/monetization_manager.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/levels/gameplay_progress_report.h"
#include "locations/game_location.h"
#include "offers/shop/flash_sale_panel.h"
#include "offers/shop/flash_sales_refresh_popup.h"
#include "platform/runtime/clock.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

// Passed along with purchases and ads to tell where the request came from; the paid refresh has
// its own.
constexpr const char* kPanelSource = "FlashSalePanel";
constexpr const char* kRefreshSource = "FlashSalesRefreshPopup";

}  // namespace

FlashSaleManager::FlashSaleManager(Services services) : _services(services) {
    // Any completed task may be the one that unlocks the shop, so each of them leads to a check.
    _services.todoListData.OnAnyTaskCompleted().Subscribe(Bind(&FlashSaleManager::CheckFlashSaleData));
    // The first change of location is the start of the game, and the one after the unlocking task.
    _services.locations.OnLocationChangeCallback().SetOneTimeAction(Bind(&FlashSaleManager::CheckFlashSaleData));
}

bool FlashSaleManager::IsFeatureActive() const {
    // The id of the unlocking task comes from the remote config and is looked up at each call, not
    // kept.
    return _services.todoListData.Data().IsTaskCompleted(
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::MarketUnlockQuestId).Value);
}

void FlashSaleManager::CheckFlashSaleData() {
    if (_isDisposed || !IsFeatureActive()) return;
    // The draw has to come before the timer check, which pauses the timer instead of starting it
    // while the data is outdated.
    if (_services.data.IsDataOutdated()) _services.data.UpdateFlashSales();
    CheckProgressTimer();
}

void FlashSaleManager::CheckProgressTimer() {
    if (_services.data.IsDataOutdated()) {
        PauseProgressTimer();
        return;
    }
    // One command serves the whole session: it enters the flow once and is resumed afterwards.
    // Starting another would make two of them tick.
    if (_timer) return _timer->Resume();
    _timer = std::make_shared<TimerCommand>(Bind(&FlashSaleManager::OnTimerTick), 1.f);
    StartFlow(_timer);
}

void FlashSaleManager::PauseProgressTimer() {
    if (_timer && !_timer->IsPaused()) _timer->Pause();
}

TimeSpan FlashSaleManager::GetTimeToNextGeneration() const {
    const auto& data = _services.data.Data();
    // Counted from the start of the slot, not from the moment of the draw. With a slot that began
    // at 08:00 and one boosted hour, the end is 08:00 + (4 - 1) hours = 11:00, so at 10:15 there
    // are 45 minutes left.
    return data.FlashSalesLastGeneratedTime +
           TimeSpan::FromHours(FlashSaleDataManager::FeatureLifetimeInHours - data.BoostedTime) - Clock::Now();
}

void FlashSaleManager::OnTimerTick() {
    if (_isDisposed) return;
    // Written before the check below, so after a draw the countdown of the new slot appears with
    // the next tick.
    _timerText = TimerUtil::GetTimerText(GetTimeToNextGeneration());
    if (!_services.data.IsDataOutdated()) return;
    _services.data.UpdateFlashSales();
    // Raised after the draw, so that listeners read the new items.
    _onRestartFlashSalesData.Invoke();
}

std::shared_ptr<FlashSalePanelData> FlashSaleManager::GetFlashSalesPanelData() {
    _services.data.SetFlashSalesAsSeen();
    auto data = std::make_shared<FlashSalePanelData>(FlashSalePanelFields{
        .SoundManager = _services.sound,
        .CurrenciesManager = _services.currencies,
        .ItemViewAssetsManager = _services.itemViews,
        .MonetizationManager = _services.monetization,
        .FlashSaleTimerText = _timerText,
    });
    // The list is copied but its items are shared: an open panel follows their claimed counts,
    // while a new draw needs new panel data.
    data->FlashSalesData = _services.data.Data().FlashSales;
    data->OnBuyAction = Bind([this](FlashSaleDataItem& item, bool isForVideo) { OnBuyAction(item, isForVideo); });
    // The callback holds a share of the item, so the item outlives a redraw that happens while the
    // video plays. A video that was not watched gives nothing.
    data->OnVideoAction = Bind([this](FlashSaleItemPtr item) {
        StartFlow(_services.monetization.GetRewardedVideoCommand(Bind([this, item](bool isWatched) {
                                                                     if (isWatched) OnBuyAction(*item, true);
                                                                 }),
                                                                 kPanelSource));
    });
    data->OpenInfoPopup =
        Bind([this](UnitType type, int level) { _services.elementInfo.ShowCorrectInfoPopup(type, level); });
    data->RefreshAction = Bind(&FlashSaleManager::ShowFlashSalesRefreshPopup);
    return data;
}

void FlashSaleManager::ShowFlashSalesRefreshPopup() {
    _services.popups.Show<FlashSalesRefreshPopup>(
        {.SoundManager = _services.sound,
         .MonetizationManager = _services.monetization,
         .CrystalCount = _services.currencies.Balance(CurrencyType::HardCurrency),
         .RefreshAction = Bind(&FlashSaleManager::TryRefreshFlashSales),
         .TimeBoostAction = _services.data.Bind(&FlashSaleDataManager::DecreaseRefreshTime)},
        true);
}

void FlashSaleManager::TryRefreshFlashSales() {
    // A refused payment ends the refresh here, before the event is logged or an item is replaced.
    if (!_services.notEnoughFunds.TryBuyCurrency(CurrencyType::HardCurrency, FlashSaleRefreshCost, kRefreshSource))
        return;
    _services.analytics.LogAppEvent(FlashSalesAnalyticsUtil::EventAnalyticsText::FlashSalesRefresh, {},
                                    {.source = AnalyticsSource::Standard, .isSpecialKeyNeeded = true});
    // The slot stays as it was, so the new items last until its end.
    _services.data.UpdateFlashSaleItems();
    _onRestartFlashSalesData.Invoke();
}

void FlashSaleManager::OnBuyAction(FlashSaleDataItem& item, bool isForVideo) {
    // Only a video that was watched for it makes an item free; the price buttons always pay.
    if (!(isForVideo && item.IsFreeAvailable) &&
        !_services.notEnoughFunds.TryBuyCurrency(item.PriceCurrencyType, item.Cost.Value(), kPanelSource))
        return;
    StartFlow(_services.monetization.GetInterstitialCommand({}, kPanelSource, true));
    _services.unitsQueue.AddUnit(item.UnitType, item.Level);
    _services.data.ClaimFlashSale(item);
    _services.progressReport.AddReport(GameplayProgressEvent::DealsBought);
}

void FlashSaleManager::Dispose() {
    // The location callback is not removed here; this flag turns a late call of it, or a late
    // tick, into nothing.
    _isDisposed = true;
    _services.todoListData.OnAnyTaskCompleted().UnsubscribeAll(*this);
    // Stopped, so that it never writes the record after the game has closed.
    PauseProgressTimer();
}

}  // namespace Tidewater
