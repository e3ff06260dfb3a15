/*
 * Keeps the handler that OnHit passes touches to, and gives the decor prototype a visible
 * reaction.
 */
#include "story/characters/interactive_subject.h"

#include "platform/render/drawable.h"

namespace Tidewater {

void InteractiveSubject::Init(Fn<void(const InputData&)> onHit) {
    _onHit = std::move(onHit);
    _isInitialized = true;
}

void DecorPrototype::Interact() {
    constexpr Color kRed{1, 0, 0, 1};
    auto& surface = Require<Drawable>();
    // Any colour but this exact red turns red, so an original tint does not come back.
    surface.SetColor(surface.GetColor() == kRed ? Color::White() : kRed);
}

REGISTER_COMPONENT(Ground);
REGISTER_COMPONENT(DecorPrototype);

}  // namespace Tidewater
