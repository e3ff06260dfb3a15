// What the people in the garden do around a chat.
#include <algorithm>

#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

constexpr float kChatCameraSeconds = 1;
constexpr float kCallCameraSeconds = 2;

Rect FigureBounds(const AICharacter2DControl& character) {
    const auto* figure = character.GetNode().GetComponentInChildren<Figure>();
    const Vec2 feet = character.GetNode().Position();
    return figure ? figure->WorldBounds() : Rect{feet, feet};
}

// Of those who are still in the garden.
Rect CastBounds(const std::vector<Ref<AICharacter2DControl>>& cast, const AICharacter2DControl& focus) {
    Rect bounds = FigureBounds(focus);
    for (const Ref<AICharacter2DControl>& one : cast) {
        if (!one || !one->IsActiveSelf()) continue;
        const Rect figure = FigureBounds(*one);
        bounds = {glm::min(bounds.min, figure.min), glm::max(bounds.max, figure.max)};
    }
    return bounds;
}

}  // namespace

void ChatManager::SetCharactersContainer(CharactersContainer& charactersContainer) {
    _charactersContainer = charactersContainer;
}

AICharacter2DControl* ChatManager::FindActiveCharacter(CharactersName name) const {
    if (!_charactersContainer) return nullptr;
    AICharacter2DControl* character = _charactersContainer->FindCreated(name);
    return character && character->IsActiveSelf() ? character : nullptr;
}

CommandPtr ChatManager::GetOrdinaryChatCommand(const ChatData& chat) {
    std::vector<AICharacter2DControl*> speakers;
    Ref<AICharacter2DControl> focus;
    for (const ChatBlockData& block : chat.ChatBlockDataArray.ChatBlocksData) {
        AICharacter2DControl* speaker =
            block.BlockType == BlockType::Text ? FindActiveCharacter(block.CharacterName) : nullptr;
        if (!speaker || std::ranges::count(speakers, speaker) > 0) continue;
        speakers.push_back(speaker);
        if (!focus || block.CharacterName == _services.getMainCharacter()) focus = speaker;
    }

    const ParallelPtr turns = Parallel();
    if (speakers.size() > 1) {
        std::ranges::stable_sort(speakers, {},
                                 [](const AICharacter2DControl* one) { return one->GetNode().Position().x; });
        for (AICharacter2DControl* speaker : speakers) {
            const auto side = speaker == speakers.front() ? StandingDirection::Right : StandingDirection::Left;
            turns->AddCommand(Lazy(speaker->Bind([speaker, side] {
                speaker->GetChatStartingAnimationCommand();
                return speaker->GetFocusingSideCommand(side);
            })));
        }
    }
    std::vector<Ref<AICharacter2DControl>> cast(speakers.begin(), speakers.end());
    // On the speaker, as far as keeps everyone who speaks in view.
    const CommandPtr look = If(
        Bind([focus] { return focus && focus->IsActiveSelf(); }), Bind([this, focus, cast = std::move(cast)] {
            return _services.camera.DOFrame(focus->GetNode().Position(), CastBounds(cast, *focus), kChatCameraSeconds);
        }));
    return Consecutive({Delay(0, 4), Parallel({turns, look, GetChatStartingCommand(chat)})});
}

CommandPtr ChatManager::GetPhoneCallCommand(const ChatData& chat) {
    for (const ChatCallerData& record : chat.ChatBlockDataArray.AnimatedUnitsData) {
        const Ref<AICharacter2DControl> caller = FindActiveCharacter(record.CharactersName);
        if (!caller) continue;
        return Consecutive({
            Action(Bind([this, caller] { _caller = caller; })),
            Parallel({
                _services.camera.DOMove(caller->GetNode().Position(), kCallCameraSeconds),
                caller->GetPhoneCallAnimationCommand(true),
            }),
            GetChatStartingCommand(chat),
        });
    }
    return GetChatStartingCommand(chat);
}

void ChatManager::HangUp() {
    if (const auto caller = std::exchange(_caller, nullptr)) StartFlow(caller->GetPhoneCallAnimationCommand(false));
}

}  // namespace Tidewater
