/*
 * Runs a chat from its first block to its closing. Blocks are parsed into _dataList; ShowNextBlock
 * takes one off the front, fills a view and starts its appearance together with the column's
 * scrolling. Once the list is empty the continue button comes up, and CompleteChat fades the panel
 * out and leaves the rest to FinishClosing, which reports, clears up and starts a waiting chat or
 * announces the end. _isBlockInSetProcess holds back taps while a block comes in, and
 * _isOnCompleteProcess does so while the continue button grows or the chat closes. Awake and Init
 * have to run before StartChat.
 */
#include "story/chat/chat_container_item.h"

#include "core/commands/flow.h"
#include "core/view/fades.h"
#include "platform/render/canvas.h"
#include "platform/scene/template.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "story/actions/remote_command.h"
#include "story/actions/storyline_hud.h"
#include "story/dialog/animated_dialog_unit_item.h"
#include "tasks/todo/todo_list_server_data.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kScrollSeconds = 0.5f;
// A line any longer is hard to read on a tablet.
constexpr float kMaxColumnWidth = 1080;
// Kept clear above the highest bubble.
constexpr float kStackTopMargin = 24;
// A bubble of a line or two with its portrait, and the gap under it.
constexpr float kLineHeight = 304;
// The least height above the column's foot that the camera keeps clear of those who speak: a short chat's bubble rests
// well under it.
constexpr float kFramedHeight = 680;

// Turns a null result and malformed JSON into the same exception with the given text, which
// Enqueue catches and logs.
template <class T>
T Read(const ChatBlockData& block, const char* failure) {
    try {
        if (auto content = ParsePayload<T>(block.BlockData)) return *content;
    } catch (const JsonError&) {
        // Reported as an empty text is.
    }
    throw std::invalid_argument(failure);
}

}  // namespace

REGISTER_COMPONENT(ChatContainerItem);

void ChatContainerItem::Awake() {
    _showNextBlockButton = &Require<Button>("ShowNextBlockButton");
    _continueButton = &Require<Button>("ChatContinueButton");
    _skipButton = &Require<StorylineSkipButton>("ChatSkipButton");
    _scrollRect = &Require<ScrollView>("Column");
    _phoneHeader = &Require("PhoneHeader");
    _tapHint = &Require("TapHint");
    _animatedDialogUnitItems = _phoneHeader->GetComponentsInChildren<AnimatedDialogUnitItem>();
    // Remembered before a roof shortens the column; FinishClosing puts this height back.
    _columnHeight = _scrollRect->GetNode().Size().y;
}

void ChatContainerItem::Init(Services services) {
    _services.emplace(std::move(services));
    _showNextBlockButton->SetOnClick(Bind(&ChatContainerItem::TryShowNextBlock));
    _continueButton->SetOnClick(Bind([this] {
        _services->sound.PlaySfx(SfxText::ButtonClick);
        CompleteChat();
    }));
    _continueButton->SetActive(false);
    _phoneHeader->SetActive(false);
    SetActive(false);
}

void ChatContainerItem::StartChat(const ChatBlockDataArray& dataArray, const std::string& id) {
    _currentId = id;
    _isOnCompleteProcess = _isBlockInSetProcess = false;
    _currentBlockItem = nullptr;
    _seenBlocksCount = 0;
    ++_columnNumber;
    _shownLineCount = 0;
    _dataList.clear();
    Enqueue(dataArray);
    // Enqueue leaves out blocks it cannot read, so a chat that came with blocks may still be empty
    // here. It goes through FinishClosing all the same, because whoever waits for _onChatComplete
    // would otherwise wait forever.
    if (_dataList.empty()) {
        _debugLogUtil.LogError("The chat " + id + " has nothing to show");
        return FinishClosing();
    }

    _skipButton->Init();
    _skipButton->SetSkipAction(Bind([this] {
        _services->sound.PlaySfx(SfxText::ButtonClick);
        FullFillChat();
    }));
    _skipButton->SetActive(true);
    _continueButton->GetNode().SetLocalScale(0);
    _continueButton->SetActive(false);
    SetActive(true);
    StartFlow(AlphaVisibilityUpdaterUtil(Require<CanvasGroup>()).Open(kFadeSeconds, Ease::InOutSine));
    // Looks at the front of _dataList, so it has to come after Enqueue and before GoOn takes the
    // first block out.
    InitAnimatedUnitsContainer(dataArray);

    Node& column = _scrollRect->GetNode();
    // A panel 1280 wide gets a column of 1080, and one 720 wide is filled from side to side.
    column.SetSize({std::min(GetNode().Size().x, kMaxColumnWidth), GetColumnHeight()});
    _scrollRect->StopMovement();
    _scrollRect->Content().SetAnchoredPosition(Vec2(0));
    GoOn(true);
}

