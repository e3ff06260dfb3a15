// Hands each of the shop's currency panels its data, and answers the experiments that change them. A pack whose payment
// outlived the run that bought it is paid out here, when the store delivers it again at the next start.
#pragma once

#include "board/engine/elements/currency_type.h"
#include "core/commands/command.h"
#include "core/logger.h"
#include "economy/market/combined_market_panel.h"
#include "economy/purchases/purchase_manager.h"

namespace Tidewater {

class CurrencyMarketDataManager;
class FlowAnimationManager;
class ICurrenciesManager;
class IPopupManager;
class IPurchaseManager;
class IRemoteConfigData;
class ISoundManager;
struct CurrencyMarketPanelData;
struct CurrencyOfferDataItem;

class CurrencyMarketManager final : public Object {
public:
    struct Services {
        IPopupManager& popups;
        ICurrenciesManager& currencies;
        CurrencyMarketDataManager& data;
        IPurchaseManager& purchases;
        ISoundManager& sound;
        FlowAnimationManager& flowAnimation;
        const IRemoteConfigData& remoteConfig;
    };

    explicit CurrencyMarketManager(Services services);

    std::shared_ptr<CurrencyMarketPanelData> GetCurrencyMarketPanelData(CurrencyType currencyType);
    void CheckBoughtProducts(const std::vector<std::string>& productsId);
    CommandPtr ShowPaymentSuccessPopup();

    // Of the packs on show.
    bool HasAnyCurrencyItemBought(CurrencyType currencyType) const;
    // The same for every place in the panel.
    bool IsFirstBonusActive(CurrencyType currencyType, int index) const;
    bool IsItemsReverseActive(CurrencyType currencyType) const;
    // What a pack pays, without the first purchase's bonus.
    int PackAmount(const CurrencyOfferDataItem& offer) const;

private:
    ConsoleOutDebugLogUtil _debugLogUtil{"CurrencyMarketManager"};

    // A pack paid for in a run that ended before the game had it: paid out now, as the shop would have.
    bool PayOut(const ICommonProductData& product);
    // Whether the first-purchase bonus held for that product's purchase, which is the only one of the currency's
    // shown packs on record.
    bool WasFirstBonusActive(CurrencyType currencyType, const std::string& productId) const;
    // The experiment is on and a shown pack has a bonus.
    bool IsFirstBonusOn(const std::vector<CurrencyOfferDataItem>& offers) const;

    Services _services;
};

struct CurrencyMarketPanelData final : CombinedMarketPanelBaseData {
    CurrencyMarketPanelData(CurrencyMarketManager& market, CurrencyMarketManager::Services services,
                            Tidewater::CurrencyType type)
        : Market(market), Services(services), CurrencyType(type) {}

    CurrencyMarketManager& Market;
    CurrencyMarketManager::Services Services;
    Tidewater::CurrencyType CurrencyType;
    // Set by the shop's popup.
    Fn<void(bool)> SetLoaderVisibility;
};

}  // namespace Tidewater
