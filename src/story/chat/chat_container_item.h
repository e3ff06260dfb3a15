// The chat panel, in the template "Story/Chat/Chat". It shows one block for each tap in a column that scrolls up, and
// for a phone call the two callers above it. A block that cannot be shown is logged and left out, so that a chat can
// always be left.
#pragma once

#include <deque>
#include <variant>

#include "core/events/safe_action.h"
#include "story/chat/chat_blocks.h"

namespace Platform {
class Button;
class ScrollView;
}  // namespace Platform

namespace Tidewater {

class AnimatedDialogUnitItem;
class ISoundManager;
class StorylineSkipButton;
class ToDoListServerData;

class ChatContainerItem final : public Component {
public:
    struct Services {
        ISoundManager& sound;
        const ToDoListServerData& tasks;
        ChatButtonAnimationFactory& buttonAnimationFactory;
        // With the answer's command. False when it leads nowhere, and the chat then simply goes on.
        Fn<bool(const std::string&)> onBlockButtonPressed;
        // For each chat that closes.
        Fn<void(const std::string& id, int seenBlocksCount)> analyticsSendAction;
    };

    void Init(Services services);
    void StartChat(const ChatBlockDataArray& dataArray, const std::string& id);
    // From then on the chat goes by this id, and its blocks are counted afresh.
    void AddBlocks(const ChatBlockDataArray& dataArray, const std::string& id);
    // Closes the present chat, and then starts this one.
    void ReplaceChat(ChatData chat);
    void CompleteChat();

    void TryShowNextBlock();
    // The skip: everything that is left, at once.
    void FullFillChat();
    void ShowContinueButton(bool hasDelay);

    // How far above the screen's foot, in canvas units, the camera keeps clear of those who speak in a chat of that
    // many lines: each bubble comes to rest at the column's foot, above the pills, and pushes those before it up, to no
    // more than `kHighestStackShare` of a 9:16 screen's height, above which its oldest bubbles fade out. A short chat
    // is framed as high as a chat of a few lines, so its bubble stands well below those who speak.
    float GetStackHeight(int lines) const;
    static constexpr float kHighestStackShare = 0.74f;
    // How far above the screen's foot, in its pixels, the newest bubble comes to rest.
    float GetColumnFoot() const;
    // How far below the screen's top, in canvas units, a call's header reaches.
    float GetHeaderHeight() const { return _phoneHeader ? _phoneHeader->Size().y : 0; }

    // For the chat that starts next, and those that its answers lead to, until the panel closes: the stack rises no
    // higher than this, a height on the screen's canvases.
    void SetRoof(float roof) {
        _roof = roof;
        _isRoofFixed = true;
    }
    // Over the speakers of the chat on the screen, unless a roof is set as above: none when none of them stands in
    // view. Set anew as the camera frames others.
    void SetRoofOverSpeakers(std::optional<float> roof) {
        if (!_isRoofFixed) _roof = roof;
    }
    // The chat on the screen, until the panel closes.
    const std::string& CurrentId() const { return _currentId; }
    // Of the column on the screen: which it is, counting every chat that has started afresh; the lines that it has
    // stood, a picture as two, those that answers add too; and whether blocks are still to come.
    int ColumnNumber() const { return _columnNumber; }
    int ShownLineCount() const { return _shownLineCount; }
    bool HasBlocksToCome() const { return !_dataList.empty(); }
    // Whether the column shows a picture that is not on its way out.
    bool ShowsPicture() const;
    // The oldest blocks that stand higher than the roof fade out now, as they would as the next block comes in; the
    // newest stays.
    CommandPtr GetGiveWayCommand();

    // When the panel has closed, and no answer has asked for another chat.
    const ISafeAction<>& OnChatComplete() const { return _onChatComplete; }

private:
    struct TaskCard {
        std::string key;
    };
    using Content = std::variant<ChatTextBlockData, ChatImageBlockData, ChatButtonBlockData, TaskCard>;
    struct Block {
        ChatBlockData data;
        Content content;
    };

    void Awake() override;
    void Enqueue(const ChatBlockDataArray& dataArray);
    Content ReadContent(const ChatBlockData& block) const;
    void InitAnimatedUnitsContainer(const ChatBlockDataArray& dataArray);
    void GoOn(bool isFirstBlock);
    void ShowNextBlock(bool isFirstBlock, bool isForce);
    ChatBlockBaseItem& ShowView(const Block& block);
    template <class T>
    T& TakeView(std::string_view templateName);
    void UpdateCallers(DialogUnitItemSide speakingSide, bool isFirstBlock);
    CommandPtr GetScrollCommand();
    // Fades those blocks out with `steps`, then takes them out of the column.
    CommandPtr GetLeavingCommand(const std::vector<ChatBlockBaseItem*>& leaving, std::vector<CommandPtr> steps);
    float GetColumnHeight() const;
    void OnAnswer(const std::string& command);
    void FinishClosing();

    Button* _showNextBlockButton = nullptr;
    Button* _continueButton = nullptr;
    StorylineSkipButton* _skipButton = nullptr;
    ScrollView* _scrollRect = nullptr;
    Node* _phoneHeader = nullptr;
    Node* _tapHint = nullptr;
    std::vector<AnimatedDialogUnitItem*> _animatedDialogUnitItems;

    std::optional<Services> _services;
    std::vector<ChatBlockBaseItem*> _blockItems;
    // Those fading out of the column, until they are taken out.
    std::vector<ChatBlockBaseItem*> _leaving;
    ChatBlockBaseItem* _currentBlockItem = nullptr;
    // Not yet shown.
    std::deque<Block> _dataList;
    std::string _currentId;
    std::optional<ChatData> _nextChat;
    std::optional<float> _roof;
    bool _isRoofFixed = false;
    // As the template has it.
    float _columnHeight = 0;
    int _seenBlocksCount = 0;
    int _columnNumber = 0;
    int _shownLineCount = 0;
    bool _isBlockInSetProcess = false;
    // The continue button is appearing, or the panel is closing.
    bool _isOnCompleteProcess = false;
    SafeAction<> _onChatComplete;
    ConsoleOutDebugLogUtil _debugLogUtil{"ChatContainerItem"};
};

}  // namespace Tidewater
