/*
 * Stores the player's name in a saved record, passes the name to show to a callback, and asks for
 * one through a popup. The manager calls the callback at construction and after each confirmed
 * popup, so texts follow the record. The popup knows nothing of the record: it only hands back the
 * field's text.
 */
#include "services/player_name/user_local_bio.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "platform/widgets/text_input.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups.h"

namespace Tidewater {
namespace {

constexpr int kLongestName = 20;

}  // namespace

UserLocalBioDataManager::UserLocalBioDataManager(IDataManager& store)
    : BaseDataManager(store, {"UserLocalBioDataManager", "UserLocalBio"}) {
    LoadData();
}

void UserLocalBioDataManager::SetUserName(std::string userName) {
    if (userName.empty()) return;
    LocalData().UserProfileData.UserName = std::move(userName);
    SaveData();
}

UserLocalBioManager::UserLocalBioManager(IPopupManager& popups, UserLocalBioDataManager& dataManager,
                                         Fn<void(const std::string&)> showName)
    : _popups(popups), _dataManager(dataManager), _showName(std::move(showName)) {
    SetPlayerNameLocalization();
}

// Compares exactly, so "Player" counts as not chosen while "player" counts as chosen. Typing
// "Player" in the popup therefore stores it, and the next command asks again.
bool UserLocalBioManager::IsNameUnique(std::string_view name) {
    return !IsBlank(name) && name != DefaultPlayerName;
}

CommandPtr UserLocalBioManager::GetShowGetUserNamePopupCommand() {
    // Decided when the command is built, not when it runs.
    if (IsNameUnique(_dataManager.Data().UserProfileData.UserName)) return Action();
    const auto rename = [this](const std::string& name) {
        // The record is written first, because SetPlayerNameLocalization reads the name back from
        // it.
        _dataManager.SetUserName(name);
        SetPlayerNameLocalization();
    };
    return _popups.GetShowCommand<EnterNamePopup>({.OnConfirmPressed = Bind(rename)}, true);
}

void UserLocalBioManager::SetPlayerNameLocalization() {
    const std::string& name = _dataManager.Data().UserProfileData.UserName;
    // The stored default is never shown as it stands; its translation is.
    _showName(IsNameUnique(name) ? name : CommonLocalizationManager::GetTranslationWithParams("DefaultPlayerName"));
}

REGISTER_POPUP(EnterNamePopup, [](PopupSample&) { return EnterNamePopupData{}; });

void EnterNamePopup::StartUp() {
    auto& field = Require<TextInput>("NameField");
    field.SetCharacterLimit(kLongestName);
    field.SetText({});
    BindButton("ConfirmButton", Bind([this, &field] {
                   Data().OnConfirmPressed(field.Text());
                   Close();
               }));
}

}  // namespace Tidewater
