#include "ui/popups/choice_popup.h"

#include "ui/popups/popup_registry.h"

namespace Tidewater {

REGISTER_POPUP(ChoicePopup, [](PopupSample&) {
    return ChoicePopupData{.Title = "Are you sure?", .Message = "This is a rare item. Do you really want to sell it?"};
});

void ChoicePopup::StartUp() {
    SetText("Title", Data().Title);
    SetText("Message", Data().Message);
    BindButton("YesButton", Bind([this] { Choose(Data().YesAction); }));
    BindButton("NoButton", Bind([this] { Choose(Data().NoAction); }));
}

void ChoicePopup::Choose(const Callback& action) {
    action();
    Close();
}

}  // namespace Tidewater
