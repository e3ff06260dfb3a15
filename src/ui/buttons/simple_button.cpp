/*
 * Finds a button and an optional label once, in Awake, for its callers to use.
 */
#include "ui/buttons/simple_button.h"

#include "platform/runtime/log.h"
#include "platform/text/label.h"
#include "ui/buttons/common_button.h"

namespace Tidewater {

REGISTER_COMPONENT(SimpleButton);

void SimpleButton::Awake() {
    _innerButton = GetNode().GetComponentInChildren<Platform::Button>();
    // A button of another kind will do; a CommonButton is demanded only when none is found.
    if (!_innerButton) _innerButton = &Require<CommonButton>();
    _text = GetNode().GetComponentInChildren<Label>();
}

void SimpleButton::SetText(std::string text) {
    if (!_text) return Log::Warning("Text link not declared!");
    _text->SetText(std::move(text));
}

}  // namespace Tidewater