void ChatContainerItem::AddBlocks(const ChatBlockDataArray& dataArray, const std::string& id) {
    _currentId = id;
    // The count starts anew with the new id, so FinishClosing reports only the blocks seen since
    // the last addition.
    _seenBlocksCount = 0;
    Enqueue(dataArray);
    GoOn(false);
}

void ChatContainerItem::ReplaceChat(ChatData chat) {
    // The chat only waits here, and FinishClosing takes it up after the fade. Being stored before
    // the call, it is also found by a closing that is already under way.
    _nextChat = std::move(chat);
    CompleteChat();
}

void ChatContainerItem::Enqueue(const ChatBlockDataArray& dataArray) {
    for (const ChatBlockData& block : dataArray.ChatBlocksData) {
        try {
            _dataList.push_back({block, ReadContent(block)});
        } catch (const std::exception& error) {
            _debugLogUtil.LogError("A block of the chat " + _currentId + " is left out: " + error.what());
        }
    }
}

ChatContainerItem::Content ChatContainerItem::ReadContent(const ChatBlockData& block) const {
    // Checked before the block enters the queue, so that the code showing it can use these values
    // without testing them.
    if (!IsEnumMember(block.Side)) throw std::out_of_range("Side");
    if (!IsEnumMember(block.AppearType)) throw std::out_of_range("AppearType");
    switch (block.BlockType) {
        case BlockType::Text: {
            auto line = Read<ChatTextBlockData>(block, "BlockData in ChatBlockData is not correct!");
            if (!IsEnumMember(line.TextBlockType)) throw std::out_of_range("TextBlockType");
            return line;
        }
        case BlockType::Image:
            return Read<ChatImageBlockData>(block, "ChatImageBlockData deserialize object exception.");
        case BlockType::Button: {
            auto answers = Read<ChatButtonBlockData>(block, "ChatButtonBlockData deserialize object exception.");
            // A question turns off both the tap and the skip button, so one without answers would
            // leave the player no way on.
            if (answers.ButtonsData.empty()) throw std::invalid_argument("It has no answers");
            return answers;
        }
        case BlockType::AddTask: {
            const auto card = Read<TaskAddBlockData>(block, "TaskAddBlockData deserialize object exception.");
            // The task is looked up while the block is read, so an unknown id costs the chat this
            // one block and does not fail later, when the card is shown.
            const ToDoListTaskData* task = _services->tasks.GetDataById(card.TaskId);
            if (!task) throw std::out_of_range("There is no task " + card.TaskId);
            return TaskCard{task->LocalizationKey};
        }
    }
    throw std::out_of_range("BlockType");
}

