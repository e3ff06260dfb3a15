// The chat sheet, the records in its cells, and the saved list of the chats that have been read. A block's content
// and an answer's command are JSON texts inside the JSON, read only when they are needed.
#pragma once

#include "config/sheets/sheet_data.h"
#include "core/saves/record_manager.h"
#include "core/view/colors.h"
#include "locations/estate/characters_name.h"
#include "story/characters/character_emoji_type.h"
#include "story/dialog/dialog_enums.h"

namespace Tidewater {

NAMED_ENUM(BlockAppearType, Scale = 0, Move, Alpha)
NAMED_ENUM(BlockType, Text = 0, Image, Button, AddTask)
NAMED_ENUM(TextBlockType, Speak = 0, Think)
NAMED_ENUM(ChatRemoteCommandType, ChatBlock = 0)
// An answer's chat goes on in the same column, or starts a fresh one.
NAMED_ENUM(ChatBlockCommandType, AddBlock = 0, StartNewBlock)

struct ChatBlockData {
    DialogUnitItemSide Side = DialogUnitItemSide::Left;
    BlockAppearType AppearType = BlockAppearType::Scale;
    CharactersName CharacterName = CharactersName::None;
    Tidewater::BlockType BlockType = Tidewater::BlockType::Text;
    // Put on the line before, as this block appears.
    CharacterEmojiType PreviousCharacterEmojiType = CharacterEmojiType::None;
    std::string BlockData;
};
BOOST_DESCRIBE_STRUCT(ChatBlockData, (),
                      (Side, AppearType, CharacterName, BlockType, PreviousCharacterEmojiType, BlockData))

// One end of a phone call.
struct ChatCallerData {
    Tidewater::DialogUnitItemSide DialogUnitItemSide = Tidewater::DialogUnitItemSide::Left;
    Tidewater::CharactersName CharactersName = Tidewater::CharactersName::None;
    DialogBackgroundType BackgroundType = DialogBackgroundType::Garden;
    DialogAnimationType AnimationType = DialogAnimationType::PhoneIdle;
};
BOOST_DESCRIBE_STRUCT(ChatCallerData, (), (DialogUnitItemSide, CharactersName, BackgroundType, AnimationType))

struct ChatBlockDataArray {
    std::string ToString() const;

    std::vector<ChatBlockData> ChatBlocksData;
    // Empty unless the chat is a phone call.
    std::vector<ChatCallerData> AnimatedUnitsData;
    // What the chat speaks of, where the garden's camera keeps it in view with the speakers: a decor's id, the name of
    // a fixed decor's picture or of a piece of the scenery. Empty for most chats.
    std::string Subject;
};
BOOST_DESCRIBE_STRUCT(ChatBlockDataArray, (), (ChatBlocksData, AnimatedUnitsData, Subject))

// The contents of the four kinds of block. Text keys are under "Chat/".

struct ChatTextBlockData {
    Tidewater::TextBlockType TextBlockType = Tidewater::TextBlockType::Speak;
    std::string LocalizationKey;
    std::string EmotionKey;
    std::string SkinKey;
};
BOOST_DESCRIBE_STRUCT(ChatTextBlockData, (), (TextBlockType, LocalizationKey, EmotionKey, SkinKey))

struct ChatImageBlockData {
    // A picture in Story/Chat/.
    std::string ImageName;
};
BOOST_DESCRIBE_STRUCT(ChatImageBlockData, (), (ImageName))

struct ChatButtonData {
    std::string LocalizationKey;
    ColorHandlerSaveFormat Color;
    // A ChatButtonRemoteCommandData.
    std::string RemoteCommandData;
};
BOOST_DESCRIBE_STRUCT(ChatButtonData, (), (LocalizationKey, Color, RemoteCommandData))

struct ChatButtonBlockData {
    std::vector<ChatButtonData> ButtonsData;
};
BOOST_DESCRIBE_STRUCT(ChatButtonBlockData, (), (ButtonsData))

struct TaskAddBlockData {
    std::string TaskId;
};
BOOST_DESCRIBE_STRUCT(TaskAddBlockData, (), (TaskId))

struct ChatButtonRemoteCommandData {
    ChatRemoteCommandType CommandType = ChatRemoteCommandType::ChatBlock;
    // A ChatBlockRemoteCommandData.
    std::string CommandData;
};
BOOST_DESCRIBE_STRUCT(ChatButtonRemoteCommandData, (), (CommandType, CommandData))

struct ChatBlockRemoteCommandData {
    ChatBlockCommandType CommandType = ChatBlockCommandType::AddBlock;
    std::string Id;
};
BOOST_DESCRIBE_STRUCT(ChatBlockRemoteCommandData, (), (CommandType, Id))

struct ChatData {
    std::string ToString() const;

    std::string Id;
    Tidewater::ChatBlockDataArray ChatBlockDataArray;
};

class ChatServerDataContainer final : public SheetData {
public:
    const std::vector<ChatData>& StorylinesData() const { return _chatsData; }
    void SetData(std::vector<ChatData> chatsData) { _chatsData = std::move(chatsData); }
    // The first with that id, or null.
    const ChatData* Find(std::string_view id) const;

private:
    void OnLoadComplete(const SheetTable& table) override;

    std::vector<ChatData> _chatsData;
};

struct ChatItemData {
    std::string Id;
    int SeenBlocksCount = 0;
};
BOOST_DESCRIBE_STRUCT(ChatItemData, (), (Id, SeenBlocksCount))

struct ChatLocalData {
    std::vector<ChatItemData> CompletedChatsData;
};
BOOST_DESCRIBE_STRUCT(ChatLocalData, (), (CompletedChatsData))

// Only analytics read these records: they keep no chat from playing again.
class ChatDataManager final : public BaseDataManager<ChatLocalData> {
public:
    explicit ChatDataManager(IDataManager& store);

    void AddCompletedChat(std::string id, int seenBlockCount);
    // The latest record of that chat, or null.
    const ChatItemData* GetChatLocalData(std::string_view id) const;
};

}  // namespace Tidewater
