/*
 * Registers the notice popups and wires their buttons from the data each was opened with. The
 * accepting buttons of the two confirmations run the data's action and then close, while the
 * refusing ones only close.
 */
#include "hud/popups/notice_popups.h"

#include "core/commands/flow.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/vibration_manager.h"

namespace Tidewater {

REGISTER_POPUP(MessagePopup,
               [](PopupSample&) { return MessagePopupData{.Message = Translate("MessagePopup_RecoverMessage")}; });
REGISTER_POPUP(SellConfirmationPopup, [](PopupSample&) { return SellConfirmationPopupData(); });
REGISTER_POPUP(SkipTutorialsPopup, [](PopupSample&) { return SkipTutorialsPopupData(); });
REGISTER_POPUP(NoPlacePopup);
REGISTER_POPUP(LoaderPopup, [](PopupSample&) { return LoaderPopupData(); });

void MessagePopup::StartUp() {
    SetText("Message", Data().Message);
    BindButton("OkButton", Bind(&Popup::Close));
}

void MessagePopup::OnOpeningComplete() {
    Popup::OnOpeningComplete();
    // The manager is optional: without one the popup opens with no vibration.
    if (Data().VibrationManager) Data().VibrationManager->Vibrate(VibrateType::Medium);
}

void SellConfirmationPopup::StartUp() {
    BindButton("SellButton", Bind([this] {
                   // The action runs while the popup is still open, and Close follows it.
                   Data().SellAction();
                   Close();
               }));
    BindButton("CancelButton", Bind(&Popup::Close));
}

void SkipTutorialsPopup::StartUp() {
    BindButton("AcceptButton", Bind([this] {
                   Data().CompleteAllTutorials();
                   Close();
               }));
    BindButton("RejectButton", Bind(&Popup::Close));
}

void LoaderPopup::StartUp() {
    const float seconds = Data().SecondsBeforeClosing;
    // Zero or less starts no timer, so the popup stays until something else closes it; 2.5 closes
    // it after two and a half seconds. The delayed close is bound to the life of `_showing`.
    if (seconds > 0) StartFlow(Delayed(Action(_showing.BindToLife([this] { Close(); })), seconds));
}

}  // namespace Tidewater
