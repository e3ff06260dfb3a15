// Types a rich text into the label on its node, a character at a time, pausing longer after punctuation.
#pragma once

#include "core/commands/command.h"
#include "core/events/safe_action.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Tidewater {

class TextTyper final : public Component {
public:
    static constexpr float PrintDelaySetting = 0.02f;

    // At the end of the typing, and at a skip.
    SafeAction<> PrintCompleted;
    SafeAction<const std::string&> CharacterPrinted;

    Label& TextComponent() const;
    // With no delay above 0, the default one. Forced, it shows the text at once and raises nothing.
    void TypeText(std::string text, float printDelay = 0, bool isForce = false);
    void Skip();
    // Stops without a word.
    void Cleanup() { _typeTextRoutine.Cancel(); }
    bool IsTyping() const { return _typeTextRoutine.IsPending(); }
    bool IsSkippable() const { return IsTyping(); }

    // In a CharacterPrinted listener: the world position of the bottom right corner of that character.
    Vec2 GetPrintedCharacterPosition() const;
    float GetPrintDelayForCharacter(std::string_view character) const;

private:
    Routine Type();

    std::string _printingText;
    float _defaultPrintDelay = PrintDelaySetting;
    WaitHandle _typeTextRoutine;
    int _printedCharCount = 0;
};

// Completes when the typer has finished, was skipped or is gone. It replaces the listeners of PrintCompleted.
class TextTypeCommand final : public Command {
public:
    TextTypeCommand(TextTyper& textTyper, std::string text, float typeSpeed = 0)
        : _textTyper(textTyper), _text(std::move(text)), _typeSpeed(typeSpeed) {}

private:
    void Started() override;

    Ref<TextTyper> _textTyper;
    std::string _text;
    float _typeSpeed;
};

}  // namespace Tidewater
