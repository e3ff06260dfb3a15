// The popups that say the game cannot go on: without the network, and without an update.
#pragma once

#include "platform/runtime/enum.h"
#include "ui/popups/popup.h"

namespace Tidewater {

class IPopupManager;

NAMED_ENUM(ConnectionIssueType, NoInternet, ConnectionLost)

struct NoInternetPopupData : BasePopupData {
    Tidewater::ConnectionIssueType ConnectionIssueType = Tidewater::ConnectionIssueType::NoInternet;
};

class NoInternetPopup final : public PopupWith<NoInternetPopupData> {
public:
    // For InternetConnectionManager::Init.
    static CommandFactory ShowInPlay(IPopupManager& popups);
    // For InternetConnectionManager::GetCheckInternetOnStartCommand: this instance, which no popup manager owns.
    CommandFactory ShowOnStart();

private:
    void StartUp() override;
};

struct GameUpdatePopupData : BasePopupData {
    std::string AppleId;
};

// It is the version gate, so the player cannot close it.
class GameUpdatePopup final : public PopupWith<GameUpdatePopupData> {
public:
    bool IsCloseButtonActive() const override { return false; }

private:
    void StartUp() override;
    void OpenStorePage() const;
};

}  // namespace Tidewater
