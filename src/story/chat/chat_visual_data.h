// How each character looks when speaking in a chat, a dialog, a suggestion or the diary: the settings asset
// "CharactersBlockVisualDataUtil".
#pragma once

#include "locations/estate/characters_name.h"
#include "platform/json/mapper.h"
#include "platform/runtime/math.h"

namespace Tidewater {

struct ChatVisualData {
    Tidewater::CharactersName CharactersName = Tidewater::CharactersName::None;
    // Of the name plate.
    Color MainColor;
    // The picture behind the portrait.
    std::string FrameImage;
    // Figures.
    std::string DialogPuppetAsset;
    std::string PhoneCallPuppetAsset;
};

namespace CharactersBlockVisualDataUtil {

// For a character without an entry, the first gives null and the second throws.
const ChatVisualData* FindChatVisualData(CharactersName characterName);
const ChatVisualData& GetChatVisualData(CharactersName characterName);

}  // namespace CharactersBlockVisualDataUtil
}  // namespace Tidewater
