// A character's path-following agent. It serves one walk at a time, and every walk ends: on arrival, when another
// replaces it, and when the walker is hidden or put somewhere else.
#pragma once

#include "core/prelude.h"
#include "platform/navigation/path_agent.h"

namespace Tidewater {

class CustomAIPath final : public PathAgent {
public:
    // A hidden walker is put at the destination.
    void SetDestination(Vec2 destination, Callback callback);
    // Stands there from now on, without walking.
    void Place(Vec2 position);
    // The corners of the way, which the callback also gets on the next frame.
    std::vector<Vec2> GetPath(Vec2 start, Vec2 end, Fn<void(const std::vector<Vec2>&)> pathCallback = {});

private:
    void Awake() override { Teleport(GetNode().Position()); }
    void OnDisable() override;
    void OnTargetReached() override;

    Callback _callback;
};

}  // namespace Tidewater
