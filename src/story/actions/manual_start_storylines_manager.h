// The two stories that are not in the sheet: they present a new battle-pass season and a new plain event.
#pragma once

#include "story/actions/payloads.h"

namespace Tidewater {

class IChatManager;
class StorylineManager;

// What a story needs of the season or the event that it presents: the showcase that opens it, the id that names its
// chat, and the popup that follows the chat.
struct PresentedFeature {
    Fn<CommandPtr()> getShowcase;
    Fn<std::string()> getId;
    Callback showProgress;
};

class ManualStartStorylinesManager final : public Object {
public:
    struct Services {
        StorylineManager& storyline;
        PresentedFeature battlePass;
        PresentedFeature plainEvent;
        IChatManager& chat;
        Fn<CommandPtr(const CharacterVisibilityServerData&, float cameraMoveDuration)> getVisibilityCommand;
        Fn<CommandPtr(const MovementPositionsDataArray&)> getWalkCommand;
    };

    explicit ManualStartStorylinesManager(Services services) : _services(std::move(services)) {}

    CommandPtr GetBattlePassActivationCommand();
    CommandPtr GetPlainEvenActivationCommand();

private:
    CommandPtr WaitForRunningStory();
    CommandPtr GetBattlePassStory();
    CommandPtr GetPlainEventStory();

    Services _services;
};

}  // namespace Tidewater
