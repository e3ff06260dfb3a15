// The shop's boxes: four kinds, each dearer with every one bought, for ever.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/unit_type.h"
#include "core/events/updating_value.h"
#include "economy/market/combined_market_panel.h"

namespace Tidewater {

class CombinedMarketDataManager;
class ICurrenciesManager;
class IElementInfoManager;
class IItemViewAssetsManager;
class INotEnoughFundsManager;
class ISoundManager;
class IUnitsQueueBaseManager;

// Kept as a plain aggregate so that the manager can fill it by field name. The panel data below
// has a constructor of its own and could not be filled that way. The references are borrowed, so
// the services behind them must outlive the panel data.
struct MarketBoxesPanelFields {
    ISoundManager& SoundManager;
    IItemViewAssetsManager& ElementViewAssetsManager;
    Fn<void(UnitType, int)> OpenInfoPopup;
    const IUpdatingValue<Currency>& SoftCurrency;
    Fn<Currency(UnitType)> GetBoxPrice;
    Fn<bool(UnitType)> TryGetBox;
};

struct MarketBoxesPanelData final : CombinedMarketPanelBaseData, MarketBoxesPanelFields {
    explicit MarketBoxesPanelData(MarketBoxesPanelFields fields) : MarketBoxesPanelFields(std::move(fields)) {}
};

class IMarketBoxesManager {
public:
    virtual ~IMarketBoxesManager() = default;
    virtual std::shared_ptr<MarketBoxesPanelData> GetMarketBoxesPanelData() = 0;
};

class MarketBoxesManager final : public Object, public IMarketBoxesManager {
public:
    struct Services {
        ISoundManager& sound;
        CombinedMarketDataManager& marketData;
        IUnitsQueueBaseManager& unitsQueue;
        INotEnoughFundsManager& notEnoughFunds;
        IItemViewAssetsManager& elementViews;
        IElementInfoManager& elementInfo;
        ICurrenciesManager& currencies;
    };

    explicit MarketBoxesManager(Services services) : _services(services) {}

    // In coins. Throws std::out_of_range, naming "boxType", for a type that is no box.
    Currency GetBoxPrice(UnitType boxType) const;
    // Returns false when the payment is refused, and in that case neither the units queue nor the
    // count of bought boxes is touched, so the price stays as it was.
    bool TryGetBox(UnitType boxType);
    std::shared_ptr<MarketBoxesPanelData> GetMarketBoxesPanelData() override;

private:
    // Holds nothing but references, so copying the struct copies no service, and each service has
    // to outlive this manager.
    Services _services;
};

}  // namespace Tidewater
