// An "Overlay" that answers a press on the "ComingSoonButton" of a feature that is not there yet.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class ISoundManager;

class ComingSoonItem final : public Component {
public:
    void Init(ISoundManager& soundManager);
    void HideItem() { Require("Overlay").SetActive(false); }
};

}  // namespace Tidewater
