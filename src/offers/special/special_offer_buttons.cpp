/*
 * Binds the HUD buttons to the managers of the special offers and redraws them as those change.
 * The container's Init hands each button its manager and a tap action; the button then subscribes
 * to the manager's time text and change signal, and reads its state from the manager instead of
 * keeping a copy. Awake has to come before Init, since it finds the nodes that Init uses. Dispose
 * undoes the subscriptions and has to run while the managers still exist.
 */
#include "offers/special/special_offer_buttons.h"

#include "offers/special/special_offers_manager.h"
#include "platform/scene/template.h"
#include "platform/storage/settings.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(SpecialOfferBaseButton);
REGISTER_COMPONENT(OfferWithIconButton);
REGISTER_COMPONENT(SpecialOffersButtonsContainer);

namespace {

// The first item with the index wins if the list holds it twice; an index that is not listed gives
// an empty template name.
std::string Find(const std::vector<SpecialOfferIconItem>& items, int index) {
    const auto found = std::ranges::find(items, index, &SpecialOfferIconItem::Index);
    return found == items.end() ? std::string() : found->Template;
}

}  // namespace

SpecialOfferIconsContainer SpecialOfferIconsContainer::Load() {
    return LoadSettings<SpecialOfferIconsContainer>("SpecialOfferIconsContainer");
}

std::string SpecialOfferIconsContainer::GetGeneratorOfferSprite(int index) const {
    return Find(_generatorOfferIconItems, index);
}

std::string SpecialOfferIconsContainer::GetRemoteOfferSprite(int index) const {
    return Find(_remoteOfferIconItems, index);
}

void SpecialOfferBaseButton::Awake() {
    _innerButton = &Require<Button>("Button");
    _timerText = &Require<Label>("Timer/Label");
}

// Lets go of an earlier manager first, so a second Init does not leave two sets of subscriptions.
// The closing updates show the present state without waiting for a signal.
void SpecialOfferBaseButton::Init(OfferManagerBase& offerManager, Callback openPopup) {
    Dispose();
    _offerManager = &offerManager;
    _innerButton->SetOnClick(std::move(openPopup));
    offerManager.RefreshingTimeText().Subscribe(Bind(&SpecialOfferBaseButton::UpdateTimer));
    offerManager.OnOfferChanged().Subscribe(Bind([this] { UpdateView(); }));
    UpdateTimer();
    UpdateView();
}

void SpecialOfferBaseButton::UpdateTimer() {
    _timerText->SetText(_offerManager->RefreshingTimeText().Value());
}

void SpecialOfferBaseButton::UpdateView() {
    SetActive(_offerManager->IsOfferAvailable() && _offerManager->IsOfferTimerActive() &&
              !_offerManager->IsOffersFullyBought());
}

// Does nothing before Init or on a second call, as the manager pointer doubles as the mark of
// being subscribed.
void SpecialOfferBaseButton::Dispose() {
    if (!_offerManager) return;
    _offerManager->RefreshingTimeText().UnsubscribeAll(*this);
    _offerManager->OnOfferChanged().UnsubscribeAll(*this);
    _offerManager = nullptr;
}

void OfferWithIconButton::Init(OfferManagerBase& offerManager, Callback openPopup,
                               Fn<std::string(int)> getOfferSprite) {
    // The getter must be in place before the base Init, which ends in the virtual UpdateView and
    // so already asks for an icon.
    _getOfferSprite = std::move(getOfferSprite);
    SpecialOfferBaseButton::Init(offerManager, std::move(openPopup));
}

void OfferWithIconButton::UpdateView() {
    SpecialOfferBaseButton::UpdateView();
    // A hidden button keeps its old icon until it is next shown. The old icon goes before the new
    // name is checked, so a bundle without one does not show its predecessor's.
    if (!IsActiveSelf() || !_getOfferSprite) return;
    if (Node* icon = _currentIcon.Get()) icon->Destroy();
    const std::string iconTemplate = _getOfferSprite(_offerManager->Data().OfferCurrentIndex);
    if (iconTemplate.empty()) return;
    Node& icon = Instantiate(iconTemplate, &_innerButton->GetNode());
    icon.SetAnchoredPosition(Vec2(0));
    icon.SetSiblingIndex(0);
    _currentIcon = icon;
}

void SpecialOffersButtonsContainer::Awake() {
    _icons = SpecialOfferIconsContainer::Load();
    _generatorButton = &Require<OfferWithIconButton>("GeneratorButton");
    _activeTaskButton = &Require<SpecialOfferBaseButton>("ActiveTaskButton");
    _energyButton = &Require<SpecialOfferBaseButton>("EnergyButton");
    _conversionButton = &Require<SpecialOfferBaseButton>("ConversionButton");
    _remoteButton = &Require<OfferWithIconButton>("RemoteButton");
}

void SpecialOffersButtonsContainer::Init(ISpecialOffersManager& specialOffersManager) {
    auto* manager = dynamic_cast<SpecialOffersManager*>(&specialOffersManager);
    // GetManagerByType is called on the concrete class; for another implementation of the
    // interface the container hides itself and binds no button.
    if (!manager) return SetActive(false);
    SetActive(true);
    const auto open = [this, manager](SpecialOfferType type) {
        // The tap holds a plain pointer to the manager, which must outlive the click action.
        return Bind([manager, type] { manager->ShowPopupByType(type); });
    };
    _generatorButton->Init(manager->GetManagerByType(SpecialOfferType::Generator), open(SpecialOfferType::Generator),
                           Bind([this](int index) { return _icons.GetGeneratorOfferSprite(index); }));
    _activeTaskButton->Init(manager->GetManagerByType(SpecialOfferType::ActiveTask),
                            open(SpecialOfferType::ActiveTask));
    _energyButton->Init(manager->GetManagerByType(SpecialOfferType::Energy), open(SpecialOfferType::Energy));
    _conversionButton->Init(manager->GetManagerByType(SpecialOfferType::Conversion),
                            open(SpecialOfferType::Conversion));
    _remoteButton->Init(manager->GetManagerByType(SpecialOfferType::Remote), open(SpecialOfferType::Remote),
                        Bind([this](int index) { return _icons.GetRemoteOfferSprite(index); }));
}

void SpecialOffersButtonsContainer::Dispose() {
    for (SpecialOfferBaseButton* button :
         {static_cast<SpecialOfferBaseButton*>(_generatorButton), _activeTaskButton, _energyButton, _conversionButton,
          static_cast<SpecialOfferBaseButton*>(_remoteButton)}) {
        button->Dispose();
    }
}

}  // namespace Tidewater
