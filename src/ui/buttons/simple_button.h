// A button with a caption: the first button and the first label on or under its node.
#pragma once

#include "core/prelude.h"
#include "platform/widgets/button.h"

namespace Platform {
class Label;
}

namespace Tidewater {

class SimpleButton : public Component {
public:
    Platform::Button& Button() const { return *_innerButton; }
    void SetText(std::string text);

protected:
    void Awake() override;

private:
    Platform::Button* _innerButton = nullptr;
    Label* _text = nullptr;
};

}  // namespace Tidewater
