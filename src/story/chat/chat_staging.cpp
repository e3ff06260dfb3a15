// What the people in the garden do around a chat.
#include "core/commands/flow.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"

namespace Tidewater {

// UNWIRED the staging, over CharactersContainer and AICharacter2DControl
void ChatManager::SetCharactersContainer(CharactersContainer& charactersContainer) {}

CommandPtr ChatManager::GetOrdinaryChatCommand(const ChatData& chat) {
    return Consecutive({Delay(0, 4), GetChatStartingCommand(chat)});
}

CommandPtr ChatManager::GetPhoneCallCommand(const ChatData& chat) {
    return GetChatStartingCommand(chat);
}

void ChatManager::HangUp() {}

}  // namespace Tidewater
