#include "economy/market/currency_market_manager.h"

#include "config/remote/remote_config_data.h"
#include "economy/currencies/payment_popups.h"
#include "economy/market/currency_market_data_manager.h"
#include "ui/popups/popups.h"

namespace Tidewater {

std::shared_ptr<CurrencyMarketPanelData> CurrencyMarketManager::GetCurrencyMarketPanelData(CurrencyType currencyType) {
    return std::make_shared<CurrencyMarketPanelData>(*this, _services, currencyType);
}

void CurrencyMarketManager::CheckBoughtProducts(const std::vector<std::string>& productsId) {
    _services.data.CheckBoughtProducts(productsId);
}

CommandPtr CurrencyMarketManager::ShowPaymentSuccessPopup() {
    return _services.popups.GetShowCommand<PaymentSuccessPopup>({}, true);
}

bool CurrencyMarketManager::HasAnyCurrencyItemBought(CurrencyType currencyType) const {
    return std::ranges::any_of(_services.data.GetOfferItems(currencyType), [this](const auto& offer) {
        return _services.purchases.IsProductBought(offer._productId);
    });
}

bool CurrencyMarketManager::IsFirstBonusActive(CurrencyType currencyType, int) const {
    return !HasAnyCurrencyItemBought(currencyType) &&
           _services.remoteConfig.GetData(RemoteConfigDataCustomKey::CrystalFirstPurchaseBonus).GetAbScenario() ==
               AbTestScenario::B &&
           std::ranges::any_of(_services.data.GetOfferItems(currencyType),
                               [](const auto& offer) { return offer._bonusCount > 0; });
}

bool CurrencyMarketManager::IsItemsReverseActive(CurrencyType) const {
    return _services.remoteConfig.GetData(RemoteConfigDataCustomKey::CurrencyMarketItemsReverse).GetAbScenario() ==
           AbTestScenario::B;
}

}  // namespace Tidewater
