// Leads from the estate to the merge board.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Tidewater {

class ISoundManager;

class PlayButton final : public Component {
public:
    void Init(ISoundManager& soundManager, Callback onPressed);
    Button& InnerButton() const;
};

}  // namespace Tidewater
