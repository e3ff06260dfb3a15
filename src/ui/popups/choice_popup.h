// Asks a question, and calls one of two actions.
#pragma once

#include "ui/popups/popup.h"

namespace Tidewater {

struct ChoicePopupData : BasePopupData {
    std::string Title;
    std::string Message;
    Callback YesAction;
    Callback NoAction;
};

class ChoicePopup final : public PopupWith<ChoicePopupData> {
    void StartUp() override;
    void Choose(const Callback& action);
};

}  // namespace Tidewater
