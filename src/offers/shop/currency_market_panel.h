// The shop's panels of crystal and coin packs, templates "Shop/HardCurrencyMarketPanel" and
// "Shop/SoftCurrencyMarketPanel", with an item view "Shop/CurrencyMarketItem" for each pack the catalogue shows. Each
// view sells its pack through the store; the experiments choose a picture or an animation, a struck-through former
// amount or the pack's flags and discount, a larger amount, and the order of the views.
#pragma once

#include "economy/market/combined_market_panel.h"
#include "economy/market/currency_market_manager.h"
#include "economy/market/currency_offers.h"
#include "platform/scene/component.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

class DiscountPackItem;

// Shows "+" and the bonus of a first purchase.
class CurrencyBonusItem final : public Component {
public:
    void SetCount(int count);
};

// Property "flag": the flag it stands for.
class CurrencyFlagItem final : public Component {
public:
    SpecialFlagType FlagType() const { return _flagType; }

private:
    void Load(const Json& properties) override;

    SpecialFlagType _flagType = SpecialFlagType::None;
};

class CurrencyMarketItem final : public Component {
public:
    // The flag that the place in the panel carries.
    static SpecialFlagType FlagOf(int index);

    void Init(int index, const CurrencyMarketPanelData& data, const CurrencyOfferDataItem& offer,
              Fn<void(const std::string&)> onBought);
    void SetBonusVisibility(bool isVisible);
    void Dispose();

    const CurrencyOfferDataItem& Offer() const { return _offer; }
    // What a purchase pays, bonus aside.
    int Amount() const { return _amount; }
    // Whether a purchase from this view pays the first-purchase bonus, as settled when the panel opened.
    bool IsBonusActive() const { return _isBonusActive; }
    DiscountPackItem& PackItem() const { return *_packItem; }

private:
    void Awake() override;
    void SetVisual();
    void PurchaseCallback(bool success, const ICommonProductData* productData);

    DiscountPackItem* _packItem = nullptr;
    const CurrencyMarketPanelData* _data = nullptr;
    CurrencyOfferDataItem _offer;
    Fn<void(const std::string&)> _onBought;
    int _index = 0;
    int _amount = 0;
    bool _isBonusActive = false;
    Node* _animation = nullptr;
};

class CurrencyMarketPanel : public CombinedMarketPanel {
public:
    std::vector<CurrencyMarketItem*> Items() const;
    const std::vector<std::string>& BoughtProducts() const { return _boughtProducts; }

private:
    void Init() override;
    void Dispose() override;
    void RefreshBonuses();

    CurrencyMarketPanelData& PanelData() const { return Data<CurrencyMarketPanelData>(); }

    std::vector<std::string> _boughtProducts;
    std::vector<CurrencyMarketItem*> _items;
};

class HardCurrencyMarketPanel final : public CurrencyMarketPanel {};
class SoftCurrencyMarketPanel final : public CurrencyMarketPanel {};

}  // namespace Tidewater
