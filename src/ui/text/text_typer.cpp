/*
 * Runs the typing as a routine. TypeText stores the text and starts Type, which at each step asks
 * TypedTextGenerator for the text with one more character visible, gives it to the label and
 * waits. TypeText and Skip both cancel the running routine first, so two never write to the label
 * in turn. TextTypeCommand ties a command to this by completing on PrintCompleted.
 */
#include "ui/text/text_typer.h"

#include "platform/runtime/clock.h"
#include "platform/text/label.h"
#include "ui/text/typed_text_generator.h"

namespace Tidewater {
namespace {

constexpr std::string_view kPunctuation = ".,!?";
// A factor on the normal delay: at 0.02 s a full stop waits 0.16 s.
constexpr float kPunctuationPause = 8;

}  // namespace

REGISTER_COMPONENT(TextTyper);

Label& TextTyper::TextComponent() const {
    return Require<Label>();
}

void TextTyper::TypeText(std::string text, float printDelay, bool isForce) {
    Cleanup();
    _printingText = std::move(text);
    if (isForce) return TextComponent().SetText(TypedTextGenerator::RemoveCustomTags(_printingText));
    _defaultPrintDelay = printDelay > 0 ? printDelay : PrintDelaySetting;
    _typeTextRoutine = StartRoutine(*this, Type());
}

Routine TextTyper::Type() {
    _printedCharCount = 0;
    // Each pause runs from when the last was due. From when it ended, 0.02 s would take two whole frames.
    double due = Time::Now();
    for (bool isComplete = false; !isComplete;) {
        const auto typed = TypedTextGenerator::GetTypedTextAt(_printingText, _printedCharCount);
        TextComponent().SetText(typed.TextToPrint);
        CharacterPrinted.Invoke(typed.LastPrintedChar);
        // Raised only after CharacterPrinted, so that in a listener the count is still the index
        // of the character just shown, as GetPrintedCharacterPosition needs.
        ++_printedCharCount;
        isComplete = typed.IsComplete;
        // A delay tag replaces the punctuation pause as well.
        due += typed.Delay > 0 ? typed.Delay : GetPrintDelayForCharacter(typed.LastPrintedChar);
        co_await WaitSeconds{due - Time::Now()};
    }
    // Cleared before the event, so that a listener sees IsTyping as false and can start a new text
    // without its handle being overwritten here.
    _typeTextRoutine = {};
    PrintCompleted.Invoke();
}

void TextTyper::Skip() {
    Cleanup();
    TextComponent().SetText(TypedTextGenerator::GetCompletedText(_printingText).TextToPrint);
    PrintCompleted.Invoke();
}

Vec2 TextTyper::GetPrintedCharacterPosition() const {
    const Label& label = TextComponent();
    // Clamped, as the count passes the last index when typing ends, and an empty label would give
    // -1.
    const Rect character = label.CharacterRect(std::max(0, std::min(_printedCharCount, label.CharacterCount() - 1)));
    return GetNode().TransformPoint({character.max.x, character.min.y});
}

float TextTyper::GetPrintDelayForCharacter(std::string_view character) const {
    // An empty string is found at 0 in any text, so the size test has to rule it out.
    const bool isPunctuation = character.size() == 1 && kPunctuation.find(character) != kPunctuation.npos;
    return _defaultPrintDelay * (isPunctuation ? kPunctuationPause : 1);
}

void TextTypeCommand::Started() {
    if (!_textTyper) return Complete();
    CompleteWhenGone(*_textTyper);
    _textTyper->PrintCompleted.Clear();
    _textTyper->PrintCompleted.Subscribe(Bind([this] { CompleteIfRunning(); }));
    _textTyper->TypeText(_text, _typeSpeed);
}

}  // namespace Tidewater
