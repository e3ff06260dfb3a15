/*
 * Edits a UTF-8 string with typed text and keys, and mirrors it in a label with a blinking caret.
 * OnText and OnKey build a new string and hand it to SetText, which redraws and notifies only if
 * it differs. Focus is held by Input, and OnDeselect raises OnEndEdit.
 */
#include "platform/widgets/text_input.h"

#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"

namespace Platform {
namespace {

constexpr float kCaretWidth = 4;

// UTF-8 continuation bytes look like 10xxxxxx; other bytes start a character. In é, C3 A9, only C3
// counts.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::Load(const Json& properties) {
    Control::Load(properties);
    ReadProperty(properties, "text", _text);
    ReadProperty(properties, "limit", _limit);
    ReadProperty(properties, "multiline", _multiline);
    ReadProperty(properties, "numeric", _numeric);
}

void TextInput::Awake() {
    Control::Awake();
    _label = &Require<Label>("Text");
    // Typed markup must show as plain characters.
    _label->SetRichText(false);
    _caret = &Node::Create("Caret", &_label->GetNode());
    _caret->SetSize({kCaretWidth, _label->FontSize()});
    auto& image = _caret->AddComponent<Image>();
    image.SetSprite("UI/White");
    image.SetMode(ImageMode::Simple);
    image.SetColor(_label->GetColor());
    _caret->SetActive(false);
    Show();
}

void TextInput::OnDisable() {
    if (IsFocused()) Input::Select(nullptr);
}

void TextInput::Update() {
    const bool shown = IsFocused() && std::fmod(Clock::Monotonic(), 1.0) < 0.6;
    _caret->SetActive(shown);
    if (!shown) return;
    const Rect next = _label->CharacterRect(_label->CharacterCount());
    _caret->SetLocalPosition(Vec2(next.min.x + kCaretWidth, next.Center().y));
}

void TextInput::Focus() {
    Input::Select(CanInteract() ? &GetNode() : nullptr);
}

void TextInput::SetText(std::string text) {
    if (text == _text) return;
    // Passes a copy, so listeners get a string that a nested SetText can't change.
    SetTextWithoutNotify(text);
    OnValueChanged.Invoke(text);
}

void TextInput::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    Show();
}

void TextInput::Show() {
    _label->SetText(_text);
    if (Node* placeholder = GetNode().Find("Placeholder")) placeholder->SetActive(_text.empty());
}

bool TextInput::Accepts(char byte, const std::string& text) const {
    if (_numeric) return (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
    // Where char is signed, the bytes of non-ASCII characters are negative and would fail this
    // test without the cast.
    return static_cast<unsigned char>(byte) >= ' ' || (byte == '\n' && _multiline);
}

void TextInput::OnText(std::string_view utf8) {
    if (!CanInteract()) return;
    std::string text = _text;
    auto length = std::ranges::count_if(text, StartsCharacter);
    for (const char byte : utf8) {
        if (!Accepts(byte, text)) continue;
        // Only first bytes count, so the cut falls between characters: with a limit of 5, adding
        // éf to abcd keeps é and stops at f.
        if (StartsCharacter(byte) && _limit > 0 && ++length > _limit) break;
        text += byte;
    }
    SetText(std::move(text));
}

void TextInput::OnKey(Key key) {
    if (key == Key::Enter) return _multiline ? OnText("\n") : Input::Select(nullptr);
    if (!CanInteract() || _text.empty()) return;
    size_t end = _text.size() - 1;
    while (end > 0 && !StartsCharacter(_text[end])) --end;
    // For aé, end moves from 2 back to 1, which leaves a.
    SetText(_text.substr(0, end));
}

void TextInput::OnDeselect() {
    OnEndEdit.Invoke(std::string(_text));
}

}  // namespace Platform