void ChatContainerItem::InitAnimatedUnitsContainer(const ChatBlockDataArray& dataArray) {
    const std::vector<ChatCallerData>& callers = dataArray.AnimatedUnitsData;
    _phoneHeader->SetActive(!callers.empty());
    // The mask is on only during a call, and GetScrollCommand reads its state to choose the
    // ceiling of the stack.
    Require<RectMask>("ChatMask").SetEnabled(!callers.empty());
    if (callers.empty()) return;
    // The loop goes over the views, not the callers: callers beyond the last view are not shown,
    // and a view without a caller is logged and hidden.
    for (size_t i = 0; i < _animatedDialogUnitItems.size(); ++i) {
        AnimatedDialogUnitItem& view = *_animatedDialogUnitItems[i];
        if (i < callers.size()) {
            const CharactersName name = callers[i].CharactersName;
            view.SetCaller(name, callers[i].BackgroundType, name == _dataList.front().data.CharacterName);
        } else {
            _debugLogUtil.LogError("The call " + _currentId + " lacks a caller");
            view.SetActive(false);
        }
    }
}

// After blocks have been added, or an answer has led nowhere.
void ChatContainerItem::GoOn(bool isFirstBlock) {
    // A question cannot be skipped.
    _skipButton->SetInteractable(
        std::ranges::none_of(_dataList, [](const Block& block) { return block.data.BlockType == BlockType::Button; }));
    _dataList.empty() ? ShowContinueButton(false) : ShowNextBlock(isFirstBlock, false);
}

void ChatContainerItem::TryShowNextBlock() {
    if (_isBlockInSetProcess || _isOnCompleteProcess) return;
    _dataList.empty() ? ShowContinueButton(false) : ShowNextBlock(false, false);
}

// Reached from the skip button, the loop meets no question, since GoOn disables that button while
// one is queued. Each block still gets its view and its own flow, but forced blocks do not count
// as seen.
void ChatContainerItem::FullFillChat() {
    while (!_dataList.empty()) ShowNextBlock(false, true);
    ShowContinueButton(true);
}

void ChatContainerItem::ShowNextBlock(bool isFirstBlock, bool isForce) {
    const Block block = std::move(_dataList.front());
    _dataList.pop_front();
    const BlockType type = block.data.BlockType;
    // The reaction to a line comes with the block after it, so the emoji is put on the previous
    // view only now.
    if (auto* previous = dynamic_cast<TextBlockItem*>(_currentBlockItem))
        previous->SetEmoji(block.data.PreviousCharacterEmojiType);
    _showNextBlockButton->SetInteractable(type != BlockType::Button);
    // On the last block a tap only brings up the continue button, so nothing there is promised to a tap.
    _tapHint->SetActive((type == BlockType::Text || type == BlockType::Image) && !_dataList.empty());
    _scrollRect->SetVertical(_dataList.empty());
    if (_phoneHeader->IsActiveSelf()) UpdateCallers(block.data.Side, isFirstBlock);
    if (!isForce) {
        _isBlockInSetProcess = true;
        ++_seenBlocksCount;
    }
    // A picture counts as two lines, a question or a task card as none: a text, a picture and a
    // question add up to 3.
    _shownLineCount += type == BlockType::Text ? 1 : type == BlockType::Image ? 2 : 0;

    ChatBlockBaseItem* view = _currentBlockItem = &ShowView(block);
    // A reused view still has its old place among its siblings. Moving it to the end puts it after
    // the older blocks, and GetScrollCommand tells the age of blocks by this order.
    view->GetNode().SetAsLastSibling();
    _services->sound.PlaySfx(isFirstBlock ? SfxText::DialogOpen : SfxText::DialogBlock);
    // The appearance and the scroll are made inside Lazy, when the flow gets there, so the scroll
    // is measured with the new view already filled and in the column.
    StartFlow(Consecutive({
        Delay(0.1f, 1),
        Lazy(Bind([this, view] { return Parallel({view->GetAppearingAnimationCommand(), GetScrollCommand()}); })),
        Action(Bind([this, opensWithPicture = isFirstBlock && type == BlockType::Image] {
            _isBlockInSetProcess = false;
            // A picture that opens the chat does not wait for a tap. The flag has to be cleared
            // first, or TryShowNextBlock would return at once.
            if (opensWithPicture) TryShowNextBlock();
        })),
    }));
}

