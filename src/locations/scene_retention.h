// Counts the foreground time spent in each location.
#pragma once

#include "locations/game_location.h"

namespace Tidewater {

class ISceneRetention {
public:
    virtual ~ISceneRetention() = default;

    virtual void AddSceneRetentionDuration(GameLocation location, TimeSpan duration) = 0;
};

}  // namespace Tidewater
