#include "story/actions/manual_start_storylines_manager.h"

#include "core/commands/flow.h"
#include "story/actions/storyline_manager.h"
#include "story/chat/chat_manager.h"

namespace Tidewater {

CommandPtr ManualStartStorylinesManager::GetBattlePassActivationCommand() {
    return Lazy(Bind(&ManualStartStorylinesManager::GetBattlePassStory));
}

CommandPtr ManualStartStorylinesManager::GetBattlePassStory() {
    using enum CharactersName;
    using enum StandingDirection;
    const MovementPositionsDataArray walks{
        .CharactersMovementData = {{Gardener, "8", "1", Left}, {Grandpa, "2", "2", Right}, {Zezez, "3", "3", Right}},
        .PrimaryCharacter = Gardener,
    };
    return Consecutive({
        OneFrame(),
        _services.storyline.GetStorylineStartCommand(),
        _services.battlePass.getShowcase(),
        _services.getVisibilityCommand(
            {.Name = Gardener, .IsActive = true, .PointId = "8", .HasFocus = true, .Direction = Right}, 0.5f),
        Lazy(Bind([this, walks] { return _services.getWalkCommand(walks); })),
        _services.chat.GetChatCommand({"BP_" + _services.battlePass.getId()}),
        Action(Bind([this] { _services.battlePass.showProgress(); })),
        _services.storyline.GetStorylineEndCommand(),
    });
}

CommandPtr ManualStartStorylinesManager::GetPlainEvenActivationCommand() {
    return Consecutive({
        OneFrame(),
        _services.storyline.GetStorylineStartCommand(),
        Lazy(Bind(&ManualStartStorylinesManager::GetPlainEventStory)),
    });
}

CommandPtr ManualStartStorylinesManager::GetPlainEventStory() {
    return Consecutive({
        _services.plainEvent.getShowcase(),
        _services.chat.GetChatCommand({"PE_" + _services.plainEvent.getId()}),
        _services.storyline.GetStorylineEndCommand(),
        Action(Bind([this] { _services.plainEvent.showProgress(); })),
    });
}

}  // namespace Tidewater
