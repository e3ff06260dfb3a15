/*
 * Hands the callback given to Init to the child button as its click handler.
 */
#include "meta/building/room_panel.h"

#include "platform/widgets/button.h"

namespace Tidewater {

void RoomPanel::Init(Callback onPressed) {
    Require<Button>("ChangeRoomButton").SetOnClick(std::move(onPressed));
}

REGISTER_COMPONENT(RoomPanel);

}  // namespace Tidewater
