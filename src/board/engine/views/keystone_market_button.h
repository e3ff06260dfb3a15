// A button that buys one unit (template "Board/MarketButton"). It is disabled while the balance is below the price.
#pragma once

#include "board/engine/elements/currency.h"
#include "board/engine/unit_type.h"
#include "core/events/updating_value.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IItemViewAssetsManager;
class ISoundManager;
class TheButton;

class KeystoneMarketButton final : public Component {
public:
    // The balance must outlive the button.
    void Init(ISoundManager& soundManager, const IItemViewAssetsManager& assets,
              const IUpdatingValue<Currency>& currentCurrency, Fn<Currency(UnitType, int level)> getUnitPrice,
              Fn<void(UnitType, int level, const Currency& price)> onBuyAction);
    void SetData(UnitType unitType, int level);
    void UpdateView();

private:
    void Awake() override;

    TheButton* _theButton = nullptr;
    const IItemViewAssetsManager* _assets = nullptr;
    Fn<Currency(UnitType, int)> _getUnitPrice;
    const IUpdatingValue<Currency>* _currentCurrency = nullptr;
    UnitType _unitType{};
    int _level = 0;
    std::optional<Currency> _price;
};

}  // namespace Tidewater
