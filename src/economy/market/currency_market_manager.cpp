/*
 * Pays out currency packs and answers which experiments hold for the shop's panels. On
 * construction it registers with the purchase manager, which then hands it purchases that no
 * request was waiting for. Such a purchase is matched to an offer, priced by the same experiment
 * rules that the panels ask about, credited, and then reported to the offer data. The manager
 * keeps no purchase state of its own: the bonus answers are worked out on each call from the
 * purchase record, the remote config and the offers on show.
 */
#include "economy/market/currency_market_manager.h"

#include "config/remote/remote_config_data.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/payment_popups.h"
#include "economy/market/currency_market_data_manager.h"
#include "economy/purchases/purchase_manager.h"
#include "platform/runtime/format.h"
#include "ui/popups/popups.h"

namespace Tidewater {

CurrencyMarketManager::CurrencyMarketManager(Services services) : _services(services) {
    // This may call PayOut before the constructor returns, for purchases already waiting, so it
    // has to stay in the body, where the services are already set.
    _services.purchases.CallOnUnansweredPurchase(Bind(&CurrencyMarketManager::PayOut));
}

bool CurrencyMarketManager::PayOut(const ICommonProductData& product) {
    const auto offer = _services.data.FindOffer(product.ProductId);
    // Declines a product that is not a currency pack, which leaves it for another seller to take.
    if (!offer) return false;
    const auto& [currency, pack] = *offer;
    // The bonus of a first purchase, as the shop showed it before this one was recorded.
    const int amount = PackAmount(pack) + (WasFirstBonusActive(currency, product.ProductId) ? pack._bonusCount : 0);
    _debugLogUtil.Log(Format("A pack paid for in an earlier run pays {0} {1} now: {2}", amount, EnumName(currency),
                             product.ProductId));
    const std::string title = product.CustomTransactionData ? product.CustomTransactionData->LocalizedTitle : "";
    _services.currencies.UpdateCurrency(currency, amount, title, CurrencyChangeReasonType::IAP);
    CheckBoughtProducts({product.ProductId});
    return true;
}

// The extra amount replaces the main one and is not added to it. With 100 main and 150 extra,
// variant B pays 150; with an extra of 0 it falls back to 100, so a pack without the figure still
// pays.
int CurrencyMarketManager::PackAmount(const CurrencyOfferDataItem& offer) const {
    const bool isExtra =
        _services.remoteConfig.GetData(RemoteConfigDataCustomKey::CurrencyMarketItemExtraAmount).GetAbScenario() ==
            AbTestScenario::B &&
        offer._extraCount >= 1;
    return isExtra ? offer._extraCount : offer._mainCount;
}

std::shared_ptr<CurrencyMarketPanelData> CurrencyMarketManager::GetCurrencyMarketPanelData(CurrencyType currencyType) {
    // The panel data keeps a reference to this manager, so it must not be used after the manager
    // is gone.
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
    // With no offers on show both halves look at an empty list, and the second one answers false.
    return !HasAnyCurrencyItemBought(currencyType) && IsFirstBonusOn(_services.data.GetOfferItems(currencyType));
}

bool CurrencyMarketManager::WasFirstBonusActive(CurrencyType currencyType, const std::string& productId) const {
    const auto& offers = _services.data.GetOfferItems(currencyType);
    const bool isFirst = std::ranges::all_of(offers, [&](const auto& offer) {
        // The purchase being paid out is already on record, so its own product may count 1 while
        // the others must count 0. A second purchase of the same pack makes 2 and ends the bonus,
        // as does one purchase of another shown pack.
        return _services.purchases.CountBoughtProduct(offer._productId) <= (offer._productId == productId ? 1 : 0);
    });
    return isFirst && IsFirstBonusOn(offers);
}

bool CurrencyMarketManager::IsFirstBonusOn(const std::vector<CurrencyOfferDataItem>& offers) const {
    // One pack with a bonus is enough to turn it on for the whole currency; a pack whose own bonus
    // is 0 then simply adds 0.
    return _services.remoteConfig.GetData(RemoteConfigDataCustomKey::CrystalFirstPurchaseBonus).GetAbScenario() ==
               AbTestScenario::B &&
           std::ranges::any_of(offers, [](const auto& offer) { return offer._bonusCount > 0; });
}

bool CurrencyMarketManager::IsItemsReverseActive(CurrencyType) const {
    return _services.remoteConfig.GetData(RemoteConfigDataCustomKey::CurrencyMarketItemsReverse).GetAbScenario() ==
           AbTestScenario::B;
}

}  // namespace Tidewater
