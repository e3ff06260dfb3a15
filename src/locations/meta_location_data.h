// What a change of location tells the garden and the building.
#pragma once

#include "locations/game_location.h"
#include "locations/meta_enums.h"

namespace Tidewater {

struct DecorInformationPack;
using DecorPackPtr = std::shared_ptr<const DecorInformationPack>;

struct MetaLocationData final : GameLocationData {
    MetaLocationData(GameLocation location, DecorPackPtr decorData)
        : GameLocationData(location), DecorData(std::move(decorData)) {}

    // The decor to show on arrival, or null.
    const DecorPackPtr DecorData;
};

struct BuildingLocationData final : GameLocationData {
    BuildingLocationData(GameLocation location, MetaSceneZoneName roomName, DecorPackPtr decorData = nullptr)
        : GameLocationData(location), RoomName(roomName), DecorData(std::move(decorData)) {}
    void ChangeRoom(MetaSceneZoneName room) { RoomName = room; }

    MetaSceneZoneName RoomName;
    // The decor to show on arrival. It is dropped once shown, or the next room would lead back to it.
    DecorPackPtr DecorData;
};

}  // namespace Tidewater
