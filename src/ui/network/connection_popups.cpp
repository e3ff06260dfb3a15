/*
 * Registers sample data for two popups, chooses what they show and starts the connection one in
 * two ways. During play the popup manager is asked for it; at start the popup runs itself as a
 * command and reports its completion to the waiting flow. Either way StartUp picks the text from
 * the data record.
 */
#include "ui/network/connection_popups.h"

#include "core/commands/flow.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/text/translations.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups.h"

namespace Tidewater {

REGISTER_POPUP(NoInternetPopup, [](PopupSample&) { return NoInternetPopupData(); });
REGISTER_POPUP(GameUpdatePopup, [](PopupSample&) { return GameUpdatePopupData(); });

CommandFactory NoInternetPopup::ShowInPlay(IPopupManager& popups) {
    return dynamic_cast<Object&>(popups).Bind([&popups] {
        return popups.GetShowCommand<NoInternetPopup>({.ConnectionIssueType = ConnectionIssueType::ConnectionLost});
    });
}

CommandFactory NoInternetPopup::ShowOnStart() {
    return Bind([this] {
        return WaitFor(*this, Bind([this](Callback done) {
            // StartCommand uses the covers and the visibility updater that Init sets up, so this
            // comes first.
            Init(nullptr);
            SetDependencies(NoInternetPopupData());
            // A finished closing empties the callbacks, so each run adds its own.
            SetCompleteCallback(Bind([done] { done(); }));
            StartCommand();
        }));
    });
}

void NoInternetPopup::StartUp() {
    const bool isLost = Data().ConnectionIssueType == ConnectionIssueType::ConnectionLost;
    SetText("Description", Translate(isLost ? "ConnectionLost_Popup_Description" : "NoInternetPopup_description"));
    // Retry only closes the popup; the completed closing lets the waiting command go on.
    BindButton("RetryButton", Bind(&Popup::Close));
}

void GameUpdatePopup::StartUp() {
    BindButton("UpdateGameButton", Bind(&GameUpdatePopup::OpenStorePage));
}

void GameUpdatePopup::OpenStorePage() const {
    Device::OpenUrl(Device::IsAndroid()
                        ? "https://play.google.com/store/apps/details?id=" + Http::Escape(Device::kBundleIdentifier)
                        : "https://apps.apple.com/app/id" + Http::Escape(Data().AppleId));
}

}  // namespace Tidewater
