/*
 * Converts rooms to and from their names and builds the board's backdrop from a template.
 */
#include "locations/room_names.h"

#include "platform/scene/template.h"

namespace Tidewater {

REGISTER_COMPONENT(GameplayBackgroundController);

std::string RoomNameUtil::GetRoomNameString(RoomName room) {
    if (!IsEnumMember(room)) throw std::out_of_range("room");
    return EnumName(room);
}

RoomName RoomNameUtil::GetRoomName(std::string_view text) {
    // The match is exact, including upper and lower case.
    const auto found = std::ranges::find(RoomsName(), text, EnumName<RoomName>);
    if (found == RoomsName().end()) throw std::out_of_range("No room is named " + std::string(text));
    return *found;
}

// A value that is no room gives 7, one past the last index, so check it before indexing with it.
int RoomNameUtil::GetIndex(RoomName room) {
    return std::ranges::find(RoomsName(), room) - RoomsName().begin();
}

void GameplayBackgroundController::Init(std::string_view lastRoomName) {
    Instantiate(TemplateNames("DefaultBoard/GameplayBackground/").at(0), &GetNode());
    Require("LivingRoomDecor").SetActive(lastRoomName == "LivingRoom");
}

}  // namespace Tidewater
