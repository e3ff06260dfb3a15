// A basket that slides in for a unit to be dropped into, and the sale price that takes its place: the template
// "Hud/UnitDeletePanel". No board screen uses it yet.
#pragma once

#include "core/commands/command.h"
#include "platform/scene/component.h"

namespace Platform {
class Canvas;
class Image;
class Label;
class ParticleSystem;
}  // namespace Platform

namespace Tidewater {

class UnitDeletePanel final : public Component {
public:
    void Init();
    void Reset();
    void ShowPanel();
    CommandPtr HidePanel();
    // Each takes the other's place, and does nothing when it is shown already.
    void ShowBasket();
    void ShowPrice(int price);
    CommandPtr HideBasket();
    CommandPtr HidePrice();
    void PlaySoldAnimation();

    Canvas& PanelCanvas() const { return *_panelCanvas; }
    Image& BasketImage() const { return *_basketImage; }
    Node& PanelContainer() const { return *_panelContainer; }
    Node& PanelContentContainer() const { return *_panelContentContainer; }

private:
    void Awake() override;
    CommandPtr SlideAway(Node& node, std::string label);

    Canvas* _panelCanvas = nullptr;
    Image* _basketImage = nullptr;
    Label* _priceText = nullptr;
    ParticleSystem* _coinParticle = nullptr;
    Node* _panelContainer = nullptr;
    Node* _panelContentContainer = nullptr;
    Vec3 _basketInitPosition{0};
};

}  // namespace Tidewater
