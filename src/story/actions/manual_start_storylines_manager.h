// The two stories that are not in the sheet: they present a new battle-pass season and a new plain event.
#pragma once

#include "story/actions/payloads.h"

namespace Tidewater {

class IBattlePassManager;
class IChatManager;
class IPlainEventManager;
class StorylineManager;

class ManualStartStorylinesManager final : public Object {
public:
    struct Services {
        StorylineManager& storyline;
        IBattlePassManager& battlePass;
        IPlainEventManager& plainEvent;
        IChatManager& chat;
        Fn<CommandPtr(const CharacterVisibilityServerData&, float cameraMoveDuration)> getVisibilityCommand;
        Fn<CommandPtr(const MovementPositionsDataArray&)> getWalkCommand;
    };

    explicit ManualStartStorylinesManager(Services services) : _services(std::move(services)) {}

    CommandPtr GetBattlePassActivationCommand();
    CommandPtr GetPlainEvenActivationCommand();

private:
    CommandPtr GetBattlePassStory();
    CommandPtr GetPlainEventStory();

    Services _services;
};

}  // namespace Tidewater
