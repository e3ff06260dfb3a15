/*
 * Fills a two-button question from its data record, and runs the action of the pressed button
 * before closing the popup.
 */
#include "ui/popups/choice_popup.h"

#include "core/localization/localization.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {

// As the choice between two saves asks it, in the player's language.
REGISTER_POPUP(ChoicePopup, [](PopupSample&) {
    return ChoicePopupData{.Title = CommonLocalizationManager::GetTranslation("SyncProgressChoicePopup_Title"),
                           .Message = CommonLocalizationManager::GetTranslation("SyncProgressChoicePopup_Description")};
});

void ChoicePopup::StartUp() {
    SetText("Title", Data().Title);
    SetText("Message", Data().Message);
    // The action is looked up at the press, not when the button is bound.
    BindButton("YesButton", Bind([this] { Choose(Data().YesAction); }));
    BindButton("NoButton", Bind([this] { Choose(Data().NoAction); }));
}

void ChoicePopup::Choose(const Callback& action) {
    // If the action throws, Close is not reached and the popup stays up.
    action();
    Close();
}

}  // namespace Tidewater
