// What the room selector knows of one room.
#pragma once

#include "locations/meta_enums.h"
#include "platform/render/sprite.h"

namespace Tidewater {

NAMED_ENUM(RoomSelectorItemPanelType, Default = 0, ComingSoon, Locked)

struct RoomSelectorItemData {
    Sprite ScreenShot() const { return screenShotSource(ZoneName); }
    std::string ToString() const;

    MetaSceneZoneName ZoneName = MetaSceneZoneName::Room1;
    std::string UnlockDay;
    bool IsUnlocked = false;
    Fn<Sprite(MetaSceneZoneName)> screenShotSource;
};

}  // namespace Tidewater