ChatBlockBaseItem& ChatContainerItem::ShowView(const Block& block) {
    if (const auto* line = std::get_if<ChatTextBlockData>(&block.content)) {
        auto& view = TakeView<TextBlockItem>("Story/Chat/TextBlock");
        view.Init(block.data, *line);
        return view;
    }
    if (const auto* picture = std::get_if<ChatImageBlockData>(&block.content)) {
        auto& view = TakeView<ImageBlockItem>("Story/Chat/ImageBlock");
        view.Init(block.data, *picture);
        return view;
    }
    if (const auto* answers = std::get_if<ChatButtonBlockData>(&block.content)) {
        auto& view = TakeView<ButtonBlockItem>("Story/Chat/ButtonBlock");
        view.Init(block.data, *answers, Bind(&ChatContainerItem::OnAnswer));
        return view;
    }
    // Only a task card is left at this point. Its own button closes the chat, so the skip button
    // goes away.
    _skipButton->SetActive(false);
    auto& view = TakeView<TaskAddBlockItem>("Story/Chat/TaskBlock");
    view.Init(block.data, std::get<TaskCard>(block.content).key, _services->buttonAnimationFactory,
              Bind(&ChatContainerItem::CompleteChat));
    return view;
}

template <class T>
T& ChatContainerItem::TakeView(std::string_view templateName) {
    // An inactive view is free, and Dispose makes it so. With two texts showing, a third needs a
    // new instance; once one of them has faded out and been disposed, the next text takes that
    // view over.
    for (ChatBlockBaseItem* item : _blockItems) {
        if (T* view = dynamic_cast<T*>(item); view && !view->IsActiveSelf()) return *view;
    }
    T& view = Instantiate<T>(templateName, &_scrollRect->Content());
    _blockItems.push_back(&view);
    return view;
}

void ChatContainerItem::UpdateCallers(DialogUnitItemSide speakingSide, bool isFirstBlock) {
    for (AnimatedDialogUnitItem* caller : _animatedDialogUnitItems) {
        if (!caller->IsActiveSelf()) continue;
        const bool isPrimary = caller->Side() == speakingSide;
        caller->SetUnitView(isFirstBlock, isPrimary,
                            isPrimary ? DialogAnimationType::PhoneSpeak : DialogAnimationType::PhoneIdle);
    }
}

// Measured in canvas units from the panel's foot. With the column's foot at 100, a column 500 high
// and three lines, the largest of 500, 680 and 912 is taken, which gives 1012 unless the cap is
// lower.
float ChatContainerItem::GetStackHeight(int lines) const {
    const Node& column = _scrollRect->GetNode();
    const float foot = (column.WorldRect().min.y - GetNode().WorldRect().min.y) / Canvas::ScaleFactor();
    const float highest = kHighestStackShare * Canvas::kHeight - kStackTopMargin;
    return std::min(foot + std::max({column.Size().y, kFramedHeight, kLineHeight * static_cast<float>(lines)}),
                    highest);
}

// Under a roof the first bubbles come to rest below it too, and the stack begins to scroll sooner.
float ChatContainerItem::GetColumnHeight() const {
    if (!_roof) return _columnHeight;
    const Node& column = _scrollRect->GetNode();
    const float roof = column.LocalToWorld().Inverse().Apply(Vec2(0, *_roof)).y;
    // With the column's foot at 0 and the roof at 500, both in the column's own space, the height
    // is 476. The lower bound of 1 keeps the size positive when the roof lies under the foot.
    return std::clamp(roof - kStackTopMargin - column.LocalRect().min.y, 1.f, _columnHeight);
}

// A picture that is fading out no longer counts, although its view stays active until the fade has
// ended.
bool ChatContainerItem::ShowsPicture() const {
    return std::ranges::any_of(_blockItems, [this](const ChatBlockBaseItem* item) {
        return item->IsActiveSelf() && dynamic_cast<const ImageBlockItem*>(item) &&
               std::ranges::count(_leaving, item) == 0;
    });
}

float ChatContainerItem::GetColumnFoot() const {
    return _scrollRect->GetNode().WorldRect().min.y;
}

