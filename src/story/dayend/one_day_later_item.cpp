/*
 * Plays the card as one chain of steps: it fades in empty, shows a caption built of separate
 * letters, holds, sends the letters away, holds again and fades out. Taps come in beside the chain
 * and only set a flag, which each timed step reads as it starts. Building the command resets that
 * flag, so let one command run out before building the next.
 */
#include "story/dayend/one_day_later_item.h"

#include "core/commands/flow.h"
#include "platform/animation/animator.h"
#include "platform/render/canvas.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"

namespace Tidewater {
namespace {

constexpr double kDoubleTapSeconds = 0.4;
constexpr float kSpaceWidth = 24;

std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // In UTF-8 a byte of the form 10xxxxxx belongs to the character before it, so C3 A9 stays
        // one letter. The check for an empty list keeps back() valid if the text begins with such
        // a byte.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

void OneDayLaterItem::Awake() {
    _canvasGroup = &Require<CanvasGroup>();
    _nextDayContainer = &Require("NextDayContainer");
}

CommandPtr OneDayLaterItem::GetCommand() {
    Require<Button>("SkipButton").SetOnClick(Bind(&OneDayLaterItem::OnSkipPressed));
    _skipPressedDateTime = Clock::Now();
    _isSkipped = false;

    return Consecutive({
        Action(Bind([this] {
            _nextDayContainer->SetActive(false);
            SpellCaption();
            _canvasGroup->SetAlpha(0);
            SetActive(true);
        })),
        Lazy(Bind([this] { return Tween(Tweens::Fade(*_canvasGroup, 1, CheckAndGetDuration(1)), 0, "GetCommand"); })),
        Action(Bind([this] { _nextDayContainer->SetActive(true); })),
        GetHoldCommand(),
        Action(Bind(&OneDayLaterItem::ScatterLetters)),
        GetHoldCommand(),
        Lazy(
            Bind([this] { return Tween(Tweens::Fade(*_canvasGroup, 0, CheckAndGetDuration(0.5f)), 0, "GetCommand"); })),
        Action(Bind([this] { SetActive(false); })),
    });
}

// In four steps, so that a skip takes hold halfway.
CommandPtr OneDayLaterItem::GetHoldCommand() {
    // Unskipped, the steps add up to 2 s. After a double tap at 0.7 s the second step still runs
    // on to 1 s, and the last two take 0.005 s each.
    const ConsecutivePtr hold = Consecutive();
    for (int i = 0; i < 4; ++i) hold->AddCommand(Lazy(Bind([this] { return Delay(CheckAndGetDuration(0.5f)); })));
    return hold;
}

void OneDayLaterItem::OnSkipPressed() {
    // Each press is what the next is measured from: presses at 1, 1.6 and 1.9 s skip on the third.
    const DateTime previous = std::exchange(_skipPressedDateTime, Clock::Now());
    if ((_skipPressedDateTime - previous).TotalSeconds() <= kDoubleTapSeconds) _isSkipped = true;
}

void OneDayLaterItem::SpellCaption() {
    _nextDayContainer->DestroyChildren();
    _lettersAnimators.clear();
    for (const std::string& character : SplitCharacters(Translate("OneDayLater/Caption"))) {
        auto& letter = Instantiate<Animator>("MetaScene/Ui/CaptionLetter", _nextDayContainer);
        auto& label = letter.Require<Label>("Label");
        label.SetText(character);
        letter.GetNode().SetSize({character == " " ? kSpaceWidth : label.PreferredSize().x, letter.GetNode().Size().y});
        letter.SetSpeed(Random::Cosmetic().Range(0.7f, 1.3f));
        _lettersAnimators.emplace_back(letter);
    }
}

void OneDayLaterItem::ScatterLetters() {
    for (const Ref<Animator>& letter : _lettersAnimators) {
        // The chain does not wait for these flows. At full length the hold that follows outlasts
        // the longest delay, 0.5 s.
        const float delay = CheckAndGetDuration(Random::Cosmetic().Range(0.1f, 0.5f));
        StartFlow(Delayed(Action(letter->Bind([letter] { letter->SetTrigger("Hide"); })), delay));
    }
}

REGISTER_COMPONENT(OneDayLaterItem);

}  // namespace Tidewater
