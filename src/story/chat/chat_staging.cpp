// What the people in the garden do around a chat.
#include <algorithm>

#include "core/commands/flow.h"
#include "story/characters/characters_container.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"
#include "ui/camera/camera.h"

namespace Tidewater {
namespace {

constexpr float kChatCameraSeconds = 1;
constexpr float kCallCameraSeconds = 2;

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
    const CommandPtr look =
        If(Bind([focus] { return focus && focus->IsActiveSelf(); }),
           Bind([this, focus] { return _services.camera.DOMove(focus->GetNode().Position(), kChatCameraSeconds); }));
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
