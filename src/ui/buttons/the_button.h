// A button with one look per state. Its children "Default", "Disabled", "Locked" and "Custom" are the buttons of
// those states; any may be missing, and only the current one is shown.
#pragma once

#include "core/prelude.h"
#include "platform/widgets/button.h"

namespace Platform {
class Label;
}

namespace Tidewater {

class ISoundManager;

class TheButton : public Component {
public:
    NESTED_ENUM(State, Default, Disabled, Locked, Custom, None)

    void Init(State state, ISoundManager& soundManager, Callback onClick);
    State CurrentState() const { return _currentState; }
    // Whether another button is shown now. A state without one is still recorded.
    bool SetState(State state);
    // These two throw for a state without a button.
    Button& GetByType(State state) const;
    Label& CurrentText() const;

protected:
    void Awake() override;

private:
    struct ButtonStateData {
        State state;
        Button* button;
    };

    void OnButtonClick();

    Callback _onClick;
    std::vector<ButtonStateData> _buttons;
    ISoundManager* _soundManager = nullptr;
    State _currentState = State::None;
};

}  // namespace Tidewater
