/*
 * Loads the chats of the "Chat" sheet into memory, finds them by id, and keeps the saved list of
 * chats that were read, in which one chat may appear several times.
 */
#include "story/chat/chat_data.h"

#include <algorithm>

#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

const RegisterSheet<ChatServerDataContainer> kChat("Chat");

}  // namespace

std::string ChatBlockDataArray::ToString() const {
    return Format("\nChatBlocksData count: {0}\nAnimatedUnitsData count: {1}", ChatBlocksData.size(),
                  AnimatedUnitsData.size());
}

std::string ChatData::ToString() const {
    return "ID: " + Id + "\nChatBlockDataArray: " + ChatBlockDataArray.ToString();
}

const ChatData* ChatServerDataContainer::Find(std::string_view id) const {
    // A linear search in sheet order. The pointer leads into the container's own vector, so it
    // holds only until SetData puts in another.
    const auto found = std::ranges::find(_chatsData, id, &ChatData::Id);
    return found == _chatsData.end() ? nullptr : &*found;
}

void ChatServerDataContainer::OnLoadComplete(const SheetTable& table) {
    std::vector<ChatData> chats;
    for (const SheetRow& row : table.Rows())
        chats.push_back({row.Text("Id"), row.Get<ChatBlockDataArray>("Blocks Data")});
    SetData(std::move(chats));
}

ChatDataManager::ChatDataManager(IDataManager& store) : BaseDataManager(store, {"ChatDataManager", "ChatData"}) {
    LoadData();
}

void ChatDataManager::AddCompletedChat(std::string id, int seenBlockCount) {
    LocalData().CompletedChatsData.push_back({std::move(id), seenBlockCount});
    SaveData();
}

const ChatItemData* ChatDataManager::GetChatLocalData(std::string_view id) const {
    const std::vector<ChatItemData>& records = Data().CompletedChatsData;
    // Searched from the back because records are appended: of a, b, a, the third is found for a.
    const auto found = std::ranges::find(records.rbegin(), records.rend(), id, &ChatItemData::Id);
    return found == records.rend() ? nullptr : &*found;
}

}  // namespace Tidewater
