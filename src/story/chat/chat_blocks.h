// The views of a chat's column, from the templates in Story/Chat/: a line with its speaker's portrait, a picture, a row
// of answers and the card of a new task. They are reused from chat to chat.
#pragma once

#include "core/commands/command.h"
#include "core/object_pool.h"
#include "platform/tween/tween.h"
#include "story/chat/chat_data.h"

namespace Platform {
class Figure;
}

namespace Tidewater {

class ChatBlockBaseItem : public Component {
public:
    virtual BlockType GetBlockType() const = 0;
    virtual void Dispose() { SetActive(false); }
    virtual CommandPtr GetAppearingAnimationCommand();
    float GetBlockHeight() const { return GetNode().Size().y; }
    const ChatBlockData& BlockData() const { return _blockData; }

protected:
    // It takes its place in the column, unseen until it appears.
    void Init(const ChatBlockData& blockData);

private:
    TweenHandle GetAppearingTween() const;

    ChatBlockData _blockData;
};

// Laid out for the right side, and mirrored for the left.
class TextBlockItem final : public ChatBlockBaseItem {
public:
    void Init(const ChatBlockData& blockData, const ChatTextBlockData& line);
    BlockType GetBlockType() const override { return BlockType::Text; }
    void Dispose() override;
    CommandPtr GetAppearingAnimationCommand() override;
    void SetEmoji(CharacterEmojiType emoji);
    void HidePortrait();

private:
    void Awake() override;
    void FitHeight();

    Figure* _portrait = nullptr;
    Node* _bubble = nullptr;
    float _minHeight = 0;
    std::string _emotionKey;
    bool _hasPortrait = false;
};

class ImageBlockItem final : public ChatBlockBaseItem {
public:
    void Init(const ChatBlockData& blockData, const ChatImageBlockData& picture);
    BlockType GetBlockType() const override { return BlockType::Image; }
};

class ButtonBlockItem final : public ChatBlockBaseItem {
public:
    // The handler is given the answer's command. Only one answer can be given.
    void Init(const ChatBlockData& blockData, const ChatButtonBlockData& answers,
              Fn<void(const std::string&)> onButtonPressed);
    BlockType GetBlockType() const override { return BlockType::Button; }

private:
    void DisableButtons(const Node& chosen);

    std::vector<Node*> _chatButtonItems;
};

class ChatButtonAnimationItem final : public Component {
public:
    // An arc to a point of the screen.
    CommandPtr GetAnimation(Vec2 target, float duration);
};

// Flies an accepted task to the HUD's play button.
class ChatButtonAnimationFactory final : public ObjectPool<ChatButtonAnimationItem> {
public:
    // On the screen.
    void Init(Vec2 targetPosition) { _targetPosition = targetPosition; }
    CommandPtr StartAnimation(const Node& button);

private:
    Vec2 _targetPosition{0};
};

class TaskAddBlockItem final : public ChatBlockBaseItem {
public:
    void Init(const ChatBlockData& blockData, const std::string& taskKey, ChatButtonAnimationFactory& factory,
              Callback completeChatAction);
    BlockType GetBlockType() const override { return BlockType::AddTask; }
};

}  // namespace Tidewater