CommandPtr ChatContainerItem::GetScrollCommand() {
    Node& content = _scrollRect->Content();
    RebuildLayout(content);
    const Node& column = _scrollRect->GetNode();
    const float overflow = content.Size().y - column.Size().y;
    if (overflow <= 0) return nullptr;

    // The stack rises from the column's foot; once it would pass the top of the screen (or go under a call's header),
    // its oldest blocks fade out as the newest comes in, so that no bubble is ever cut by the edge.
    const Node& mask = Require("ChatMask");
    const Node& ceiling = Require<RectMask>("ChatMask").IsEnabled() ? mask : GetNode();
    Rect roof = ceiling.WorldRect();
    // Nor higher than a share of a 9:16 screen, so that those who speak keep the height above it; on a taller phone the
    // height that is left over shows more of the scene.
    roof.max.y = std::min(roof.max.y,
                          GetNode().WorldRect().min.y + kHighestStackShare * Canvas::kHeight * Canvas::ScaleFactor());
    if (_roof) roof.max.y = std::min(roof.max.y, *_roof);
    const float top = column.LocalToWorld().Inverse().Apply(roof).max.y - kStackTopMargin;
    float height = content.Size().y;
    const float spacing = content.Require<ColumnLayout>().Spacing().y;
    // The oldest go first. Views are reused, so the order they were made in is not the order they came in.
    std::vector<ChatBlockBaseItem*> shown;
    for (ChatBlockBaseItem* item : _blockItems) {
        // The block now coming in is left out, so it stays even if it is too tall for the room by
        // itself.
        if (item != _currentBlockItem && item->IsActiveSelf()) shown.push_back(item);
    }
    std::ranges::sort(shown, {}, [](const ChatBlockBaseItem* item) { return item->GetNode().SiblingIndex(); });
    std::vector<ChatBlockBaseItem*> leaving;
    // Here height is what remains of the stack. With the foot at 0, a top of 900, a stack of 1200
    // and an oldest block of 250 with a spacing of 20, 930 remains, which is still too high, so
    // the next block leaves as well.
    for (ChatBlockBaseItem* item : shown) {
        if (column.LocalRect().min.y + height <= top) break;
        leaving.push_back(item);
        height -= item->GetNode().Size().y + spacing;
    }

    std::vector<CommandPtr> steps{
        Tween(Tweens::AnchoredMoveY(content, overflow, kScrollSeconds).SetEase(Ease::InOutSine))};
    if (leaving.empty()) return std::move(steps.front());
    return GetLeavingCommand(leaving, std::move(steps));
}

CommandPtr ChatContainerItem::GetLeavingCommand(const std::vector<ChatBlockBaseItem*>& leaving,
                                                std::vector<CommandPtr> steps) {
    // The fade takes half as long as the scroll, 0.25 against 0.5 seconds, so the old blocks are
    // gone before the stack has risen to its full height.
    for (ChatBlockBaseItem* item : leaving)
        steps.push_back(Tween(Tweens::Fade(item->Require<CanvasGroup>(), 0, kScrollSeconds / 2)));
    _leaving.insert(_leaving.end(), leaving.begin(), leaving.end());
    return Consecutive({
        Parallel(std::move(steps)),
        Action(Bind([this, leaving] {
            // Taken out together with the height they held, so that the others stay where they are.
            Node& content = _scrollRect->Content();
            for (ChatBlockBaseItem* item : leaving) {
                item->Dispose();
                std::erase(_leaving, item);
            }
            // The new size can be read only after the rebuild. Content of 930 in a column of 800
            // gets an offset of 130, and a stack that fits goes back to 0.
            RebuildLayout(content);
            content.SetAnchoredPosition(
                {content.AnchoredPosition().x, std::max(0.f, content.Size().y - _scrollRect->GetNode().Size().y)});
        })),
    });
}

