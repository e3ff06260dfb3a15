// A field that takes the keyboard when it is tapped. It writes to its "Text" label, and shows its "Placeholder" node,
// if it has one, while it is empty.
#pragma once

#include "platform/runtime/signal.h"
#include "platform/widgets/control.h"

namespace Platform {

class Label;

class TextInput final : public Control, public IKeyboardHandler {
public:
    Signal<const std::string&> OnValueChanged;
    // When the keyboard leaves it: by Enter, or by a touch elsewhere.
    Signal<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters; 0 is no limit.
    void SetCharacterLimit(int limit) { _limit = limit; }
    bool IsFocused() const { return Input::Selected() == &GetNode(); }
    void Focus();

    void OnPointerDown(const PointerEvent& event) override { Focus(); }
    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;
    void OnDeselect() override;

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    bool Accepts(char byte, const std::string& text) const;
    void Show();

    Label* _label = nullptr;
    Node* _caret = nullptr;
    std::string _text;
    int _limit = 0;
    bool _multiline = false;
    bool _numeric = false;
};

}  // namespace Platform
