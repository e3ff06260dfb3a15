// The commands through which the story walks a character. A skip puts the walker at the end of the way, and both
// complete when the walker is gone.
#pragma once

#include <optional>

#include "core/commands/groups.h"
#include "platform/runtime/math.h"

namespace Tidewater {

class AICharacter2DControl;
class CustomAIPath;

class PathDestinationReachCommand final : public Command {
public:
    PathDestinationReachCommand(CustomAIPath& customAIPath, Vec3 destination);

    bool TrySkip(int skipLevel, bool isForce = false) override;

private:
    void Started() override;

    Ref<CustomAIPath> _customAIPath;
    Vec3 _destinationPosition;
};

// Finds a free spot at the start position or, without one, next to the destination. The character appears there, if it
// is not near already, and walks to the destination. In reverse it walks to the spot and fades away.
class PathDestinationCharacterReachCommand final : public CommandHolderCommand {
public:
    PathDestinationCharacterReachCommand(AICharacter2DControl& character, Vec3 destinationPosition,
                                         std::optional<Vec3> startPosition, bool isReverse = false,
                                         float waitDelay = 0);

private:
    CommandPtr Build() override;
    Vec3 FindSpot() const;
    CommandPtr StartMovement(Vec3 spot);

    Ref<AICharacter2DControl> _aiCharacter2DControl;
    Vec3 _destinationPosition;
    std::optional<Vec3> _startPosition;
    bool _isReverse;
    float _waitDelay;
};

}  // namespace Tidewater
