// The button over a season decor that opens its looks.
#pragma once

#include "locations/estate/decor_state.h"
#include "platform/scene/component.h"

namespace Tidewater {

class ISoundManager;

class AlternativeDecorSelectionButton final : public Component {
public:
    void Init(ISoundManager& sound, DecorPackPtr pack, Callback onClick);
    const DecorPackPtr& DecorInformationPack() const { return _pack; }
    // It never shows while the decor has only its own look.
    void SetState(bool state);

private:
    DecorPackPtr _pack;
};

}  // namespace Tidewater
