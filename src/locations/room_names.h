// The rooms that a board's backdrop can show, and the backdrop itself.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"
#include "platform/scene/component.h"

namespace Tidewater {

NAMED_ENUM(RoomName, LivingRoom, Kitchen, Yard, Castle, Beach, Cafe, Spa)

namespace RoomNameUtil {

inline const std::vector<RoomName>& RoomsName() {
    return EnumValues<RoomName>();
}
// These two throw for what is no room.
std::string GetRoomNameString(RoomName room);
RoomName GetRoomName(std::string_view text);
// The number of rooms for what is none.
int GetIndex(RoomName room);

}  // namespace RoomNameUtil

// Its child "LivingRoomDecor" shows only for that room.
class GameplayBackgroundController final : public Component {
public:
    void Init(std::string_view lastRoomName);
};

}  // namespace Tidewater
