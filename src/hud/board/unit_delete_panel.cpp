/*
 * Swaps a basket and a price label inside one panel: the part being shown rises from below while
 * the other slides down and is switched off. Init has to run first, since it records where the
 * basket rests, and both Reset and ShowBasket send the basket back there. HidePanel, HideBasket
 * and HidePrice hand their work to the caller as commands, while the Show methods start their
 * flows themselves.
 */
#include "hud/board/unit_delete_panel.h"

#include "core/commands/flow.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/render/particles.h"
#include "platform/runtime/format.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"

namespace Tidewater {

namespace {
constexpr float kHiddenHeight = -400;
constexpr float kPriceHeight = -48;
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.2f;
constexpr float kSoldSeconds = 0.5f;
}  // namespace

REGISTER_COMPONENT(UnitDeletePanel);

void UnitDeletePanel::Awake() {
    _panelCanvas = &Require<Canvas>();
    _basketImage = &Require<Image>("Basket");
    _priceText = &Require<Label>("Price");
    _coinParticle = &Require<ParticleSystem>("Coins");
    _panelContainer = &Require("Panel");
    _panelContentContainer = &Require("Content");
}

void UnitDeletePanel::Init() {
    _basketInitPosition = _basketImage->GetNode().LocalPosition();
    _coinParticle->Stop();
    StartFlow(HidePanel());
}

// Undoes what PlaySoldAnimation leaves behind, a label at twice its size and fully faded, and what
// HideBasket leaves, a basket at the hidden height.
void UnitDeletePanel::Reset() {
    _priceText->GetNode().SetLocalScale(1);
    StartFlow(Tween(Tweens::Fade(*_priceText, 1, 0.1f)));
    _basketImage->GetNode().SetLocalPosition(_basketInitPosition);
}

void UnitDeletePanel::ShowPanel() {
    Reset();
    SetActive(true);
    _basketImage->SetActive(true);
}

CommandPtr UnitDeletePanel::HidePanel() {
    return Action(Bind([this] {
        _basketImage->SetActive(false);
        StartFlow(HidePrice());
        SetActive(false);
    }));
}

void UnitDeletePanel::ShowBasket() {
    if (_basketImage->IsActiveSelf()) return;
    _basketImage->SetActive(true);
    const auto rise = Tweens::LocalMove(_basketImage->GetNode(), _basketInitPosition, kShowSeconds);
    StartFlow(Parallel({Tween(rise.SetEase(Ease::OutBack)), HidePrice()}));
}

void UnitDeletePanel::ShowPrice(int price) {
    // A price that is still shown keeps its text, so a second call with another amount has no
    // effect until the label has been hidden.
    if (_priceText->IsActiveSelf()) return;
    _priceText->SetActive(true);
    _priceText->SetText(Format("+ {0}   <size=60><sprite=0></size>", price));
    const auto rise = Tweens::LocalMoveY(_priceText->GetNode(), kPriceHeight, kShowSeconds);
    StartFlow(Parallel({Tween(rise.SetEase(Ease::OutBack)), HideBasket()}));
}

CommandPtr UnitDeletePanel::HideBasket() {
    return SlideAway(_basketImage->GetNode(), "HideBasket");
}

CommandPtr UnitDeletePanel::HidePrice() {
    return SlideAway(_priceText->GetNode(), "HidePrice");
}

// The node is switched off after the slide, since doing it first would hide the movement. The
// action holds the node by reference, so the node must outlive the command.
CommandPtr UnitDeletePanel::SlideAway(Node& node, std::string label) {
    return Consecutive({
        Tween(Tweens::LocalMoveY(node, kHiddenHeight, kHideSeconds), 0, std::move(label)),
        Action(Bind([&node] { node.SetActive(false); })),
    });
}

void UnitDeletePanel::PlaySoldAnimation() {
    _coinParticle->Restart();
    StartFlow(Parallel({
        Tween(Tweens::Scale(_priceText->GetNode(), 2, kSoldSeconds)),
        Tween(Tweens::Fade(*_priceText, 0, kSoldSeconds)),
    }));
}

}  // namespace Tidewater
