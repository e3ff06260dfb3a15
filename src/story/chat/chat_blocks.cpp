/*
 * Fills, animates and clears the reusable views of a chat's column. A derived Init sets its
 * content and then calls the base Init, which stores the block's data, undoes what an earlier
 * appearance left on the container and activates the view at zero alpha. The appearing command
 * reads that stored data to choose between fade, scale and slide, so it has to be asked for after
 * Init. Text and answer blocks also set their own height to fit what they hold. Accepting a task
 * sends a pooled item flying to a fixed target.
 */
#include "story/chat/chat_blocks.h"

#include "core/commands/flow.h"
#include "platform/animation/figure.h"
#include "platform/render/canvas.h"
#include "platform/render/image.h"
#include "platform/runtime/screen.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "story/characters/character_emojis.h"
#include "story/characters/character_skeleton_animation_util.h"
#include "story/characters/characters_name_util.h"
#include "story/chat/chat_visual_data.h"

namespace Tidewater {
namespace {

constexpr float kAppearSeconds = 0.2f;
constexpr float kFlightSeconds = 1.2f;

}  // namespace

REGISTER_COMPONENT(TextBlockItem);
REGISTER_COMPONENT(ImageBlockItem);
REGISTER_COMPONENT(ButtonBlockItem);
REGISTER_COMPONENT(TaskAddBlockItem);
REGISTER_COMPONENT(ChatButtonAnimationItem);
REGISTER_COMPONENT(ChatButtonAnimationFactory);

void ChatBlockBaseItem::Init(const ChatBlockData& blockData) {
    _blockData = blockData;
    Node& container = Require("BlockContainer");
    // Appearing by scale or by slide changes this container, and a reused view may have been left
    // half way, so both values are put back.
    container.SetLocalScale(1);
    container.SetAnchoredPosition(Vec2(0));
    Require<CanvasGroup>().SetAlpha(0);
    SetActive(true);
}

CommandPtr ChatBlockBaseItem::GetAppearingAnimationCommand() {
    return Tween(GetAppearingTween());
}

TweenHandle ChatBlockBaseItem::GetAppearingTween() const {
    CanvasGroup& group = Require<CanvasGroup>();
    // Only the fade leaves the alpha at 0 for its tween. The other two make the view opaque at
    // once and hide it by scale or position.
    if (_blockData.AppearType == BlockAppearType::Alpha) return Tweens::Fade(group, 1, kAppearSeconds);
    group.SetAlpha(1);
    Node& container = Require("BlockContainer");
    if (_blockData.AppearType == BlockAppearType::Scale) {
        container.SetLocalScale(0);
        return Tweens::Scale(container, 1, kAppearSeconds);
    }
    // A text block on the left is mirrored by a scale of -1, so on a screen 1080 wide its start at
    // +1080 lies off to the left as the player sees it.
    container.SetAnchoredPosition(
        Vec2(_blockData.Side == DialogUnitItemSide::Left ? Screen::Width() : -Screen::Width(), 0));
    return Tweens::AnchoredMove(container, Vec2(0), kAppearSeconds);
}

void TextBlockItem::Awake() {
    _portrait = &Require<Figure>("Portrait");
    _bubble = &Require("Speak");
    // Taken before a line has stretched the block. FitHeight uses it as the lower bound, so a
    // reused view can shrink back after a long text.
    _minHeight = GetBlockHeight();
}

void TextBlockItem::Init(const ChatBlockData& blockData, const ChatTextBlockData& line) {
    for (const TextBlockType type : EnumValues<TextBlockType>())
        Require(EnumName(type)).SetActive(type == line.TextBlockType);
    _bubble = &Require(EnumName(line.TextBlockType));
    _bubble->Require<Label>("Line").SetText(Translations::Raw("Chat/" + line.LocalizationKey) + " ");
    _emotionKey = line.EmotionKey;

    // A speaker without visual data still gets the line, without portrait and name plate;
    // _hasPortrait then keeps the appearing command from animating a figure that was not set up.
    const ChatVisualData* look = CharactersBlockVisualDataUtil::FindChatVisualData(blockData.CharacterName);
    _hasPortrait = look != nullptr;
    Require("Speaker").SetActive(_hasPortrait);
    _bubble->Require("NamePlate").SetActive(_hasPortrait);
    if (look) {
        _portrait->SetFigure(look->DialogPuppetAsset);
        CharacterSkeletonAnimationUtil::SetupCharacterSkeleton(*_portrait, line.SkinKey);
        Require<Image>("PortraitFrame").SetSprite(look->FrameImage);
        _bubble->Require<Image>("NamePlate").SetColor(look->MainColor);
        _bubble->Require<Label>("Name").SetText(CharactersNameUtil::GetLocalizedName(blockData.CharacterName));
    } else {
        ConsoleOutDebugLogUtil("TextBlockItem").LogError("No visual data for " + EnumName(blockData.CharacterName));
    }

    // Flipping the text and the emoji once more cancels the flip of the whole block: -1 times -1
    // is 1, so letters stay readable. On the right, the 1 clears a flip left from the last use.
    const Vec2 mirror(blockData.Side == DialogUnitItemSide::Left ? -1 : 1, 1);
    for (Node* node : {&GetNode(), &_bubble->Require("Line"), &_bubble->Require("Name"), &Require("Emoji")}) {
        node->SetLocalScale(mirror);
    }
    ChatBlockBaseItem::Init(blockData);
    FitHeight();
}

// The bubble takes the height of its text, and the block grows with a tall one.
void TextBlockItem::FitHeight() {
    constexpr float kRoomAroundBubble = 76;
    // The layout has to run before the bubble's height is read. A bubble of 300 makes the block
    // 376 high, unless _minHeight is more.
    RebuildLayout(*GetNode().Parent());
    GetNode().SetSize({GetNode().Size().x, std::max(_minHeight, _bubble->Size().y + kRoomAroundBubble)});
}

CommandPtr TextBlockItem::GetAppearingAnimationCommand() {
    return Consecutive({
        ChatBlockBaseItem::GetAppearingAnimationCommand(),
        Action(Bind([this] {
            if (_hasPortrait)
                CharacterSkeletonAnimationUtil::SetCharacterAnimation(*_portrait, _emotionKey, true, true);
        })),
    });
}

// Speech or thought, on the top corner of the portrait's frame, over the speaker's head, and drawn over it.
void TextBlockItem::SetEmoji(CharacterEmojiType emoji) {
    Node& container = Require("Emoji");
    container.DestroyChildren();
    if (emoji == CharacterEmojiType::None || !IsEnumMember(emoji)) return;
    Instantiate(CharacterEmojisContainer::GetAnimatedEmoji(emoji), &container).SetActive(true);
}

void TextBlockItem::HidePortrait() {
    CharacterSkeletonAnimationUtil::SetCharacterDisappearAnimation(*_portrait);
}

void TextBlockItem::Dispose() {
    SetEmoji(CharacterEmojiType::None);
    ChatBlockBaseItem::Dispose();
}

void ImageBlockItem::Init(const ChatBlockData& blockData, const ChatImageBlockData& picture) {
    Image& image = Require<Image>("MainImage");
    image.SetSprite(Sprite::Find("Story/Chat/" + picture.ImageName));
    image.SetNativeSize();
    ChatBlockBaseItem::Init(blockData);
}

void ButtonBlockItem::Init(const ChatBlockData& blockData, const ChatButtonBlockData& answers,
                           Fn<void(const std::string&)> onButtonPressed) {
    // All answers are hidden first and new ones are made only when short: after a block with three
    // answers, one with two reuses the first two and leaves the third hidden.
    for (Node* item : _chatButtonItems) item->SetActive(false);
    for (size_t i = 0; i < answers.ButtonsData.size(); ++i) {
        if (i == _chatButtonItems.size())
            _chatButtonItems.push_back(&Instantiate("Story/Chat/Answer", &Require("BlockContainer")));
        Node* item = _chatButtonItems[i];
        const ChatButtonData& answer = answers.ButtonsData[i];
        item->SetActive(true);
        item->Require<CanvasGroup>().SetAlpha(1);
        item->Require<Image>("Fill").SetColor(ColorHandler(answer.Color).Color);
        item->Require<Label>("Label").SetKey("Chat/" + answer.LocalizationKey);
        Button& button = item->Require<Button>();
        button.SetInteractable(true);
        // The command is captured by value, because the answers belong to the caller and may be
        // gone by the time of the press.
        button.SetOnClick(Bind([this, item, onButtonPressed, command = answer.RemoteCommandData] {
            // The buttons are shut before the handler runs, so that a second press cannot answer
            // again.
            DisableButtons(*item);
            onButtonPressed(command);
        }));
    }
    ChatBlockBaseItem::Init(blockData);
    GetNode().SetSize({GetNode().Size().x, Require<ColumnLayout>("BlockContainer").PreferredLength(1)});
}

// What was answered stays in the column as Maya's word; the answers not taken leave it, with the height they held, so
// that no disabled button is left standing over the scene.
void ButtonBlockItem::DisableButtons(const Node& chosen) {
    for (Node* item : _chatButtonItems) {
        item->Require<Button>().SetInteractable(false);
        if (item != &chosen) item->SetActive(false);
    }
    GetNode().SetSize({GetNode().Size().x, Require<ColumnLayout>("BlockContainer").PreferredLength(1)});
    if (Node* column = GetNode().Parent()) RebuildLayout(*column);
}

CommandPtr ChatButtonAnimationItem::GetAnimation(Vec2 target, float duration) {
    constexpr float kRise = 600;
    Node& node = GetNode();
    node.SetLocalScale(1);
    node.SetLocalRotation(0);
    // The vertical moves overlap to round off the top of the arc. With a duration of 1.2 the rise
    // lasts from 0 to 0.6, the fall and the shrinking from 0.54 to 1.14, and the sideways move the
    // full 1.2.
    return Tween(Sequence(*this)
                     .Insert(0, Tweens::MoveX(node, target.x, duration))
                     .Insert(0, Tweens::MoveY(node, target.y + kRise, duration / 2))
                     .Insert(0.45f * duration, Tweens::MoveY(node, target.y, duration / 2))
                     .Insert(0.45f * duration, Tweens::Scale(node, 0, duration / 2)));
}

CommandPtr ChatButtonAnimationFactory::StartAnimation(const Node& button) {
    // Held as a Ref, since the item may be destroyed during the flight and must not be returned to
    // the pool then.
    const Ref<ChatButtonAnimationItem> item = Get();
    SetScreenPosition(item->GetNode(), ScreenPosition(button));
    return Consecutive({
        item->GetAnimation(_targetPosition, kFlightSeconds),
        Action(Bind([this, item] {
            if (item) ReturnObject(*item);
        })),
    });
}

void TaskAddBlockItem::Init(const ChatBlockData& blockData, const std::string& taskKey,
                            ChatButtonAnimationFactory& factory, Callback completeChatAction) {
    Require<Label>("TaskName").SetKey("ToDoList/" + taskKey);
    Button* button = &Require<Button>("DoItButton");
    button->SetActive(true);
    // The factory may be gone when the button is pressed, so it is tested then; the chat is
    // completed either way.
    button->SetOnClick(Bind([button, factory = Ref(factory), completeChatAction] {
        completeChatAction();
        if (factory) StartFlow(factory->StartAnimation(button->GetNode()));
        // Hidden only now, after StartAnimation has read the button's place on the screen.
        button->SetActive(false);
    }));
    ChatBlockBaseItem::Init(blockData);
}

}  // namespace Tidewater
