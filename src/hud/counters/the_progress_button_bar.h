// "120/500" over a bar: the image "Fill", and every label under the node.
#pragma once

#include "board/engine/elements/currency.h"
#include "platform/scene/component.h"

namespace Tidewater {

class TheProgressButtonBar final : public Component {
public:
    // Shown with the next current value.
    Currency MaxValue;

    const Currency& CurrentValue() const { return _curValue; }
    void SetCurrentValue(Currency value);

private:
    Currency _curValue;
};

}  // namespace Tidewater
