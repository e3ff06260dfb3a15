#include "story/actions/manual_start_storylines_manager.h"

#include "core/commands/flow.h"
#include "story/actions/storyline_manager.h"
#include "story/chat/chat_manager.h"

namespace Tidewater {

CommandPtr ManualStartStorylinesManager::GetBattlePassActivationCommand() {
    return Lazy(Bind(&ManualStartStorylinesManager::GetBattlePassStory));
}

// The plain event's flow may have begun before a story did, such as a new game's opening story, and reach its own story
// while the other plays: the two would show at once, and the first to end would count both as over, letting the queued
// flows cut into the other. (The pass's story also plays inside a story's scene, which it must not wait for.)
CommandPtr ManualStartStorylinesManager::WaitForRunningStory() {
    const Condition storyRuns = Bind([this] { return _services.storyline.HasAnyStartedStory().Value(); });
    return If(storyRuns, Bind([storyRuns] { return WaitWhile(storyRuns, 0); }));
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
        WaitForRunningStory(),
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
