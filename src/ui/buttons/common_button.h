// The button of every screen. One accepted click, on any of them, drops all others for the next 300 ms.
#pragma once

#include "core/prelude.h"
#include "platform/widgets/button.h"

namespace Tidewater {

class CommonButton : public Button {
public:
    // With the name of the button's node, after each accepted click.
    static const ISignal<const std::string&>& OnButtonPressed();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
};

}  // namespace Tidewater
