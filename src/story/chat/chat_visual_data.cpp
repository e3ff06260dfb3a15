/*
 * Finds how a character looks in talk by scanning a table loaded from settings. Both lookups read
 * that table, and the throwing one merely adds a check to the one that returns null.
 */
#include "story/chat/chat_visual_data.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/scene/properties.h"
#include "platform/storage/settings.h"

namespace Tidewater {

BOOST_DESCRIBE_STRUCT(ChatVisualData, (),
                      (CharactersName, MainColor, FrameImage, DialogPuppetAsset, PhoneCallPuppetAsset))

namespace {

// Loaded as the object is constructed and const from then on, so pointers into it hold while the
// object lives.
struct VisualDataTable final : Object {
    const std::vector<ChatVisualData> entries =
        LoadSettings<std::vector<ChatVisualData>>("CharactersBlockVisualDataUtil");
};

}  // namespace

const ChatVisualData* CharactersBlockVisualDataUtil::FindChatVisualData(CharactersName characterName) {
    const std::vector<ChatVisualData>& entries = Runtime::Get<VisualDataTable>().entries;
    // The first match wins, should a character be listed twice.
    const auto found = std::ranges::find(entries, characterName, &ChatVisualData::CharactersName);
    return found == entries.end() ? nullptr : &*found;
}

const ChatVisualData& CharactersBlockVisualDataUtil::GetChatVisualData(CharactersName characterName) {
    const ChatVisualData* data = FindChatVisualData(characterName);
    if (!data) throw std::out_of_range("No visual data for " + EnumName(characterName));
    return *data;
}

}  // namespace Tidewater
