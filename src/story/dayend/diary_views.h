// The views inside the diary popup: the prompt that waits for a tap, the book, and the thoughts over it.
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "story/actions/payloads.h"

namespace Tidewater {

class ISoundManager;
class TextTyper;

// It binds "DiaryEndButton" and the pulsing "TapToContinueText".
class TapToContinueButton final : public Component {
public:
    // Taps count only after 0.8 s.
    CommandPtr GetTapToContinueAwaiterCommand();
    // Also ends a wait that is under way.
    void ResetButtonView();

private:
    void Await(Callback done);

    TweenHandle _animationSequence;
    CommandPtr _unlock;
    Callback _onWaitEnded;
};

// Two pages and the pen that writes them. Template "Story/Diary/Book".
class DiaryItem final : public Component {
public:
    static constexpr Vec2 PenFinalPosition{-250, 500};
    static constexpr float PenFinalRotation = -40;

    // With a back button, it shows that while it waits for the tap.
    void Init(ISoundManager& soundManager, TapToContinueButton& tapToContinueButton, Node* backButton);
    // Leaves the pages blank.
    void Dispose();

    // The first key goes on the first page and the last on the second. Reversed, they are there already.
    CommandPtr GetTextWriteCommand(const std::vector<std::string>& textKeys, bool isReverse);
    void SkipDiaryText();

private:
    void Awake() override;
    CommandPtr GetDiaryTextTyperCommand(TextTyper& page, const std::string& textKey);
    CommandPtr GetPenRestCommand();
    void OnCharacterPrinted();

    TextTyper* _firstPage = nullptr;
    TextTyper* _secondPage = nullptr;
    TextTyper* _currentTextTyper = nullptr;
    Node* _pen = nullptr;
    Node* _backButton = nullptr;
    ISoundManager* _soundManager = nullptr;
    TapToContinueButton* _tapToContinueButton = nullptr;
    TweenHandle _penMove;
};

// A portrait and its bubble. Showing a thought or changing it ends with the wait for a tap. Template
// "Story/Diary/Thought".
class DiaryThoughtItem final : public Component {
public:
    void Init(TapToContinueButton& tapToContinueButton);

    CommandPtr GetBubbleShowCommand(const DiaryThoughtData& data, Node* backButton);
    CommandPtr GetBubbleTextChangeCommand(const DiaryThoughtData& data);
    CommandPtr GetBubbleHideCommand();

private:
    void Awake() override;
    void SetupCharacterSkeleton(CharactersName characterName);
    void SetCharacterAnimation(const std::string& emotionKey, bool withStart);
    void ChangeBackButtonVisibility(bool state);
    CommandPtr GetTypeCommand(const DiaryThoughtData& data);
    CommandPtr GetAwaitCommand();

    Node* _portrait = nullptr;
    Node* _bubble = nullptr;
    TextTyper* _speakText = nullptr;
    TapToContinueButton* _tapToContinueButton = nullptr;
    Node* _backButton = nullptr;
};

}  // namespace Tidewater
