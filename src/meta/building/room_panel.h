// The HUD's button that opens the room selector: the child "ChangeRoomButton".
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class RoomPanel final : public Component {
public:
    void Init(Callback onPressed);
};

}  // namespace Tidewater
