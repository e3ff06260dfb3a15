// Keeps a picture of each room as it last looked, for the room selector: one PNG in the profile for each.
#pragma once

#include "core/commands/command.h"
#include "locations/meta_enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tidewater {

// Its child "Camera" takes the pictures.
class ScreenshotCameraController final : public Component {
public:
    // The shipped picture, until the room has been visited or when its file cannot be read.
    static Sprite GetZoneScreenShot(MetaSceneZoneName zone);
    static std::string GetZoneFileName(MetaSceneZoneName zone) { return EnumName(zone) + ".png"; }
    static std::string GetPathFromResources(MetaSceneZoneName zone) {
        return "MetaScene/Rooms/" + EnumName(zone) + "/ScreenShot";
    }

    void Init(MetaSceneZoneName zone, const Node& cameraLimits);
    void Dispose() { _pictureSize.reset(); }
    // Frames the container's children, and gives the picture's size.
    Vec2i SetCameraLimitations(const Node& cameraLimits);
    CommandPtr TakeZoneScreenshot();

private:
    void SavePicture();

    MetaSceneZoneName _zoneName = MetaSceneZoneName::Room1;
    std::optional<Vec2i> _pictureSize;
};

}  // namespace Tidewater
