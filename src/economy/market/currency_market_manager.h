// Hands each of the shop's currency panels its data, and answers the experiments that change them.
#pragma once

#include "board/engine/elements/currency_type.h"
#include "core/commands/command.h"
#include "economy/market/combined_market_panel.h"

namespace Tidewater {

class CurrencyMarketDataManager;
class FlowAnimationManager;
class ICurrenciesManager;
class IPopupManager;
class IPurchaseManager;
class IRemoteConfigData;
class ISoundManager;
struct CurrencyMarketPanelData;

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

    explicit CurrencyMarketManager(Services services) : _services(services) {}

    std::shared_ptr<CurrencyMarketPanelData> GetCurrencyMarketPanelData(CurrencyType currencyType);
    void CheckBoughtProducts(const std::vector<std::string>& productsId);
    CommandPtr ShowPaymentSuccessPopup();

    // Of the packs on show.
    bool HasAnyCurrencyItemBought(CurrencyType currencyType) const;
    // The same for every place in the panel.
    bool IsFirstBonusActive(CurrencyType currencyType, int index) const;
    bool IsItemsReverseActive(CurrencyType currencyType) const;

private:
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
