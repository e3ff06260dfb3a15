/*
 * Builds the commands that write in the book, show thoughts in a bubble and wait for a tap. The
 * book and the bubble are given the same tap button in Init, so Init must run before their
 * commands are built. That button holds a single callback, which allows one wait at a time, and
 * either Init resets it. The text is typed by TextTyper, whose printed characters lead the pen.
 * The back button is hidden while a thought is typed and shown for the wait.
 */
#include "story/dayend/diary_views.h"

#include "core/commands/flow.h"
#include "core/logger.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "story/actions/storyline_hud.h"
#include "story/chat/chat_visual_data.h"
#include "ui/sound/sound.h"
#include "ui/text/text_typer.h"

namespace Tidewater {
namespace {

constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseFaintestAlpha = 0.8f;
constexpr float kSecondsPerCharacter = 0.075f;
// Just under the 0.075 seconds of a character, so the pen reaches one letter before it sets off
// for the next.
constexpr float kPenStepSeconds = 0.07f;
constexpr float kPenRestSeconds = 0.8f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

std::string DiaryText(const std::string& key) {
    return Translate("Diary/" + key);
}

void ShowAtOnce(TextTyper& typer, std::string text) {
    typer.TypeText(std::move(text), 0, true);
}

}  // namespace

REGISTER_COMPONENT(TapToContinueButton);
REGISTER_COMPONENT(DiaryItem);
REGISTER_COMPONENT(DiaryThoughtItem);

CommandPtr TapToContinueButton::GetTapToContinueAwaiterCommand() {
    return WaitFor(*this, Bind(&TapToContinueButton::Await));
}

void TapToContinueButton::Await(Callback done) {
    _onWaitEnded = std::move(done);
    Button& button = Require<Button>("DiaryEndButton");
    button.SetActive(true);
    // Taps count only after 0.8 seconds, so one that was meant to hurry the typing does not end
    // the wait as well.
    button.SetInteractable(false);
    button.SetOnClick(Bind(&TapToContinueButton::ResetButtonView));
    // It comes into full view as taps begin to count, and then breathes, never so faint that it looks switched off.
    _animationSequence = Tweens::Fade(Require<Label>("TapToContinueText"), 1, kPulseSeconds).OnComplete(Bind([this] {
        _animationSequence = Tweens::Fade(Require<Label>("TapToContinueText"), kPulseFaintestAlpha, kPulseSeconds)
                                 .SetLoops(kEndlessLoops, LoopType::Yoyo);
    }));
    _unlock =
        StartFlow(Delay(kPulseSeconds), Bind([this] { Require<Button>("DiaryEndButton").SetInteractable(true); }));
}

void TapToContinueButton::ResetButtonView() {
    _animationSequence.Kill();
    // Left running, the delay could unlock the button in the next wait before that wait's own 0.8
    // seconds are over.
    if (_unlock) std::exchange(_unlock, nullptr)->CancelCommand();
    Require<Label>("TapToContinueText").SetAlpha(0);
    Require("DiaryEndButton").SetActive(false);
    // Emptied before the call, because what goes on from here may start the next wait and store a
    // new callback, which clearing afterwards would lose. It comes last so that the next wait
    // finds the button already reset.
    std::exchange(_onWaitEnded, {})();
}

void DiaryItem::Awake() {
    _firstPage = &Require<TextTyper>("FirstPage");
    _secondPage = &Require<TextTyper>("SecondPage");
    _pen = &Require("Pen");
}

void DiaryItem::Init(ISoundManager& soundManager, TapToContinueButton& tapToContinueButton, Node* backButton) {
    _soundManager = &soundManager;
    _tapToContinueButton = &tapToContinueButton;
    _backButton = backButton;
    for (TextTyper* page : {_firstPage, _secondPage}) {
        // Init runs again on the same pages; without clearing, one character would move the pen
        // twice.
        page->CharacterPrinted.Clear();
        page->CharacterPrinted.Subscribe(Bind([this](const std::string&) { OnCharacterPrinted(); }));
    }
    tapToContinueButton.ResetButtonView();
    auto& skipButton = Require<StorylineSkipButton>("DiarySkipButton");
    skipButton.Init();
    skipButton.SetSkipAction(Bind(&DiaryItem::SkipDiaryText));
    skipButton.SetActive(false);
}

void DiaryItem::Dispose() {
    for (TextTyper* page : {_firstPage, _secondPage}) {
        page->CharacterPrinted.Clear();
        ShowAtOnce(*page, "");
    }
    _backButton = nullptr;
    Require<StorylineSkipButton>("DiarySkipButton").Dispose();
}

// The first key goes on the first page and the last key on the second, so of three keys the middle
// one is not shown. Without keys the command does nothing and waits for no tap.
CommandPtr DiaryItem::GetTextWriteCommand(const std::vector<std::string>& textKeys, bool isReverse) {
    if (textKeys.empty()) return Action();
    const bool hasSecondPage = textKeys.size() > 1;
    const ConsecutivePtr steps = Consecutive();
    if (isReverse) {
        // The text is on the pages as soon as the command is built, and the pen is put to rest
        // when it runs.
        ShowAtOnce(*_firstPage, DiaryText(textKeys.front()));
        if (hasSecondPage) ShowAtOnce(*_secondPage, DiaryText(textKeys.back()));
        steps->AddCommand(Action(Bind([this] {
            _pen->SetLocalRotation(PenFinalRotation);
            _pen->SetLocalPosition(PenFinalPosition);
        })));
    } else {
        _pen->SetLocalRotation(0);
        steps->AddCommand({
            Action(Bind([this] {
                Require("DiarySkipButton").SetActive(true);
                _soundManager->PlaySfx(SfxText::PenWriting, 1, true);
            })),
            GetDiaryTextTyperCommand(*_firstPage, textKeys.front()),
            hasSecondPage ? GetDiaryTextTyperCommand(*_secondPage, textKeys.back()) : nullptr,
            Action(Bind([this] {
                _soundManager->StopSfx(SfxText::PenWriting);
                Require("DiarySkipButton").SetActive(false);
            })),
            Lazy(Bind(&DiaryItem::GetPenRestCommand)),
        });
    }
    steps->AddCommand({
        Action(Bind([this] {
            if (_backButton) _backButton->SetActive(true);
        })),
        _tapToContinueButton->GetTapToContinueAwaiterCommand(),
    });
    return steps;
}

CommandPtr DiaryItem::GetDiaryTextTyperCommand(TextTyper& page, const std::string& textKey) {
    // The page is set as a step and not while building: both pages' commands are built before the
    // first one runs, and the pen would otherwise follow the second page from the start.
    return Consecutive({
        Action(Bind([this, page = &page] { _currentTextTyper = page; })),
        std::make_shared<TextTypeCommand>(page, DiaryText(textKey), kSecondsPerCharacter),
    });
}

CommandPtr DiaryItem::GetPenRestCommand() {
    // This ends the pen's last step to a letter, so that two moves do not pull at it. For that it
    // must be called after the typing, which is why it is built lazily.
    _penMove.Kill();
    return Parallel({Tween(Tweens::LocalMove(*_pen, PenFinalPosition, kPenRestSeconds)),
                     Tween(Tweens::Rotate(*_pen, PenFinalRotation, kPenRestSeconds))});
}

void DiaryItem::OnCharacterPrinted() {
    _penMove.Kill();
    _penMove = Tweens::Move(*_pen, _currentTextTyper->GetPrintedCharacterPosition(), kPenStepSeconds);
}

// Finishing the first page starts the second, inside the call.
void DiaryItem::SkipDiaryText() {
    // In this order one call finishes both pages. A page that is not typing is left alone, so
    // Abort can call this when nothing is being written.
    for (TextTyper* page : {_firstPage, _secondPage}) {
        if (page->IsTyping()) page->Skip();
    }
}

void DiaryThoughtItem::Awake() {
    _portrait = &Require("Portrait");
    _bubble = &Require("Bubble");
    _speakText = &Require<TextTyper>("ThoughtText");
}

void DiaryThoughtItem::Init(TapToContinueButton& tapToContinueButton) {
    _tapToContinueButton = &tapToContinueButton;
    ShowAtOnce(*_speakText, "");
    _portrait->SetLocalScale(0);
    _bubble->SetLocalScale(0);
    Require("ThoughtSkipButton").SetActive(false);
    tapToContinueButton.ResetButtonView();
}

CommandPtr DiaryThoughtItem::GetBubbleShowCommand(const DiaryThoughtData& data, Node* backButton) {
    // Taken while the command is built, and used by the commands that change and hide the bubble
    // too, so build this one before those run. Null leaves the button alone.
    _backButton = backButton;
    return Consecutive({
        Action(Bind([this, name = data.Name] {
            ChangeBackButtonVisibility(false);
            SetupCharacterSkeleton(name);
        })),
        Tween(Tweens::Scale(*_portrait, 1, kGrowSeconds)),
        Action(Bind([this, emotion = data.Emotion] {
            Require("Character").SetActive(true);
            SetCharacterAnimation(emotion, true);
            Button& skip = Require<Button>("ThoughtSkipButton");
            skip.SetActive(true);
            skip.SetOnClick(Bind([this] {
                if (_speakText->IsTyping()) _speakText->Skip();
            }));
        })),
        Parallel({Tween(Tweens::Scale(*_bubble, 1, kGrowSeconds)), GetTypeCommand(data)}),
        GetAwaitCommand(),
    });
}

// The portrait stays as it is. The bubble shrinks to 0.7 in 0.3 seconds and springs back while the
// new text is typed; the skip button is still there from the show command.
CommandPtr DiaryThoughtItem::GetBubbleTextChangeCommand(const DiaryThoughtData& data) {
    return Consecutive({
        Action(Bind([this] { ChangeBackButtonVisibility(false); })),
        Tween(Tweens::Scale(*_bubble, 0.7f, kShrinkSeconds)),
        Action(Bind([this, emotion = data.Emotion] { SetCharacterAnimation(emotion, false); })),
        Parallel({GetTypeCommand(data), Tween(Tweens::Scale(*_bubble, 1, kGrowSeconds).SetEase(Ease::OutBack))}),
        GetAwaitCommand(),
    });
}

// The portrait goes first and then the bubble, 0.6 seconds in all. The text is blanked once the
// bubble has shrunk to nothing, so it is not seen to vanish.
CommandPtr DiaryThoughtItem::GetBubbleHideCommand() {
    return Consecutive({
        Action(Bind([this] {
            Require("ThoughtSkipButton").SetActive(false);
            ChangeBackButtonVisibility(false);
        })),
        Tween(Tweens::Scale(*_portrait, 0, kShrinkSeconds)),
        Tween(Tweens::Scale(*_bubble, 0, kShrinkSeconds)),
        Action(Bind([this] { ShowAtOnce(*_speakText, ""); })),
    });
}

CommandPtr DiaryThoughtItem::GetTypeCommand(const DiaryThoughtData& data) {
    return std::make_shared<TextTypeCommand>(*_speakText, DiaryText(data.TextKey));
}

CommandPtr DiaryThoughtItem::GetAwaitCommand() {
    return Consecutive({Action(Bind([this] { ChangeBackButtonVisibility(true); })),
                        _tapToContinueButton->GetTapToContinueAwaiterCommand()});
}

void DiaryThoughtItem::SetupCharacterSkeleton(CharactersName characterName) {
    const ChatVisualData* look = CharactersBlockVisualDataUtil::FindChatVisualData(characterName);
    Figure& character = Require<Figure>("Character");
    // A name without visual data leaves an empty figure, keeps the frame that was there before,
    // and is logged.
    character.SetFigure(look ? look->DialogPuppetAsset : "");
    // Hidden until the portrait has grown; GetBubbleShowCommand then turns the figure on and
    // starts its animation.
    character.SetActive(false);
    if (!look)
        return ConsoleOutDebugLogUtil("DiaryThoughtItem").LogError("No visual data for " + EnumName(characterName));
    Require<Image>("PortraitFrame").SetSprite(look->FrameImage);
}

void DiaryThoughtItem::SetCharacterAnimation(const std::string& emotionKey, bool withStart) {
    Figure& character = Require<Figure>("Character");
    if (!withStart) return character.Play(emotionKey + "_Idle", true);
    // An emotion "Sad" plays Sad_Start and has Sad_Idle queued behind it. A change between
    // thoughts skips the start and goes to Sad_Idle at once.
    character.Play(emotionKey + "_Start");
    character.Queue(emotionKey + "_Idle", true);
}

void DiaryThoughtItem::ChangeBackButtonVisibility(bool state) {
    if (_backButton) _backButton->SetActive(state);
}

}  // namespace Tidewater
