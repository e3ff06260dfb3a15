// The special offers' buttons on the garden's HUD, one for each kind: shown while its offer runs and is not bought out,
// with the time left ("Timer/Label"); a tap opens the offer's popup. The generator and remote buttons also show the
// icon of the bundle on offer, from assets/settings/SpecialOfferIconsContainer.json.
#pragma once

#include "offers/offer_managers.h"
#include "offers/special/special_offers_data_manager.h"
#include "platform/json/mapper.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Tidewater {

class OfferManagerBase;
class SpecialOffersManager;

struct SpecialOfferIconItem {
    int Index = 0;
    std::string Template;
};
BOOST_DESCRIBE_STRUCT(SpecialOfferIconItem, (), (Index, Template))

struct SpecialOfferIconsContainer {
    static SpecialOfferIconsContainer Load();
    // Empty for a bundle without an icon, which then shows none.
    std::string GetGeneratorOfferSprite(int index) const;
    std::string GetRemoteOfferSprite(int index) const;

    std::vector<SpecialOfferIconItem> _generatorOfferIconItems;
    std::vector<SpecialOfferIconItem> _remoteOfferIconItems;
};
BOOST_DESCRIBE_STRUCT(SpecialOfferIconsContainer, (), (_generatorOfferIconItems, _remoteOfferIconItems))

class SpecialOfferBaseButton : public Component {
public:
    void Init(OfferManagerBase& offerManager, Callback openPopup);
    virtual void UpdateView();
    virtual void Dispose();

protected:
    void Awake() override;
    void UpdateTimer();

    Button* _innerButton = nullptr;
    Label* _timerText = nullptr;
    OfferManagerBase* _offerManager = nullptr;
};

class OfferWithIconButton final : public SpecialOfferBaseButton {
public:
    void Init(OfferManagerBase& offerManager, Callback openPopup, Fn<std::string(int)> getOfferSprite);
    void UpdateView() override;

private:
    Fn<std::string(int)> _getOfferSprite;
    Ref<Node> _currentIcon;
};

class SpecialOffersButtonsContainer final : public Component, public ISpecialOffersButtonsView {
public:
    void Init(ISpecialOffersManager& specialOffersManager) override;
    void Dispose() override;

private:
    void Awake() override;

    SpecialOfferIconsContainer _icons;
    OfferWithIconButton* _generatorButton = nullptr;
    SpecialOfferBaseButton* _activeTaskButton = nullptr;
    SpecialOfferBaseButton* _energyButton = nullptr;
    SpecialOfferBaseButton* _conversionButton = nullptr;
    OfferWithIconButton* _remoteButton = nullptr;
};

}  // namespace Tidewater
