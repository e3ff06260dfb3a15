/*
 * Puts a yes-or-no question and leaves the answer in the popup's data for the caller to read; a
 * button stores its answer before the popup closes.
 */
#include "tools/notifications/notification_allow_popup.h"

#include "ui/popups/popup_registry.h"

namespace Tidewater {

REGISTER_POPUP(NotificationAllowPopup, [](PopupSample&) { return NotificationAllowPopupData{}; });

void NotificationAllowPopup::StartUp() {
    Data().IsAllowed = false;
    BindButton("YesButton", Bind([this] { Choose(true); }));
    BindButton("NoButton", Bind([this] { Choose(false); }));
}

void NotificationAllowPopup::Choose(bool isAllowed) {
    Data().IsAllowed = isAllowed;
    Close();
}

}  // namespace Tidewater
