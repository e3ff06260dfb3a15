/*
 * Decides whether the shop may open and gathers what its popup needs. The constructor sets the
 * unlocked flag, keeps it fresh through the to-do list's event and hands the not-enough-funds flow
 * a way in. Each request to open ends in the overload with the optional type, which checks the
 * type and the flag before it collects data from the services and shows the popup.
 */
#include "offers/shop/combined_market_manager.h"

#include "config/remote/remote_config_data.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/energy/energy_manager.h"
#include "economy/energy/energy_panel_item.h"
#include "economy/market/currency_market_manager.h"
#include "offers/limited_time/limited_time_offer_manager.h"
#include "offers/shop/daily_deals_manager.h"
#include "offers/shop/flash_sale_manager.h"
#include "offers/shop/market_boxes_manager.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {

CombinedMarketManager::CombinedMarketManager(Services services) : _services(services) {
    // The flag starts as true, so it is worked out here at once; otherwise the shop would count as
    // unlocked until the next task is completed.
    CheckIsFeatureActive();
    _services.todoListData.OnAnyTaskCompleted().Subscribe(Bind(&CombinedMarketManager::CheckIsFeatureActive));
    _services.notEnoughFunds.SetOpenCombinedMarketPopupAction(
        Bind([this](CombinedPopupType panel, bool isForce, bool isModal) {
            ShowCombinedMarketPopup(panel, isForce, isModal);
        }));
}

// The task's id is read from the configuration on each call, so a changed value takes effect at
// the next check.
void CombinedMarketManager::CheckIsFeatureActive() {
    _isFeatureActive = _services.todoListData.Data().IsTaskCompleted(
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::MarketUnlockQuestId).Value);
}

void CombinedMarketManager::ShowCombinedMarketPopup(int popupType, bool isForce, bool isModal) {
    // The number is checked before the call below, where the type would be wrapped in an optional.
    if (!IsEnumMember(static_cast<CombinedPopupType>(popupType))) return;
    ShowCombinedMarketPopup(static_cast<CombinedPopupType>(popupType), isForce, isModal);
}

void CombinedMarketManager::ShowCombinedMarketPopup(std::optional<CombinedPopupType> popupType, bool isForce,
                                                    bool isModal) {
    // No type at all is valid and opens the shop at its top; a value outside the enumeration opens
    // nothing.
    if (popupType && !IsEnumMember(*popupType)) return;
    // Forcing skips the unlock check only, not the type check above.
    if (!isForce && !_isFeatureActive.Value()) return;
    _services.popups.Show<CombinedMarketPopup>(GetCombinedMarketPopupData(popupType), isModal);
}

CombinedMarketPopupData CombinedMarketManager::GetCombinedMarketPopupData(std::optional<CombinedPopupType> popupType) {
    auto soft = _services.currencyMarket.GetCurrencyMarketPanelData(CurrencyType::SoftCurrency);
    auto hard = _services.currencyMarket.GetCurrencyMarketPanelData(CurrencyType::HardCurrency);
    auto energy = _services.energy.GetEnergyPanelData();
    auto boxes = _services.marketBoxes.GetMarketBoxesPanelData();
    auto deals = _services.dailyDeals.GetDailyDealsPanelData();
    auto offer = _services.limitedTimeOffer.GetLimitedTimeOfferPanelData();
    // The flash sale is passed as its manager, not as ready data, because the tab asks it for new
    // data whenever the sales restart. An empty list of valid types hides no panel.
    return {
        .SoundManager = _services.sound,
        .MonetizationManager = _services.monetization,
        .SoftCurrencyMarketPanelData = std::move(soft),
        .HardCurrencyMarketPanelData = std::move(hard),
        .EnergyPanelItemData = std::move(energy),
        .MarketBoxesPanelData = std::move(boxes),
        .DailyDealsPanelData = std::move(deals),
        .LimitedTimeOfferPanelData = std::move(offer),
        .FlashSaleManager = &_services.flashSale,
        .RemoteConfigData = _services.remoteConfig,
        .CombinedPopupType = popupType,
        .CombinedPopupValidTypes = _validPanels,
    };
}

// After this, completed tasks no longer refresh the unlocked flag.
void CombinedMarketManager::Dispose() {
    _services.todoListData.OnAnyTaskCompleted().UnsubscribeAll(*this);
}

}  // namespace Tidewater
