/*
 * Collects the buttons among its children by name, shows the one for the current state and routes
 * its click, with a sound, to one callback. Awake has to run before Init, since SetState finds
 * nothing in an empty list.
 */
#include "ui/buttons/the_button.h"

#include <stdexcept>

#include "platform/text/label.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(TheButton);

void TheButton::Awake() {
    for (const Node* child : GetNode().Children()) {
        // Children whose names are no state are skipped; one named after a state needs a Button.
        if (const auto state = ParseEnum<State>(child->Name())) _buttons.push_back({*state, &child->Require<Button>()});
    }
}

void TheButton::Init(State state, ISoundManager& soundManager, Callback onClick) {
    _soundManager = &soundManager;
    SetState(state);
    // Read at click time, so a second Init in the same state still replaces the action.
    _onClick = std::move(onClick);
}

bool TheButton::SetState(State state) {
    if (std::exchange(_currentState, state) == state) return false;
    // With only a Default child, going from Default to Locked records Locked and returns false
    // while Default stays shown; CurrentText then throws.
    const auto entry = std::ranges::find(_buttons, state, &ButtonStateData::state);
    if (entry == _buttons.end()) return false;
    for (const ButtonStateData& other : _buttons) {
        other.button->SetActive(false);
        // A tutorial may be waiting for the very click that changes the state.
        other.button->OnClick.UnsubscribeAll(*this);
    }
    entry->button->SetActive(true);
    entry->button->SetOnClick(Bind(&TheButton::OnButtonClick));
    return true;
}

Button& TheButton::GetByType(State state) const {
    const auto entry = std::ranges::find(_buttons, state, &ButtonStateData::state);
    if (entry == _buttons.end()) throw std::out_of_range(GetNode().Path() + " has no button " + EnumName(state));
    return *entry->button;
}

Label& TheButton::CurrentText() const {
    const Node& button = GetByType(_currentState).GetNode();
    auto* label = button.GetComponentInChildren<Label>();
    if (!label) throw std::runtime_error(button.Path() + " has no text");
    return *label;
}

void TheButton::OnButtonClick() {
    if (_soundManager) _soundManager->PlaySfx(SfxText::ButtonClick);
    _onClick();
}

}  // namespace Tidewater
