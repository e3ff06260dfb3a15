// What a location tells the camera about itself.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"
#include "platform/scene/node.h"

namespace Tidewater {

NAMED_ENUM(ScreenType, TallScreen, WideScreen)

// Corrections for a screen that is not near 9:16.
struct ScreenOptimizationByScreenData {
    Tidewater::ScreenType ScreenType = Tidewater::ScreenType::TallScreen;
    Vec3 PositionCoefficient{1};
    float OrthographicSizeCoefficient = 1;
};

struct CommonCameraData {
    // A 0 locks that axis of the rig.
    Vec3 IsAxisChangeable{0};
    bool IsZoomChangeable = false;
    std::vector<ScreenOptimizationByScreenData> ScreenOptimizationData;
    Vec3 DefaultPosition{0};
    Vec3 CameraLocalPosition{0};
    float CameraLocalRotation = 0;
    // Half the height of the view, in world units.
    float TargetOrthographicSize = 6.3f;
    // Its descendants, in order, are the corners of the area that the view stays in.
    Ref<Node> LimitItemsContainer;

    bool IsOptimizeScreenWidthNeeded() const { return !ScreenOptimizationData.empty(); }
    // The target on the axes that may change; on the others, the default or the given position.
    Vec3 GetChangedData(Vec3 targetPosition) const { return GetChangedData(targetPosition, DefaultPosition); }
    Vec3 GetChangedData(Vec3 targetPosition, Vec3 currentPosition) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (IsAxisChangeable[axis] != 0) currentPosition[axis] = targetPosition[axis];
        }
        return currentPosition;
    }
};

struct CommonCameraFollowTargetData {
    Ref<Node> Target;
    Vec3 Diff{0};

    Vec3 GetTargetPosition() const { return Target ? Target->Position() + Diff : Vec3(0); }
};

}  // namespace Tidewater
