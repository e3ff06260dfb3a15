// Small settings assets, each loaded with LoadSettings under its own name. Sprites are art names.
#pragma once

#include "core/prelude.h"
#include "platform/scene/properties.h"

namespace Tidewater {

struct SpotGfxData {
    std::string SpotSprite;
    std::string SpotIconSprite;
    Color LevelBackgroundColor;
    Color LevelCenterBackgroundColor;
};
BOOST_DESCRIBE_STRUCT(SpotGfxData, (), (SpotSprite, SpotIconSprite, LevelBackgroundColor, LevelCenterBackgroundColor))

struct UnitFrameGfx {
    SpotGfxData DefaultSpotGfxData;
};
BOOST_DESCRIBE_STRUCT(UnitFrameGfx, (), (DefaultSpotGfxData))

struct TallScreenData {
    // Sensitivity starts at 0, so an entry without one gives the zero position whatever _position
    // holds.
    Vec2 Position() const { return _position * Sensitivity; }

    float AspectRatio = 0;
    Vec2 _position{0};
    float Sensitivity = 0;
};
BOOST_DESCRIBE_STRUCT(TallScreenData, (), (AspectRatio, _position, Sensitivity))

struct BuildingZoomData {
    int UnlockedWindowCount = 0;
    float ZoomOutScale = 1;
    Vec2 Position{0};
    // The type is qualified because the member takes the same name, which would otherwise change
    // its meaning inside the struct.
    Tidewater::TallScreenData TallScreenData;
};
BOOST_DESCRIBE_STRUCT(BuildingZoomData, (), (UnlockedWindowCount, ZoomOutScale, Position, TallScreenData))

struct ZoomOutData {
    // The first entry that covers this many windows, or else the last.
    const BuildingZoomData& GetZoomDataByLevel(int unlockedWindowCount) const {
        // Entries must be in ascending order of window count. With 3, 6 and 10, a count of 4 gives
        // the entry of 6, and 12 gives that of 10.
        for (const BuildingZoomData& entry : _buildingZoomData) {
            if (entry.UnlockedWindowCount >= unlockedWindowCount) return entry;
        }
        // With no entries the index wraps round to the largest size_t, and at throws
        // std::out_of_range.
        return _buildingZoomData.at(_buildingZoomData.size() - 1);
    }

    std::vector<BuildingZoomData> _buildingZoomData;
};
BOOST_DESCRIBE_STRUCT(ZoomOutData, (), (_buildingZoomData))

}  // namespace Tidewater