CommandPtr ChatContainerItem::GetGiveWayCommand() {
    if (!_roof) return nullptr;
    std::vector<ChatBlockBaseItem*> shown;
    for (ChatBlockBaseItem* item : _blockItems) {
        if (item->IsActiveSelf()) shown.push_back(item);
    }
    std::ranges::sort(shown, {}, [](const ChatBlockBaseItem* item) { return item->GetNode().SiblingIndex(); });
    // The stack rises from the column's foot, so the oldest stand highest.
    std::vector<ChatBlockBaseItem*> leaving;
    // The bound index + 1 spares the newest block, which stays even if it passes the roof. The
    // first block found under the roof ends the search.
    for (std::size_t index = 0; index + 1 < shown.size(); ++index) {
        if (shown[index]->GetNode().WorldRect().max.y <= *_roof) break;
        leaving.push_back(shown[index]);
    }
    if (leaving.empty()) return nullptr;
    return GetLeavingCommand(leaving, {});
}

void ChatContainerItem::OnAnswer(const std::string& command) {
    // When the handler returns false the chat goes on with its own queue, or with the continue
    // button if that is empty.
    if (!_services->onBlockButtonPressed(command)) GoOn(false);
}

void ChatContainerItem::ShowContinueButton(bool hasDelay) {
    // A task card is closed by its own button.
    if (_isOnCompleteProcess || _continueButton->IsActiveSelf() || dynamic_cast<TaskAddBlockItem*>(_currentBlockItem))
        return;
    _isOnCompleteProcess = true;
    _tapHint->SetActive(false);
    StartFlow(Consecutive({
        hasDelay ? Delay(0.5f) : nullptr,
        Action(Bind([this] {
            _skipButton->SetActive(false);
            _continueButton->SetInteractable(false);
            _continueButton->SetActive(true);
        })),
        Tween(Tweens::Scale(_continueButton->GetNode(), 1, 0.7f).SetEase(Ease::OutBack)),
        Action(Bind([this] {
            _continueButton->SetInteractable(true);
            // Cleared once the button is ready, because CompleteChat ignores a press while the
            // flag is set.
            _isOnCompleteProcess = false;
        })),
    }));
}

void ChatContainerItem::CompleteChat() {
    if (_isOnCompleteProcess) return;
    // The flag stays set through the fade until FinishClosing, so that no tap or second call can
    // start another closing.
    _isOnCompleteProcess = true;
    _skipButton->Dispose();
    _services->sound.PlaySfx(SfxText::DialogClose);
    for (ChatBlockBaseItem* item : _blockItems) {
        if (auto* text = dynamic_cast<TextBlockItem*>(item)) text->HidePortrait();
    }
    for (AnimatedDialogUnitItem* caller : _animatedDialogUnitItems) caller->HideCharacter(false);
    StartFlow(Consecutive({
        AlphaVisibilityUpdaterUtil(Require<CanvasGroup>()).Close(kFadeSeconds, Ease::InOutSine),
        Action(Bind(&ChatContainerItem::FinishClosing)),
    }));
}

void ChatContainerItem::FinishClosing() {
    // The first block shows by itself, so having seen only that one is having read nothing.
    _services->analyticsSendAction(_currentId, _seenBlocksCount == 1 ? 0 : _seenBlocksCount);
    SetActive(false);
    for (ChatBlockBaseItem* item : _blockItems) item->Dispose();
    _leaving.clear();
    _isOnCompleteProcess = false;
    // The exchange empties _nextChat before StartChat runs; a chat with nothing to show comes
    // straight back here and would otherwise be started again without end. This return also keeps
    // the roof and does not invoke _onChatComplete, which waits for the last chat in the row.
    if (const auto next = std::exchange(_nextChat, {})) return StartChat(next->ChatBlockDataArray, next->Id);
    _roof.reset();
    _isRoofFixed = false;
    Node& column = _scrollRect->GetNode();
    column.SetSize({column.Size().x, _columnHeight});
    // Invoked last, so that nothing here can overwrite the state of a chat that a listener starts.
    _onChatComplete.Invoke();
}

}  // namespace Tidewater
