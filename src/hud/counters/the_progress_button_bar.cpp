/*
 * Writes the current and maximum amounts into the labels and fills the bar by their ratio.
 */
#include "hud/counters/the_progress_button_bar.h"

#include "platform/render/image.h"
#include "platform/text/label.h"

namespace Tidewater {

REGISTER_COMPONENT(TheProgressButtonBar);

void TheProgressButtonBar::SetCurrentValue(Currency value) {
    _curValue = std::move(value);
    for (Label* label : GetNode().GetComponentsInChildren<Label>()) {
        label->SetText(_curValue.GetCoinsText() + "/" + MaxValue.GetCoinsText());
    }
    // 120 of 500 fills 0.24; a maximum of zero gives an empty bar instead of a division by zero.
    Require<Image>("Fill").SetFillAmount(MaxValue > 0 ? _curValue.ToFloat() / MaxValue.ToFloat() : 0);
}

}  // namespace Tidewater
